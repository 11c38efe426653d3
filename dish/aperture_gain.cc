// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/aperture_gain.h"

#include <cmath>

#include "antenna/antenna.h"

using kovris::pi;

// Turns a dish's diameter into its area, then that area into gain: 600 mm gives about 282743 mm^2.
// Area and wavelength must share one length unit.
double circular_aperture(double diameter) {
  const double radius = diameter * 0.5;
  return pi * radius * radius;
}

double aperture_gain_dBi(double efficiency, double aperture, double wavelength) {
  return 10.0 * std::log10(efficiency * aperture * 4.0 * pi /
                           (wavelength * wavelength));
}
