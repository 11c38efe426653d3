// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/sky_ground.h"

#include <cmath>

// Computes receiver noise from two temperatures and a power ratio, with an empty optional where no
// number exists.
float fahrenheit_to_kelvin(float fahrenheit) {
  return static_cast<float>((fahrenheit - 32.0) / 1.8 + 273.0);
}

double kelvin_to_fahrenheit(double kelvin) {
  return (kelvin - 273.0) * 1.8 + 32.0;
}

double power_ratio(double y_db) { return std::pow(10.0, 0.1 * y_db); }

std::optional<double> receiver_temperature(double y_factor, double t_sky,
                                           float t_ground) {
  // Only an exact 1 is caught here; ratios just above it give large but usable values.
  if (y_factor == 1.0) return std::nullopt;
  const double te = (t_ground - y_factor * t_sky) / (y_factor - 1.0);
  if (!std::isfinite(te)) return std::nullopt;
  return te;
}

std::optional<double> largest_y_factor_db(double t_sky, float t_ground) {
  if (!(t_sky > 0.0)) return std::nullopt;
  // A ground at 0 K has no logarithm, so minus infinity stands for a bound below every Y factor.
  if (!(t_ground > 0.0f)) return -HUGE_VAL;
  return 10.0 * std::log10(t_ground / t_sky);
}

std::optional<double> noise_figure_db(double te) {
  // 290 K gives a ratio of 2, about 3.01 dB.
  const double ratio = te / 290.0 + 1.0;
  if (!(ratio > 0.0)) return std::nullopt;
  return 10.0 * std::log10(ratio);
}
