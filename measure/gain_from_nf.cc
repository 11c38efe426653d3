// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/gain_from_nf.h"

#include <cmath>

#include "antenna/antenna.h"

using kovris::pi;

std::optional<double> y_factor_db(float excess_noise_db, double reading_db) {
  // The Y factor is one plus this ratio. A 15.2 dB setting and a 3.5 dB reading give 14.8, hence
  // about 11.98 dB; an overflowing ratio gives no value.
  const double ratio = std::pow(10.0, (excess_noise_db - reading_db) * 0.1);
  if (!std::isfinite(ratio)) return std::nullopt;
  return 10.0 * std::log10(1.0 + ratio);
}

double corrected_gain_dbi(double y_aut_db, double y_std_db,
                          float std_gain_dbi) {
  return y_aut_db - y_std_db + std_gain_dbi;
}

double uniform_directivity(float dia_mm, double wavelength_mm) {
  return pi * pi * dia_mm * dia_mm / (wavelength_mm * wavelength_mm);
}

std::optional<double> aperture_efficiency(double gain_dbi,
                                          double directivity) {
  const double g_ratio = std::pow(10.0, 0.1 * gain_dbi);
  const double efficiency = g_ratio / directivity;
  // Tested as a percentage, so a fraction that is finite but overflows when multiplied by 100 also
  // gives no value.
  if (!std::isfinite(efficiency * 100.0)) return std::nullopt;
  return efficiency;
}
