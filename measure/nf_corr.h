// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entry M: antenna gain and aperture efficiency from noise-figure
// meter readings on a standard gain antenna and on the antenna under test.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

class Antenna;
class Console;

/// The meter dialogue on an antenna whose `wavelength` is set: asks the
/// meter's excess-noise setting and the standard antenna's gain, then, pass
/// after pass, a reading on each antenna, their Y factors, the corrected
/// gain, the aperture diameter (current unit) and the aperture efficiency
/// (stored in `directivity` and `efficiency`). A negative reading for the
/// antenna under test ends the dialogue after its pass is complete.
/// Leaves 2 significant digits in force on the console.
void PANFI_corr(Antenna& antenna, Console& con);

/// The result lines of one pass, each where the dialogue writes it; the
/// `noise-gain` command writes them one after another.
///
/// The Y factor (dB, 3 digits) behind `reading` after `label` (kStdYLabel
/// or kAutYLabel), or the words when it has no value; returns the value.
std::optional<double> write_y_factor(std::ostream& out, float excess_noise_db,
                                     double reading, const char* label);
extern const char kStdYLabel[];
extern const char kAutYLabel[];
/// The corrected gain (dBi, 3 digits) when both Y factors have values.
std::optional<double> write_corrected_gain(std::ostream& out,
                                           std::optional<double> Y_std,
                                           std::optional<double> Y_db,
                                           float std_db);
/// The efficiency line's figure: the percentage shown, or the words said
/// in its place.
struct ApertureEfficiency {
  std::optional<double> percent;
  std::string words;  ///< empty when the percentage is shown
};
/// The aperture efficiency (percent, 2 digits) for an aperture of `dia` mm
/// (> 0) and the corrected gain; sets `directivity` and, when it is shown,
/// `efficiency`. An efficiency above 1 (more gain than a uniformly lit
/// aperture of that size has) is said in words naming that bound
/// (efficiency_above_one_words), as is one without a value.
ApertureEfficiency write_aperture_efficiency(Antenna& antenna,
                                             std::ostream& out,
                                             std::optional<double> G_db,
                                             float dia);
/// The words in place of an efficiency above 1: the most gain, dBi (4
/// digits), an aperture of `dia` mm (said in the user's unit) of this
/// `directivity` (a ratio) gives.
std::string efficiency_above_one_words(float dia, double directivity);
/// The words said in place of a Y factor and a corrected gain that have no
/// value.
const char* y_factor_words();
const char* corrected_gain_words();
