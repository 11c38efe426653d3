// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The questions of entries H, E and F, as the menu's procedures
// (horn/entries.cc) ask them before they call the designs. Lengths are
// typed in the user's unit and returned in mm.
#pragma once

#include "horn/horn_design.h"

class Console;

/// The frequency and the waveguide, as every horn entry begins
/// (Antenna::get_freq and get_wg). False when three waveguides in a row did
/// not suit the frequency: the entry ends.
bool ask_horn_guide(Console& con, HornGuide& guide);

/// Asks "Enter desired gain of horn in dB: " until the answer lies from 10
/// to 25 (each miss says kOptimumGainRefusal; non-numbers are the
/// console's), and returns it.
double ask_optimum_gain(Console& con);

/// Asks the axial length and the two apertures (Antenna::horn_dimensions)
/// and sets them on `h`.
void ask_horn_dimensions(Console& con, Horn& h);
