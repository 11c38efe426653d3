// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of entry C from its design, as the dialogue prints it between
// and after its questions and the `cone` command prints it; the gain lines
// are entry G's too. Lengths in the user's unit, angles in degrees.
#pragma once

#include <iosfwd>

#include "conical/cone_design.h"

/// A check's words as a line of their own, when they are not said on the
/// error stream; nothing when the diameters fit.
void write_check_line(std::ostream& out, const DiameterCheck& check);

/// After answer L: the flare half-angle (3 digits).
void write_flare_from_length(std::ostream& out, const Conical_horn& horn);
/// After answer F: the axial length (3 digits).
void write_length_from_flare(std::ostream& out, const Conical_horn& horn);

/// The simple gain (3 digits) at the frequency (5 digits).
void write_simple_gain(std::ostream& out, const Conical_horn& horn);

/// The corrected gain (3 digits), or its words when it cannot be estimated,
/// at the frequency (5 digits); then that the phase centre is unknown.
/// When it cannot be estimated, kPhaseErrorTooLarge is said on the error
/// stream just before this line.
void write_corrected_gain(std::ostream& out, const Conical_horn& horn);

/// The whole report of a horn without a refusal, as the dialogue prints
/// it: the figure the other answer gives (`by_length`: the flare angle),
/// the simple and the corrected gain. Leaves 5 digits in force.
void write_cone_report(std::ostream& out, const Conical_horn& horn,
                       bool by_length);
