// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Antenna gain from the readings of an automatic noise figure meter: the
// antennas point at a noise source in turn, and the meter's noise-figure
// reading for each gives back the Y factor it saw. The difference in Y
// factor between a standard gain antenna and the antenna under test is
// their difference in gain.
#pragma once

#include <optional>

/// Y factor behind a meter reading, dB. A meter calibrated for a noise
/// source of excess noise ENR shows F = ENR - 10 log10(Y - 1) (all dB), so
/// Y = 1 + 10^((ENR - F) / 10), evaluated in double as
/// 10 log10(1 + 10^((ENR - F) * 0.1)). A reading equal to ENR gives
/// 10 log10(2) = 3.0103 dB. Accurate to double rounding of a setting held
/// as a float (about 7 digits). Empty when 10^((ENR - F) * 0.1) overflows a
/// double (ENR - F above about 3082 dB): no value can be given.
std::optional<double> y_factor_db(float excess_noise_db, double reading_db);

/// Gain of the antenna under test, dBi: Y_aut - Y_std + G_std, since the
/// Y factors (dB) differ as the gains do.
double corrected_gain_dbi(double y_aut_db, double y_std_db,
                          float std_gain_dbi);

/// Directivity of a uniformly illuminated circular aperture of diameter D:
/// (pi D / wavelength)^2 as a ratio (not dB), evaluated as
/// pi * pi * D * D / (wavelength * wavelength) with the 8-digit pi.
/// The ideal upper bound of any aperture of that size, so the efficiency
/// below is gain over it. Greater than 0 for every float D greater than 0.
double uniform_directivity(float dia_mm, double wavelength_mm);

/// Aperture efficiency, a fraction: 10^(0.1 G) / directivity, for gain G in
/// dBi and a directivity greater than 0. Empty when the gain ratio, the
/// efficiency or the efficiency in percent overflows a double.
std::optional<double> aperture_efficiency(double gain_dbi,
                                          double directivity);
