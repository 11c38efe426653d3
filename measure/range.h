// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entry R: lays out an antenna test range for the largest aperture to
// be measured.
#pragma once

class Antenna;
class Console;

/// The range dialogue on an antenna whose `wavelength` is set: asks the
/// largest aperture (current unit, stored in `aperture`, mm), shows the
/// Rayleigh distance (stored in `rayleigh_dist`, mm) and the suggested
/// measurement height in metres or feet, asks the range length and the
/// measurement height available, warns when either is too small, and shows
/// the source antenna height in mm or inches. Leaves 4 significant digits
/// in force on the console.
void range_calc(Antenna& antenna, Console& con);
