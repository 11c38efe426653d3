// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of entries O and T from the offset dish's design, as the
// dialogues print it once the dish is found and the `offset-dish` and
// `offset-fit` commands print it: the paraboloid and the focus, the tilt,
// the feed angles and beamwidth, and the gain. Lengths in the user's unit.
#pragma once

#include <iosfwd>

#include "dish/offset_design.h"

/// The focal length, the full paraboloid, where its vertex and the focus
/// lie, and the tilt.
void write_offset_geometry(std::ostream& out, const OffsetDish& dish);

/// The feed angles and the feed beamwidth (in words when no positive taper
/// exists), and the conventional dish it is equivalent to.
void write_offset_illumination(std::ostream& out, const OffsetDish& dish);

/// The gain at 50 % and 60 % efficiency over the small-axis circle, and the
/// f/D for designing the feed horn. Leaves 2 digits in force.
void write_offset_gain(std::ostream& out, const OffsetDish& dish);

/// The three, in that order: the report of a dish without a refusal. Its
/// last line ends where the entry's pause begins.
void write_offset_report(std::ostream& out, const OffsetDish& dish);
