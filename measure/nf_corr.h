// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entry M: antenna gain and aperture efficiency from noise-figure
// meter readings on a standard gain antenna and on the antenna under test.
#pragma once

#include <iosfwd>
#include <optional>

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
/// The aperture efficiency (percent, 2 digits) for an aperture of `dia` mm
/// (> 0) and the corrected gain; sets `directivity` and `efficiency`.
/// Returns the percentage shown, when there is one.
std::optional<double> write_aperture_efficiency(Antenna& antenna,
                                                std::ostream& out,
                                                std::optional<double> G_db,
                                                float dia);
/// The words said in place of a Y factor, a corrected gain and an
/// efficiency (with or without a corrected gain) that have no value.
const char* y_factor_words();
const char* corrected_gain_words();
const char* efficiency_words(bool has_gain);
