// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Far-field patterns of a horn in its two principal planes, by the aperture
// method: the radiation integral of the aperture field, times the obliquity
// factor (1 + cos theta) / 2 of a Huygens source.
//
// Pyramidal horn (Balanis, Antenna Theory, section 13.4): over the A by B
// aperture the field is cos(pi x / A) across the H-plane and uniform across
// the E-plane, with the quadratic phase
//   exp(-j k (x^2 / (2 rho_H) + y^2 / (2 rho_E))),
// rho_H = L A / (A - a), rho_E = L B / (B - b) the distances from each
// plane's apex to the aperture. Each plane's integral is a sum of complex
// Fresnel integrals (pattern/fresnel_complex.h, 1e-14), so the levels are
// exact to far below the 0.01 dB printed down to -60 dB. A plane whose walls
// are parallel, or whose edge phase is below 1e-4 rad, has the closed forms
// sin(u)/u and cos(u)/(1 - (2u/pi)^2), u = k W sin(theta) / 2 (the phase
// left out changes no level above -90 dB).
//
// Conical horn: the TE11 field of the circular guide over the aperture of
// diameter D, E_rho = J1(chi r)/r sin phi, E_phi = chi J1'(chi r) cos phi,
// chi = x'11 / (D/2), with the phase exp(-j k r^2 / (2 rho)), rho = L D /
// (D - d). Its co-polar (y) component integrated over phi leaves, in the
// E-plane (phi = 90 deg) and the H-plane (phi = 0),
//   integral of r exp(-j k r^2 / (2 rho)) [(P + R)/2 J0(u r) +- (R - P)/2 J2(u r)] dr,
// P = J1(chi r)/r, R = chi J1'(chi r), u = k sin(theta), summed by 8-point
// Gauss-Legendre panels spanning at most 2 rad of the integrand's phase
// (error below 1e-9). Without phase error these are J1(Z)/Z and
// J1'(Z)/(1 - (Z/x'11)^2), Z = k (D/2) sin(theta).
//
// The E-plane of either horn is the plane of the aperture's electric field.
#pragma once

#include <complex>
#include <optional>
#include <vector>

#include "radiation/horn_design.h"
#include "radiation/sampled_pattern.h"

struct PlaneFields {
  std::complex<double> e, h;
};

class FarField {
 public:
  /// `d` must be a horn (an empty `horn_design_fault`).
  explicit FarField(const HornDesign& d);

  /// Amplitudes at `theta` radians off the axis, 0 to pi, obliquity
  /// included; 1 on the axis.
  PlaneAmplitudes at(double theta) const;

  /// The complex fields at `theta`, as `at` gives their magnitudes.
  PlaneFields fields(double theta) const;

  /// The aperture's largest side or its diameter, in wavelengths: how fine
  /// a pattern's lobes are.
  double aperture_wavelengths() const { return size_wl_; }

  /// The free-space wavelength, mm.
  double wavelength_mm() const { return lambda_; }

 private:
  /// Without `phase`, the fields' magnitudes are right and their phases
  /// not (a factor of magnitude 1 left out).
  std::complex<double> pyramidal_e(double sin_theta, bool phase = false) const;
  std::complex<double> pyramidal_h(double sin_theta, bool phase = false) const;
  void conical(double sin_theta, std::complex<double>& e,
               std::complex<double>& h) const;

  HornKind kind_;
  double k_ = 0;        // rad/mm
  double lambda_ = 0;   // mm
  double size_wl_ = 0;  // wavelengths
  // Pyramidal: aperture sides and quadratic phase coefficients k / (2 rho)
  // (0 for no phase error).
  double width_h_ = 0, width_e_ = 0, q_h_ = 0, q_e_ = 0;
  // Conical: quadrature nodes and their two weighted field terms.
  std::vector<double> r_;
  std::vector<std::complex<double>> sum_term_, diff_term_;
  // Boresight magnitudes.
  double axis_e_ = 1, axis_h_ = 1;
  std::complex<double> axis_e_field_ = 1, axis_h_field_ = 1;
};

/// The far field sampled from 0 to pi: twenty samples to a lobe and at
/// most a quarter degree apart, with the rim angle `rim` (radians, 0 to pi)
/// among the samples when given, so that the dish's integrals end on one.
SampledPattern sample_far_field(const FarField& f, std::optional<double> rim);
