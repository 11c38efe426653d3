// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/cone_geometry.h"

#include <cmath>

#include "antenna/antenna.h"

using kovris::pi;

// Computes the shape, gain and rim phase error of a conical horn with plain functions that keep no
// state. A caller derives the flare angle from the axial length or the reverse, then gives the
// flare to cone_phase_error.
double flare_from_length(double aperture_dia, double wg_dia,
                         double axial_length) {
  return std::atan(0.5 * (aperture_dia - wg_dia) / axial_length);
}

double length_from_flare(double aperture_dia, double wg_dia,
                         double flare_angle) {
  const double t = std::tan(flare_angle);
  // Tested before dividing, since equal diameters with a zero angle would otherwise give 0 / 0.
  if (t == 0.0) return HUGE_VAL;
  return 0.5 * (aperture_dia - wg_dia) / t;
}

double simple_gain_dBi(double aperture_dia, double wavelength) {
  const double radius = 0.5 * aperture_dia;
  const double aperture_area = pi * radius * radius;
  const double linear =
      kConeEfficiency * aperture_area * 4 * pi / (wavelength * wavelength);
  return 10 * std::log10(linear);
}

double uniform_gain_dBi(double aperture_dia, double wavelength) {
  return 20 * std::log10(pi * aperture_dia / wavelength);
}

double cone_phase_error(double aperture_dia, double flare_angle,
                        double wavelength) {
  const double sine = std::sin(flare_angle);
  // A zero diameter would make the slant length zero and the quotient below 0 / 0.
  if (sine == 0.0 || aperture_dia == 0.0) return 0.0;
  const double l = 0.5 * aperture_dia / sine;
  return (aperture_dia * aperture_dia) / (wavelength * 8 * l);
}
