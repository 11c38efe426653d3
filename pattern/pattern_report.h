// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The results of `kovris pattern`: the table of both planes' levels against
// angle, the beamwidths, the phase centres and, for a dish of given f/D or
// rim angle, how the horn feeds it and what gain the dish gives; and the
// text that prints them, which gnuplot and a spreadsheet read as it stands
// (comment lines begin with "#"). The summary and its lines are made from a
// sampled far field (pattern/sampled_pattern.h), whatever computed it.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "pattern/far_field.h"
#include "pattern/feed_efficiency.h"
#include "pattern/horn_design.h"
#include "pattern/phase_centre.h"
#include "pattern/sampled_pattern.h"

struct PatternRow {
  double angle_deg;
  double e_db, h_db;  ///< relative to each plane's boresight, floored
};

/// Levels from 0 to `to_deg` in steps of `step_deg` (the last angle is
/// `to_deg` itself when it lies within a millionth of a step of a step).
std::vector<PatternRow> pattern_rows(const FarField& f, double step_deg,
                                     double to_deg);

/// The dish asked about: by its f/D (prime focus), or by the half-angle its
/// rim subtends at the focus about the feed's axis (an offset dish, worked
/// as the prime-focus dish of the same angle); optionally with the point of
/// the feed to put at the focus and the dish's diameter.
struct DishRequest {
  std::optional<double> f_over_d;
  std::optional<double> rim_rad;  ///< used when `f_over_d` is empty
  /// mm behind the mouth; empty: the mean phase centre.
  std::optional<double> focus_mm;
  std::optional<double> diameter_mm;
  bool inches = false;  ///< the diameter is shown in inches
  bool asked() const { return f_over_d || rim_rad; }
};

/// How the horn lights the dish. (Named apart from the dish entries' feed
/// record: both are linked into the program.)
struct DishIllumination {
  std::optional<double> f_over_d;     ///< empty: the rim angle was given
  double rim_deg = 0;
  double rim_e_db = 0, rim_h_db = 0;  ///< pattern levels at the rim
  double space_db = 0;                ///< space attenuation at the rim
  /// The point at the focus, mm behind the mouth, and whether it was given
  /// (else the mean phase centre).
  double focus_mm = 0;
  bool focus_given = false;
  FeedEfficiency efficiency;
  std::optional<double> diameter_mm;
  bool inches = false;
  double gain_dbi = 0, beamwidth_deg = 0;  ///< with `diameter_mm`
};

struct PatternSummary {
  double wavelength_mm = 0;
  /// Full beamwidths, degrees; empty when the plane does not fall that far
  /// within 90 degrees of the axis.
  std::optional<double> e3, h3, e10, h10;
  PhaseCentres centres;
  std::optional<DishIllumination> dish;
};

/// The summary of a sampled far field (one with an empty
/// `sampled_pattern_fault`): beamwidths and rim levels read from the samples
/// by interpolation.
PatternSummary summarise(const SampledPattern& p, const DishRequest& dish);

/// The summary of a horn's far field: beamwidths and rim levels from the
/// field itself, the rest from its samples (`sample_far_field`).
PatternSummary summarise(const FarField& f, const DishRequest& dish);

/// The same for a prime-focus dish of f/D `f_over_d` (or none).
PatternSummary summarise(const FarField& f, std::optional<double> f_over_d);

/// The lines after the table: beamwidths, phase centres and the dish.
void write_summary_lines(std::ostream& os, const PatternSummary& s);

/// The phase centre line alone.
std::string phase_centre_line(const PatternSummary& s);

/// The whole standard output: the design and model comments, the table,
/// the summary comments.
void write_pattern_report(std::ostream& os, const HornDesign& d,
                          const std::vector<PatternRow>& rows,
                          const PatternSummary& s);

/// `x` with two decimals, and never "-0.00" (fixed_text with 2).
std::string two_decimals(double x);
