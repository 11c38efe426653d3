// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/fresnel_complex.h"

#include <cmath>

#include "drawing/measure.h"

namespace {

std::complex<double> series(double x) {
  // C = sum (-1)^n (pi/2)^(2n) x^(4n+1) / ((2n)! (4n+1))
  // S = sum (-1)^n (pi/2)^(2n+1) x^(4n+3) / ((2n+1)! (4n+3))
  // Both come from one sum over m of (j pi x^2 / 2)^m x / (m! (2m+1)).
  const double w = kPi * x * x / 2;
  double term = x;  // (w^m / m!) x, without the j^m
  double c = 0, s = 0;
  for (int m = 0; m < 60; ++m) {
    const double t = term / (2 * m + 1);
    switch (m % 4) {
      case 0: c += t; break;
      case 1: s += t; break;
      case 2: c -= t; break;
      default: s -= t; break;
    }
    if (std::fabs(t) < 1e-17 * (std::fabs(c) + std::fabs(s))) break;
    term *= w / (m + 1);
  }
  return {c, s};
}

std::complex<double> continued_fraction(double x) {
  // erfc(z) for z = (sqrt(pi)/2)(1 - j) x, by the fraction
  //   erfc z = (z / sqrt(pi)) exp(-z^2) / (1 z^2 + 1/2 / (1 + 1 / (z^2 + ...)))
  // written in the even form whose partial denominators are 1 + j pi x^2 + 4k.
  const double pix2 = kPi * x * x;
  const double tiny = 1e-300;
  std::complex<double> b(1.0, -pix2);
  std::complex<double> cc = 1.0 / tiny;
  std::complex<double> d = 1.0 / b;
  std::complex<double> h = d;
  int n = -1;
  for (int k = 2; k < 200; ++k) {
    n += 2;
    const double a = -static_cast<double>(n) * (n + 1);
    b += 4.0;
    d = 1.0 / (a * d + b);
    cc = b + a / cc;
    const std::complex<double> del = cc * d;
    h *= del;
    if (std::abs(del - 1.0) < 1e-16) break;
  }
  h *= std::complex<double>(x, -x);
  const std::complex<double> phase(std::cos(pix2 / 2), std::sin(pix2 / 2));
  return std::complex<double>(0.5, 0.5) * (1.0 - phase * h);
}

}  // namespace

std::complex<double> fresnel_cs(double x) {
  const double ax = std::fabs(x);
  const std::complex<double> v = ax < 1.8 ? series(ax) : continued_fraction(ax);
  return x < 0 ? -v : v;
}
