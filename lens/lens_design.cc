// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "lens/lens_design.h"

#include <cmath>

#include "antenna/antenna.h"

using kovris::crad;

namespace {

/// Full-precision pi, for the test that the beam is narrower than a half
/// turn (the 8-digit `pi` is a little larger than the true half turn).
const double kHalfTurn = std::acos(-1.0);

}  // namespace

int plate_count(double diameter, double spacing) {
  const double pairs = diameter / (spacing * 2.0);
  // Decide the overflow before any conversion: also catches infinity.
  if (!(pairs < kMaxPlates + 1.0)) return kMaxPlates + 1;
  int n = pairs > 0.0 ? static_cast<int>(pairs) : 0;
  if (diameter - n * 2.0 * spacing > spacing * 0.5) ++n;
  return n > kMaxPlates ? kMaxPlates + 1 : n;
}

double lens_diameter(int plates, double spacing) {
  return plates * 2.0 * spacing;
}

double lens_gain(double diameter, double E_aperture) {
  return 10.0 * std::log10((diameter / E_aperture) * (diameter / E_aperture));
}

double plate_index(double wavelength, double spacing) {
  const double cut = wavelength / (spacing * 2.0);
  return std::sqrt(1.0 - cut * cut);
}

double horn_E_beamwidth(double E_aperture, double wavelength) {
  return (56.0 / (E_aperture / wavelength)) / crad;
}

bool horn_beam_fits_lens(double E_aperture, double wavelength) {
  if (!(E_aperture > 0.0) || !(wavelength > 0.0)) return false;
  if (!(E_aperture / wavelength > 0.0)) return false;  // underflowed
  // The same beamwidth the lens will use. Beyond 180 degrees the tangent of
  // the half beam turns negative, and far beyond it positive again, so both
  // the angle and the tangent are tested.
  const double beamwidth = horn_E_beamwidth(E_aperture, wavelength);
  return beamwidth < kHalfTurn && std::tan(beamwidth / 2.0) > 0.0;
}

double smallest_E_aperture(double wavelength) {
  return 56.0 / (crad * kHalfTurn) * wavelength;
}

double focal_length(double diameter, double beamwidth) {
  return diameter / (std::tan(beamwidth / 2.0) * 2.0);
}

double curve_radius(double index, double focal_length) {
  return (1.0 - index) * focal_length;
}

bool curve_reaches(double radius, int i, double spacing) {
  return radius > 0.0 && i * spacing <= radius;
}

double curve(double radius, int i, double spacing) {
  const double theta = std::asin(i * spacing / radius);
  const double radius_N = std::cos(theta) * radius;
  return radius_N;
}

double zone_step(double wavelength, double index) {
  return wavelength / (1.0 - index);
}
