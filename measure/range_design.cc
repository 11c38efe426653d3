// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/range_design.h"

// Stateless range arithmetic in double millimetres; only long_unit deals in another unit, giving
// the factor that callers multiply or divide by.
LongUnit long_unit(bool english) {
  if (english) return {304.8f, "feet  "};
  return {1000.0f, "meters"};
}

double rayleigh_distance(double aperture_mm, double wavelength_mm) {
  return aperture_mm * 2.0 * aperture_mm / wavelength_mm;
}

double suggested_height(double aperture_mm) { return aperture_mm * 4.0; }

bool range_too_short(double rayleigh_mm, double range_length_mm) {
  // A Rayleigh distance that overflowed to infinity still compares greater than a finite range, so
  // it counts as too short.
  return rayleigh_mm > range_length_mm;
}

bool height_insufficient(double aperture_mm, double meas_height_mm) {
  return aperture_mm * 3.2 > meas_height_mm;
}

double source_height(double wavelength_mm, double range_length_mm,
                     double meas_height_mm) {
  return wavelength_mm * range_length_mm / (4.0 * meas_height_mm);
}
