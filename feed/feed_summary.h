// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The summary of a feed's sampled pattern (radiation/sampled_pattern.h),
// whatever computed it, and the lines that print it after the pattern's
// table: the -3 and -10 dB beamwidths, the phase centres and, for a dish of
// given f/D or rim angle, the levels and edge taper at its rim, the factored
// efficiency and the dish's gain. Angles printed in degrees, lengths in mm,
// or with the request's `inches` in inches (console/shown_length.h; the
// dish's diameter as typed, to 6 significant digits, in either unit).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "radiation/pattern_summary.h"
#include "radiation/sampled_pattern.h"

/// The rim angle the request names, radians from the focus; empty when it
/// names no dish.
std::optional<double> dish_rim(const DishRequest& req);

/// The figures a pattern's own function gives more exactly than its
/// samples (the aperture method's far field, pattern/beamwidth.h): the full
/// beamwidths, degrees (empty when the plane never falls that far within
/// 90 degrees), and the levels at the rim angle `dish_rim` gives, dB.
struct ExactFigures {
  std::optional<double> e3, h3, e10, h10;
  double rim_e_db = 0, rim_h_db = 0;
};

/// The summary of a sampled far field (one with an empty
/// `sampled_pattern_fault`) with `exact`'s beamwidths and rim levels, the
/// rest (phase centres, efficiency, gain) from the samples.
PatternSummary summarise(const SampledPattern& p, const DishRequest& dish,
                         const ExactFigures& exact);

/// The same with the beamwidths and rim levels read from the samples by
/// interpolation.
PatternSummary summarise(const SampledPattern& p, const DishRequest& dish);

/// The lines after the table: beamwidths, phase centres and the dish.
void write_summary_lines(std::ostream& os, const PatternSummary& s);

/// The phase centre line alone.
std::string phase_centre_line(const PatternSummary& s);
