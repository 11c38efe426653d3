// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Sampled far fields with known answers, for the tests of the functions
// that read them.
#pragma once

#include <cmath>
#include <complex>
#include <functional>

#include "radiation/sampled_pattern.h"

/// `n` + 1 samples from 0 to pi of the planes' fields e(theta), h(theta).
inline SampledPattern sampled(
    double wavelength_mm, int n,
    const std::function<std::complex<double>(double)>& e,
    const std::function<std::complex<double>(double)>& h) {
  SampledPattern p;
  p.wavelength_mm = wavelength_mm;
  const double pi = std::acos(-1.0);
  for (int i = 0; i <= n; ++i) {
    const double t = i == n ? pi : pi * i / n;
    p.theta.push_back(t);
    p.e.push_back(e(t));
    p.h.push_back(h(t));
  }
  return p;
}

/// The amplitude cos^q(theta) in front, nothing behind: the power pattern
/// cos^(2q) of the textbook dish feed.
inline double cos_power(double q, double theta) {
  const double c = std::cos(theta);
  return c > 0 ? std::pow(c, q) : 0.0;
}

/// The phase a point `d_mm` behind the mouth gives on the reference: exp(-j k d cos theta).
inline std::complex<double> behind(double d_mm, double wavelength_mm,
                                   double theta) {
  const double k = 2 * std::acos(-1.0) / wavelength_mm;
  return std::polar(1.0, -k * d_mm * std::cos(theta));
}
