// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/dish_gain.h"

#include <cmath>
#include <limits>
#include <vector>

#include "drawing/measure.h"
#include "radiation/bessel.h"
#include "feed/feed_efficiency.h"

using cplx = std::complex<double>;

double dish_gain_dbi(double eta, double diameter_mm, double wavelength_mm) {
  const double x = kPi * diameter_mm / wavelength_mm;
  return 10 * std::log10(eta * x * x);
}

double dish_beamwidth_deg(const SampledPattern& p, double rim,
                          double focus_mm, double diameter_mm) {
  const SampledPattern r = referred_to(p, focus_mm);
  const Quadrature q = quadrature_to(r, rim);
  const double f = diameter_mm / (4 * std::tan(rim / 2));
  const double k = 2 * kPi / p.wavelength_mm;
  // Each sample's weighted field CO rho and its radius in the aperture.
  std::vector<cplx> term;
  std::vector<double> rho;
  auto keep = [&](double w, double theta, const cplx& e, const cplx& h) {
    const double radius = 2 * f * std::tan(theta / 2);
    term.push_back(w * (e + h) / 2.0 * radius);
    rho.push_back(radius);
  };
  for (std::size_t i = 0; i < q.count; ++i)
    keep(q.w[i], r.theta[i], r.e[i], r.h[i]);
  if (q.tail_weight > 0)
    keep(q.tail_weight, rim, field_at(r, Plane::e, rim),
         field_at(r, Plane::h, rim));
  auto level = [&](double psi) {
    const double u = k * std::sin(psi);
    cplx s = 0;
    for (std::size_t i = 0; i < term.size(); ++i)
      s += term[i] * bessel_j0(u * rho[i]);
    return std::abs(s);
  };
  const double axis = level(0);
  if (!(axis > 0)) return std::numeric_limits<double>::quiet_NaN();
  const double target = axis / std::sqrt(2.0);
  // The uniformly lit aperture's half beamwidth is 0.51 lambda / D and a
  // tapered one's is wider: step out in tenths of that until the level is
  // below -3 dB, then bisect.
  const double unit = 0.0514 * p.wavelength_mm / diameter_mm;
  double lo = 0, hi = 0;
  for (int i = 1;; ++i) {
    hi = std::fmin(i * unit, kPi / 2);
    if (level(hi) <= target) break;
    if (hi >= kPi / 2) return std::numeric_limits<double>::quiet_NaN();
    lo = hi;
  }
  for (int j = 0; j < 60 && hi - lo > 1e-8 * kPi / 180; ++j) {
    const double mid = (lo + hi) / 2;
    (level(mid) <= target ? hi : lo) = mid;
  }
  return (lo + hi) * 180 / kPi;
}
