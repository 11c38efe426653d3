// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entry R: lays out an antenna test range for the largest aperture to
// be measured.
#pragma once

#include <iosfwd>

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

/// The result lines of the range dialogue, each where the dialogue writes
/// it; the `range` command writes them one after another.
///
/// Sets `rayleigh_dist` from `aperture` and `wavelength` and writes the
/// Rayleigh distance and the suggested height (3 digits, long unit).
void write_range_minimum(Antenna& antenna, std::ostream& out);
/// The warning for a range (mm) shorter than the Rayleigh distance.
void write_range_length_check(const Antenna& antenna, double range_length,
                              std::ostream& out);
/// The warning for a measurement height (mm) below 3.2 apertures.
void write_range_height_check(const Antenna& antenna, double meas_height,
                              std::ostream& out);
/// The source antenna's height (4 digits, user's unit), for range length
/// and measurement height in mm.
void write_source_height(const Antenna& antenna, double range_length,
                         double meas_height, std::ostream& out);

/// Said where a length would stand when it is beyond what a double holds.
extern const char kRangeTooLarge[];
/// The two warnings, with the blank lines around them.
extern const char kRangeShortWarning[];
extern const char kRangeLowWarning[];
