// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of entry G from its design, as the dialogue prints it after
// its questions and the `optimum-cone` command prints it. Lengths in the
// user's unit, angles in degrees.
#pragma once

#include <iosfwd>

#include "conical/cone_design.h"

/// The optimum horn's aperture (4 digits), flare half-angle and axial
/// length (3 digits).
void write_optimum_cone(std::ostream& out, const Conical_horn& horn);

/// The horn, then its corrected gain (conical/cone_report.h). Leaves 5
/// digits in force.
void write_optimum_cone_report(std::ostream& out, const Conical_horn& horn);
