// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The results of `kovris pattern`: the table of both planes' levels against
// angle, the beamwidths and, for a dish of given f/D, how the horn feeds it;
// and the text that prints them, which gnuplot and a spreadsheet read as it
// stands (comment lines begin with "#").
#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "pattern/far_field.h"
#include "pattern/horn_design.h"

struct PatternRow {
  double angle_deg;
  double e_db, h_db;  ///< relative to each plane's boresight, floored
};

/// Levels from 0 to `to_deg` in steps of `step_deg` (the last angle is
/// `to_deg` itself when it lies within a millionth of a step of a step).
std::vector<PatternRow> pattern_rows(const FarField& f, double step_deg,
                                     double to_deg);

/// How the horn lights the prime-focus dish of the asked f/D. (Named apart
/// from the dish entries' feed record: both are linked into the program.)
struct DishIllumination {
  double f_over_d = 0;
  double rim_deg = 0;
  double rim_e_db = 0, rim_h_db = 0;  ///< pattern levels at the rim
  double space_db = 0;                ///< space attenuation at the rim
  double efficiency = 0;              ///< illumination times spillover
};

struct PatternSummary {
  /// Full beamwidths, degrees; empty when the plane does not fall that far
  /// within 90 degrees of the axis.
  std::optional<double> e3, h3, e10, h10;
  std::optional<DishIllumination> dish;
};

PatternSummary summarise(const FarField& f, std::optional<double> f_over_d);

/// The whole standard output: the design and model comments, the table,
/// the summary comments.
void write_pattern_report(std::ostream& os, const HornDesign& d,
                          const std::vector<PatternRow>& rows,
                          const PatternSummary& s);

/// `x` with `decimals` decimals, and never a minus before a value that
/// rounds to zero ("-0.0").
std::string fixed_text(double x, int decimals);

/// `x` with two decimals, and never "-0.00".
std::string two_decimals(double x);
