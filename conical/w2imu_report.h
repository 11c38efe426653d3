// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of entry W from its design, as the dialogue prints it between
// and after its questions and the `w2imu` command prints it. Lengths in
// the user's unit, angles in degrees.
#pragma once

#include <iosfwd>

#include "conical/w2imu_feed_design.h"

/// The suggested aperture in wavelengths and in length (3 digits each), or
/// the words of no suggestion.
void write_aperture_suggestion(std::ostream& out, const ApertureSuggestion& s);

/// The flare half-angle and the output phasing section's length (3 digits
/// each), or its words. Leaves 3 digits in force.
void write_w2imu_report(std::ostream& out, const W2imuDesign& design);
