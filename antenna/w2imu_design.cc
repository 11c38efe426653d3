// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/w2imu_design.h"

#include <cmath>

#include "antenna/antenna.h"
#include "antenna/cone_geometry.h"

using kovris::crad;

// Computes the dimensions of a dual-mode feedhorn with stateless formulas. The geometry function
// chains them: flare angle, then flare length, then the phasing section from two guide
// wavelengths. Its diameters should first pass the fault check.
double suggested_aperture_wavelengths(double f_over_D) {
  return f_over_D * kSuggestedAperturePerFoD;
}

bool w2imu_aperture_carries_tm11(double aperture_dia, double wavelength) {
  return !(aperture_dia * kTM11CutoffCheck < wavelength);
}

double w2imu_flare_angle(double aperture_dia, double wavelength) {
  return (kFlareDegPerWavelength / crad) * wavelength / aperture_dia;
}

double guide_wavelength(double aperture_dia, double cutoff_ratio,
                        double wavelength) {
  // At cutoff the root below would be zero, and under it the root of a negative number; the
  // negated test also catches NaN.
  if (!(aperture_dia * cutoff_ratio > wavelength)) return HUGE_VAL;
  return wavelength /
         std::sqrt(1 - std::pow(wavelength / (aperture_dia * cutoff_ratio), 2));
}

bool tm11_propagates(double aperture_dia, double wavelength) {
  // Strict like the test in guide_wavelength, so true here means a finite TM11 guide wavelength.
  return aperture_dia * kTM11CutoffExact > wavelength;
}

double phasing_section_length(double te11_guide_wavelength,
                              double tm11_guide_wavelength) {
  const double difference =
      1 / te11_guide_wavelength - 1 / tm11_guide_wavelength;
  if (difference == 0.0) return HUGE_VAL;
  return kPhasingCycles / difference;
}

W2imuFault w2imu_fault(double wg_dia, double aperture_dia, double wavelength) {
  // Negated comparisons make a NaN diameter a fault.
  if (!(wg_dia * kTE11Cutoff >= wavelength)) return W2imuFault::kGuideCutOff;
  if (!(aperture_dia > wg_dia)) return W2imuFault::kApertureNotWider;
  if (!tm11_propagates(aperture_dia, wavelength)) return W2imuFault::kNoTM11;
  return W2imuFault::kNone;
}

W2imuGeometry w2imu_geometry(double wg_dia, double aperture_dia,
                             double wavelength) {
  W2imuGeometry g;
  g.flare_half_angle = w2imu_flare_angle(aperture_dia, wavelength);
  g.flare_length = length_from_flare(aperture_dia, wg_dia, g.flare_half_angle);
  // TE11 goes first: its shorter guide wavelength makes the length positive.
  g.phasing_length = phasing_section_length(
      guide_wavelength(aperture_dia, kTE11CutoffExact, wavelength),
      guide_wavelength(aperture_dia, kTM11CutoffExact, wavelength));
  return g;
}
