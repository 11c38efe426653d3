// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/feed_efficiency.h"

#include <cmath>

#include "drawing/measure.h"

using cplx = std::complex<double>;

SampledPattern referred_to(const SampledPattern& p, double focus_mm) {
  SampledPattern r = p;
  const double k = 2 * kPi / p.wavelength_mm;
  for (std::size_t i = 0; i < p.theta.size(); ++i) {
    // The factor has magnitude 1, so it turns the phase of each sample and leaves its power alone;
    // a focus_mm of 0 changes nothing. E and H get the same turn, so their sum keeps its magnitude
    // too.
    const cplx turn = std::polar(1.0, k * focus_mm * std::cos(p.theta[i]));
    r.e[i] *= turn;
    r.h[i] *= turn;
  }
  return r;
}

namespace {

struct Sums {
  double power = 0;     // |CO|^2 + |XP|^2 = (|E|^2 + |H|^2) / 2, times sin
  double co_power = 0;  // |CO|^2 sin
  double co_abs = 0;    // |CO| tan(theta/2)
  cplx co = 0;          // CO tan(theta/2)
};

void add(Sums& s, double w, double theta, const cplx& e, const cplx& h) {
  const cplx co = (e + h) / 2.0;
  const double sn = std::sin(theta), tn = std::tan(theta / 2);
  s.power += w * (std::norm(e) + std::norm(h)) / 2 * sn;
  s.co_power += w * std::norm(co) * sn;
  s.co_abs += w * std::abs(co) * tn;
  s.co += w * co * tn;
}

Sums sums_to(const SampledPattern& p, double to) {
  const Quadrature q = quadrature_to(p, to);
  Sums s;
  for (std::size_t i = 0; i < q.count; ++i)
    add(s, q.w[i], p.theta[i], p.e[i], p.h[i]);
  // The field at `to` itself closes the range with its own weight, so a rim that falls between two
  // samples is not moved to one of them.
  if (q.tail_weight > 0)
    add(s, q.tail_weight, to, field_at(p, Plane::e, to),
        field_at(p, Plane::h, to));
  return s;
}

}  // namespace

FeedEfficiency feed_efficiency(const SampledPattern& p, double rim,
                               double focus_mm) {
  const SampledPattern r = referred_to(p, focus_mm);
  const Sums all = sums_to(r, r.theta.back());
  const Sums dish = sums_to(r, rim);
  FeedEfficiency f;
  // Written as "not above zero" so that NaN sums leave here as well as empty ones, before anything
  // is divided by them.
  if (!(all.power > 0) || !(dish.power > 0) || !(dish.co_power > 0) ||
      !(dish.co_abs > 0))
    return f;
  const double cot = 1 / std::tan(rim / 2);
  f.spillover = dish.power / all.power;
  f.polarisation = dish.co_power / dish.power;
  f.illumination = 2 * cot * cot * dish.co_abs * dish.co_abs / dish.co_power;
  f.phase = std::norm(dish.co) / (dish.co_abs * dish.co_abs);
  // co_power and co_abs cancel in the product, leaving 2 cot^2 |co|^2 / all.power, the direct
  // aperture integral. Changing one factor's definition alone would break that.
  f.aperture = f.spillover * f.polarisation * f.illumination * f.phase;
  return f;
}
