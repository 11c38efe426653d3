// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The questions of entry L, as the menu's procedure (lens/entries.cc) asks
// them before it calls the design. Lengths are typed in the user's unit and
// returned in mm.
#pragma once

#include "lens/lens_design.h"

class Antenna;
class Console;

/// Asks the approximate diameter and the exact plate spacing into `in`
/// (whose wavelength is set). The spacing must pass spacing_problem; the
/// second wrong spacing gives up (false). A diameter of 0 or less is refused
/// at its prompt; one that diameter_problem refuses (no plate a side, or
/// more than 32767) is refused once the spacing is accepted, and only the
/// diameter is asked again. True when both stand.
bool ask_lens_size(Console& con, LensInput& in);

/// The horn's dimensions (antenna/antenna.h horn_dimensions), asked again
/// while horn_feed_problem refuses them for the horn's wavelength. False
/// when no horn that horn_dimensions accepts can feed a lens at this
/// frequency.
bool ask_lens_horn(Console& con, Antenna& horn);
