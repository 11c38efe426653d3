// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Receiver noise from the noise an antenna receives from cold sky and from
// warm ground: the ratio of the two noise powers (the Y factor) gives the
// receiver's own noise temperature and noise figure. Temperatures in kelvin.
#pragma once

#include <optional>

/// Ground temperature typed in degrees Fahrenheit, in kelvin:
/// (F - 32) / 1.8 + 273, held as a float. The program has always used 273,
/// not 273.15, so it is 0.15 K below the exact conversion; 62.6 F gives
/// 290 K.
float fahrenheit_to_kelvin(float fahrenheit);

/// The inverse of fahrenheit_to_kelvin, in double: 0 K is -459.4 degrees
/// Fahrenheit on this 273 K scale.
double kelvin_to_fahrenheit(double kelvin);

/// Y factor as a power ratio: 10^(0.1 Y_db).
double power_ratio(double y_db);

/// Receiver noise temperature Te, kelvin, from the power ratio
/// Y = (T_ground + Te) / (T_sky + Te), so Te = (T_ground - Y T_sky) / (Y - 1).
/// Negative when Y exceeds what the two temperatures allow; it is still a
/// value. Empty when Y is exactly 1 (no temperature: a division by zero) or
/// the result is too large for a double. Exact to double rounding, but a
/// power ratio near 1 (a small Y factor) magnifies the reading's error.
std::optional<double> receiver_temperature(double y_factor, double t_sky,
                                           float t_ground);

/// The largest Y factor, dB, that sky at `t_sky` K and ground at `t_ground`
/// K can give: 10 log10(T_ground / T_sky), where the receiver's noise
/// temperature is 0 K; any larger Y factor would put it below 0 K, which no
/// receiver has. 0 dB or less when the ground is no warmer than the sky.
/// Empty for a sky of 0 K, whose Y factor has no bound.
std::optional<double> largest_y_factor_db(double t_sky, float t_ground);

/// Noise figure of a receiver of noise temperature Te, dB:
/// 10 log10(Te / 290 + 1), the reference temperature 290 K. Empty when
/// Te / 290 + 1 is 0 or below (no logarithm: a Te of -290 K or less).
std::optional<double> noise_figure_db(double te);
