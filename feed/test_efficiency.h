// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// For the tests: a prime-focus dish's aperture efficiency worked directly
// from a sampled feed pattern, without the factors, to check them against.
#pragma once

#include <cmath>
#include <complex>

#include "drawing/measure.h"
#include "radiation/sampled_pattern.h"

/// The aperture efficiency evaluated directly, without the factors: the
/// y-component of the field the paraboloid reflects into its aperture
/// plane, (E sin^2 phi + H cos^2 phi) / r at rho = 2 f tan(theta/2), r = f /
/// cos^2(theta/2), summed over the aperture disc on a polar midpoint grid;
/// its square over the aperture's area times the feed's whole power, the
/// sphere's integral of |E|^2 sin^2 phi + |H|^2 cos^2 phi. (Unit diameter.)
inline double direct_aperture_efficiency(const SampledPattern& p, double rim,
                                  double focus_mm) {
  const double f = 1 / (4 * std::tan(rim / 2));
  const double k = 2 * kPi / p.wavelength_mm;
  auto at = [&](Plane plane, double t) {
    return field_at(p, plane, t) * std::polar(1.0, k * focus_mm * std::cos(t));
  };
  const int nr = 600, np = 64;
  std::complex<double> sum = 0;
  for (int i = 0; i < nr; ++i) {
    const double rho = (i + 0.5) * 0.5 / nr;
    const double t = 2 * std::atan(rho / (2 * f));
    const double r = f / std::pow(std::cos(t / 2), 2);
    const std::complex<double> e = at(Plane::e, t), h = at(Plane::h, t);
    for (int j = 0; j < np; ++j) {
      const double phi = (j + 0.5) * 2 * kPi / np;
      const double s = std::sin(phi), c = std::cos(phi);
      sum += (e * s * s + h * c * c) / r * rho * (0.5 / nr) * (2 * kPi / np);
    }
  }
  const int nt = 8000, nphi = 64;
  double power = 0;
  for (int i = 0; i < nt; ++i) {
    const double t = (i + 0.5) * kPi / nt;
    const double e2 = std::norm(at(Plane::e, t)), h2 = std::norm(at(Plane::h, t));
    for (int j = 0; j < nphi; ++j) {
      const double phi = (j + 0.5) * 2 * kPi / nphi;
      const double s = std::sin(phi), c = std::cos(phi);
      power += (e2 * s * s + h2 * c * c) * std::sin(t) * (kPi / nt) * (2 * kPi / nphi);
    }
  }
  return std::norm(sum) / (kPi * 0.25 * power);
}
