// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/w2imu_geometry.h"

#include <cmath>

#include "antenna/antenna.h"
#include "console/console.h"
#include "pattern/horn_design.h"

using kovris::crad;

// Sizes the cone and phasing cylinder from the frequency and two diameters. The three checks come
// first; passing them keeps both square roots below real and nonzero.
std::optional<W2imuGeometry> w2imu_geometry(double freq_mhz, double guide, double aperture,
                                            std::string& why) {
  const double lambda = wavelength_mm(freq_mhz);
  // The negated comparison also refuses a NaN operand.
  if (!(guide * 1.706 >= lambda)) {
    why = "the input waveguide of " + format_g(guide, 4) + " mm is cut off at " +
          format_g(freq_mhz, 6) + " MHz";
    return std::nullopt;
  }
  if (!(aperture > guide)) {
    why = "the aperture is no wider than the input waveguide";
    return std::nullopt;
  }
  if (!(aperture * 0.81983 > lambda)) {
    why = "the aperture of " + format_g(aperture, 4) + " mm is too small to carry the TM11 mode";
    return std::nullopt;
  }
  W2imuGeometry g;
  g.flare_half_angle = (44.6 / crad) * lambda / aperture;
  g.flare_length = (aperture - guide) / 2 / std::tan(g.flare_half_angle);
  const double te11 = lambda / std::sqrt(1 - std::pow(lambda / (aperture * 1.70646), 2));
  const double tm11 = lambda / std::sqrt(1 - std::pow(lambda / (aperture * 0.81983), 2));
  // TM11's guide wavelength is the longer, so the difference stays positive. With an aperture of 2
  // lambda it is (0.956 - 0.792) / lambda, giving about 4.58 lambda.
  g.phasing_length = 0.75 / (1 / te11 - 1 / tm11);
  return g;
}
