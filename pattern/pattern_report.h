// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The table of `kovris pattern`: both planes' levels against angle by the
// aperture method, after the comment lines that name the horn and the
// model, as gnuplot and a spreadsheet read it as it stands (comment lines
// begin with "#"). The summary lines after it are the feed room's
// (feed/feed_summary.h).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "pattern/far_field.h"
#include "radiation/horn_design.h"

struct PatternRow {
  double angle_deg;
  double e_db, h_db;  ///< relative to each plane's boresight, floored
};

/// Levels from 0 to `to_deg` in steps of `step_deg` (the last angle is
/// `to_deg` itself when it lies within a millionth of a step of a step).
std::vector<PatternRow> pattern_rows(const FarField& f, double step_deg,
                                     double to_deg);

/// What the table's comments say of the model's reach for `d`, one
/// sentence each: a mouth under about a wavelength, and a waveguide that
/// also carries higher modes ("warning: ..."). The JSON gives them as its
/// warnings.
std::vector<std::string> pattern_notes(const HornDesign& d);

/// The design and model comments and the table; the design's lengths in
/// mm, or in inches with `inches` (console/shown_length.h).
void write_pattern_table(std::ostream& os, const HornDesign& d,
                         const std::vector<PatternRow>& rows, bool inches = false);

/// `x` with two decimals, and never "-0.00" (fixed_text with 2).
std::string two_decimals(double x);
