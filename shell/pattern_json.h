// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The figures of `kovris pattern` and `kovris simulate` as JSON keys
// (console/json.h), for --json: the design read, the table as arrays, the
// summary of a far field (beamwidths, phase centres, the dish it lights)
// and the dish as a whole. Lengths in mm whatever --inches, angles in
// degrees, levels in dB; every number at full precision. A figure the text
// shows in words is null, with the text's words under its `_words` key.
// The keys and their meaning are those of share/schema/pattern.json and
// share/schema/simulate.json.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/command.h"
#include "console/json.h"
#include "drawing/forms.h"
#include "feed/entries.h"
#include "pattern/entries.h"

/// The dish's options echoed under "input": --fd, --rim-angle,
/// --focus-offset and --dish (lengths in mm) and those of the dish as a
/// whole, each when given.
void write_dish_input_json(JsonWriter& j, const DishRequest& dish,
                           const std::optional<double>& rim_angle_deg,
                           const DishWholeOptions& whole);

/// The design's own figures as keys of the open object: its kind ("kind"
/// is written by the caller), frequency, wavelength, guide, mouth and axial
/// length.
void write_design_json(JsonWriter& j, const HornDesign& d);

/// The horn's figures given by --freq, --guide, --horn or --cone as keys
/// of "input": the guide as typed and its sides or diameter, the mouth and
/// the length, in mm.
void write_design_input_json(JsonWriter& j, const HornDesign& d,
                             const std::string& guide_typed);

/// The summary's keys: beamwidths, phase centres and their fit ranges,
/// and "dish" when it names one, with `whole`'s figures inside it.
void write_summary_json(JsonWriter& j, const PatternSummary& s,
                        const std::optional<DishWhole>& whole);

/// The dish as a whole of the summary `s` (one with a diameter whose feed
/// puts power on it), from the feed's samples `p`; empty otherwise.
std::optional<DishWhole> dish_whole_of(const SampledPattern& p,
                                       const PatternSummary& s,
                                       const DishWholeRequest& request);

/// What `kovris pattern --json` echoes under "input" beside the design.
struct PatternJsonRequest {
  std::optional<std::string> template_name;
  bool inches = false;
  DishRequest dish;  ///< lengths in mm
  std::optional<double> rim_angle_deg;
  double step_deg = 1, to_deg = 90;
  std::optional<std::string> plot;
  std::optional<Form> plot_form, dish_plot_form;
  DishWholeOptions whole;
};

/// The end of `kovris pattern --json`: the plots asked for written first
/// (a plot that cannot be written is the command's failure, status 1, its
/// one line also {"error": ...}), then the object of the design `d`, its
/// table `rows` and summary `s` of the far field `f`. Returns the status.
int finish_pattern_json(Command& cmd, const PatternJsonRequest& r,
                        const HornDesign& d, const FarField& f,
                        const std::vector<PatternRow>& rows,
                        const PatternSummary& s);
