// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "radiation/bessel.h"

#include <cmath>

#include "drawing/measure.h"

namespace {

void series(double x, double& j0, double& j1) {
  // J0 = sum (-q)^k / (k!)^2, J1 = (x/2) sum (-q)^k / (k! (k+1)!), q = x^2/4.
  const double q = x * x / 4;
  double t0 = 1, t1 = x / 2;
  j0 = t0;
  j1 = t1;
  for (int k = 1; k < 80; ++k) {
    t0 *= -q / (static_cast<double>(k) * k);
    t1 *= -q / (static_cast<double>(k) * (k + 1));
    j0 += t0;
    j1 += t1;
    if (std::fabs(t0) + std::fabs(t1) < 1e-18) break;
  }
}

/// P and Q of the Hankel expansion for order `nu`, summed while the terms
/// fall: J_nu(x) = sqrt(2 / (pi x)) (P cos chi - Q sin chi),
/// chi = x - (nu / 2 + 1/4) pi.
void hankel(double nu, double x, double& p, double& q) {
  const double mu = 4 * nu * nu;
  const double z = 8 * x;
  p = 1;
  q = 0;
  double term = 1;  // a_k(nu) / z^k with its sign, k = 0
  double last = 1e300;
  for (int k = 1; k < 60; ++k) {
    const double odd = 2 * k - 1;
    term *= (mu - odd * odd) / (k * z);
    if (std::fabs(term) >= last) break;
    last = std::fabs(term);
    // k odd adds to Q, k even to P, with signs + - - + + - ...
    switch (k % 4) {
      case 1: q += term; break;
      case 2: p -= term; break;
      case 3: q -= term; break;
      default: p += term; break;
    }
    if (last < 1e-17) break;
  }
}

void asymptotic(double x, double& j0, double& j1) {
  const double amp = std::sqrt(2 / (kPi * x));
  double p, q;
  hankel(0, x, p, q);
  const double chi0 = x - kPi / 4;
  j0 = amp * (p * std::cos(chi0) - q * std::sin(chi0));
  hankel(1, x, p, q);
  const double chi1 = x - 3 * kPi / 4;
  j1 = amp * (p * std::cos(chi1) - q * std::sin(chi1));
}

}  // namespace

void bessel_j01(double x, double& j0, double& j1) {
  const double ax = std::fabs(x);
  if (ax < 12)
    series(ax, j0, j1);
  else
    asymptotic(ax, j0, j1);
  if (x < 0) j1 = -j1;
}

double bessel_j0(double x) {
  double j0, j1;
  bessel_j01(x, j0, j1);
  return j0;
}

double bessel_j1(double x) {
  double j0, j1;
  bessel_j01(x, j0, j1);
  return j1;
}
