// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/phase_centre.h"

#include <cmath>
#include <limits>
#include <vector>

#include "drawing/measure.h"

double phase_centre_mm(const SampledPattern& p, Plane plane, double to) {
  const auto& f = plane == Plane::e ? p.e : p.h;
  const Quadrature q = quadrature_to(p, to);
  // Unwrapped phase of the samples in the range, and of the field at `to`:
  // each the nearest to the one before, modulo pi (a step of pi is a null).
  const std::size_t n = q.count;
  std::vector<double> phase(n + 1);
  double previous = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    const std::complex<double> v = i < n ? f[i] : field_at(p, plane, to);
    double ph = std::arg(v);
    if (i > 0) ph += kPi * std::round((previous - ph) / kPi);
    phase[i] = ph;
    previous = ph;
  }
  double sw = 0, sc = 0, sp = 0, scc = 0, scp = 0;
  auto add = [&](double weight, double theta, const std::complex<double>& v,
                 double ph) {
    const double w = weight * std::norm(v) * std::sin(theta);
    const double c = std::cos(theta);
    sw += w;
    sc += w * c;
    sp += w * ph;
    scc += w * c * c;
    scp += w * c * ph;
  };
  for (std::size_t i = 0; i < n; ++i) add(q.w[i], p.theta[i], f[i], phase[i]);
  if (q.tail_weight > 0)
    add(q.tail_weight, to, field_at(p, plane, to), phase[n]);
  const double spread = sw * scc - sc * sc;
  if (!(sw > 0) || !(spread > 0)) return std::numeric_limits<double>::quiet_NaN();
  const double slope = (sw * scp - sc * sp) / spread;  // k z0
  const double k = 2 * kPi / p.wavelength_mm;
  return -slope / k;
}

PhaseCentres phase_centres(const SampledPattern& p,
                           std::optional<double> rim) {
  PhaseCentres c;
  auto range = [&](Plane plane) {
    if (rim) return *rim;
    const auto t = falls_to(p, plane, 10);
    return t ? *t : kPi / 2;
  };
  c.e_to = range(Plane::e);
  c.h_to = range(Plane::h);
  c.e_mm = phase_centre_mm(p, Plane::e, c.e_to);
  c.h_mm = phase_centre_mm(p, Plane::h, c.h_to);
  return c;
}
