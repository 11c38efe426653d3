// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/optimum_design.h"

#include <cmath>

#include "antenna/antenna.h"

using kovris::pi;

// wg_dia enters only the axial length, so callers that need just the aperture or the flare pass 0.
OptimumDesign optimum_design(double gain, double wavelength, double wg_dia) {
  OptimumDesign d{};
  d.circum = wavelength * std::pow(10.0, (gain + kOptimumLoss) / 20);
  d.aperture_dia = d.circum / pi;
  d.slant_length = d.aperture_dia * d.aperture_dia / (wavelength * 3);
  // An aperture too small to hold in a double has no flare either.
  d.flare_sine =
      d.slant_length > 0.0 ? 0.5 * d.aperture_dia / d.slant_length : HUGE_VAL;
  if (!has_flare_angle(d)) return d;
  d.flare_angle = std::asin(d.flare_sine);
  const double t = std::tan(d.flare_angle);
  // At 3200 dBi the aperture, about 1e161 mm, overflows when squared, and sine and tangent become
  // 0; the infinite length makes computable() false.
  d.axial_length = t == 0.0 ? HUGE_VAL : 0.5 * (d.aperture_dia - wg_dia) / t;
  return d;
}

// A NaN sine, from infinity over infinity, compares false and counts as no flare.
bool has_flare_angle(const OptimumDesign& d) { return d.flare_sine <= 1.0; }

bool computable(const OptimumDesign& d) {
  return has_flare_angle(d) && d.flare_angle > 0.0 &&
         std::isfinite(d.aperture_dia) && std::isfinite(d.slant_length) &&
         std::isfinite(d.axial_length);
}

double least_gain_with_flare() {
  return 20 * std::log10(1.5 * pi) - kOptimumLoss;
}
