// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/dish_pattern.h"

#include <cmath>
#include <limits>

#include "drawing/measure.h"
#include "radiation/bessel.h"
#include "feed/feed_efficiency.h"

using cplx = std::complex<double>;

namespace {

/// J2 from J0 and J1 by the recurrence, and by its series near 0, where
/// the recurrence loses its digits.
double bessel_j2(double x, double j0, double j1) {
  if (std::fabs(x) < 1e-3) return x * x / 8 * (1 - x * x / 24);
  // The branch above keeps x = 0, which every sample has on the axis, out of this division.
  return 2 * j1 / x - j0;
}

}  // namespace

DishField::DishField(const SampledPattern& p, double rim, double focus_mm,
                     double diameter_mm)
    : wavelength_(p.wavelength_mm), diameter_(diameter_mm) {
  const SampledPattern r = referred_to(p, focus_mm);
  const Quadrature q = quadrature_to(r, rim);
  // From D = 4 f tan(rim / 2): a rim at 53.13 degrees has tan(rim / 2) = 0.5, so f = D / 2.
  const double f = diameter_mm / (4 * std::tan(rim / 2));
  auto keep = [&](double w, double theta, const cplx& e, const cplx& h) {
    const double radius = 2 * f * std::tan(theta / 2);
    rho_.push_back(radius);
    co_.push_back(w * (e + h) / 2.0 * radius);
    xp_.push_back(w * (e - h) / 2.0 * radius);
  };
  for (std::size_t i = 0; i < q.count; ++i)
    keep(q.w[i], r.theta[i], r.e[i], r.h[i]);
  // A rim between two samples gets a point of its own, with the field interpolated there, so the
  // sum ends at the rim and not at the last sample before it.
  if (q.tail_weight > 0)
    keep(q.tail_weight, rim, field_at(r, Plane::e, rim),
         field_at(r, Plane::h, rim));
  // The feed's whole power, over the sphere.
  const Quadrature all = quadrature_to(r, r.theta.back());
  // (|E|^2 + |H|^2) / 2 equals |CO|^2 + |XP|^2. The sum runs past the rim, so power spilled beyond
  // the dish lowers the gain.
  double power = 0;
  for (std::size_t i = 0; i < all.count; ++i)
    power += all.w[i] * (std::norm(r.e[i]) + std::norm(r.h[i])) / 2 *
             std::sin(r.theta[i]);
  // Must follow the filling of the three vectors, which sum() reads. On the axis the J2 term
  // vanishes, so either plane gives the same value.
  axis_ = std::abs(sum(Plane::e, 0));
  const double k = 2 * kPi / wavelength_;
  axis_dbi_ = axis_ > 0 && power > 0
                  ? 10 * std::log10(2 * k * k * axis_ * axis_ / power)
                  : std::numeric_limits<double>::quiet_NaN();
}

cplx DishField::sum(Plane plane, double psi) const {
  const double u = 2 * kPi / wavelength_ * std::sin(psi);
  // cos 2 phi': -1 in the E-plane (phi' = 90 deg), +1 in the H-plane.
  const double c2 = plane == Plane::e ? -1.0 : 1.0;
  cplx s = 0;
  for (std::size_t i = 0; i < rho_.size(); ++i) {
    double j0 = 0, j1 = 0;
    const double x = u * rho_[i];
    bessel_j01(x, j0, j1);
    s += co_[i] * j0 + c2 * xp_[i] * bessel_j2(x, j0, j1);
  }
  // The obliquity factor is applied here, so relative() and gain_dbi() both include it; it is 1 on
  // the axis.
  return s * ((1 + std::cos(psi)) / 2);
}

double DishField::relative(Plane plane, double psi) const {
  if (!(axis_ > 0)) return std::numeric_limits<double>::quiet_NaN();
  return std::abs(sum(plane, psi)) / axis_;
}

double DishField::gain_dbi(Plane plane, double psi) const {
  return axis_dbi_ + 20 * std::log10(relative(plane, psi));
}

namespace {

/// The minimum (or with `sign` -1 the maximum) of `g` between a and b by
/// golden-section search, to 1e-9 radian.
template <typename G>
double golden(const G& g, double a, double b, double sign) {
  // With this ratio one of the two inner points serves again after each cut, so a step costs one
  // new evaluation. The bracket must hold a single extremum.
  const double r = (std::sqrt(5.0) - 1) / 2;
  double c = b - r * (b - a), d = a + r * (b - a);
  double gc = sign * g(c), gd = sign * g(d);
  while (b - a > 1e-9) {
    if (gc < gd) {
      b = d, d = c, gd = gc, c = b - r * (b - a), gc = sign * g(c);
    } else {
      a = c, c = d, gc = gd, d = a + r * (b - a), gd = sign * g(d);
    }
  }
  return (a + b) / 2;
}

DishPlane plane_figures(const DishField& f, Plane plane) {
  DishPlane out;
  auto level = [&](double psi) { return f.relative(plane, psi); };
  const double step = 0.01 * f.wavelength_mm() / f.diameter_mm();
  const double half = 1 / std::sqrt(2.0);
  // Out to the -3 dB angle, then bisection.
  double lo = 0, hi = 0;
  // Keeps level(lo) above `half` and ends with level(hi) at or below it. A uniformly lit aperture
  // crosses near 0.514 lambda / D, about 52 steps out. An unlit dish gives NaN, which fails the
  // comparison, so the scan reaches 90 degrees and every figure stays empty.
  for (int i = 1;; ++i) {
    hi = i * step;
    if (hi >= kPi / 2) return out;
    if (level(hi) <= half) break;
    lo = hi;
  }
  for (int j = 0; j < 80 && hi - lo > 1e-11; ++j) {
    const double mid = (lo + hi) / 2;
    (level(mid) <= half ? hi : lo) = mid;
  }
  const double psi3 = (lo + hi) / 2;
  out.beamwidth_deg = 2 * psi3 * 180 / kPi;
  // psi3 is half the beamwidth, so this is ten whole widths: 30 degrees off the axis for a 3
  // degree beam.
  const double end = std::fmin(10 * 2 * psi3, kPi / 2);
  // The first minimum, then the first maximum after it.
  double a = psi3, b = psi3 + step, c = psi3 + 2 * step;
  double la = level(a), lb = level(b), lc = level(c);
  // Three neighbouring points slide outwards until the middle one is the lowest, which brackets
  // the minimum between a and c.
  while (c < end && !(lb <= la && lb < lc)) {
    a = b, la = lb, b = c, lb = lc, c += step, lc = level(c);
  }
  // The beamwidth already found is kept; only the null and sidelobe stay empty.
  if (c >= end) return out;
  const double null = golden(level, a, c, 1);
  out.null_deg = null * 180 / kPi;
  // Starts from the refined null, where the level is about to rise, so the next turn is the first
  // sidelobe.
  a = null, b = null + step, c = null + 2 * step;
  la = level(a), lb = level(b), lc = level(c);
  while (c < end && !(lb >= la && lb > lc)) {
    a = b, la = lb, b = c, lb = lc, c += step, lc = level(c);
  }
  if (c >= end) return out;
  const double peak = golden(level, a, c, -1);
  out.sidelobe_deg = peak * 180 / kPi;
  out.sidelobe_db = 20 * std::log10(level(peak));
  return out;
}

}  // namespace

DishPattern dish_pattern(const DishField& f) {
  DishPattern d;
  d.peak_dbi = f.gain_dbi(Plane::e, 0);
  d.e = plane_figures(f, Plane::e);
  d.h = plane_figures(f, Plane::h);
  return d;
}

double dish_pattern_extent_deg(const DishPattern& d, const DishField& f) {
  double bw = 0;
  if (d.e.beamwidth_deg) bw = *d.e.beamwidth_deg;
  if (d.h.beamwidth_deg) bw = std::fmax(bw, *d.h.beamwidth_deg);
  // With no beamwidth in either plane, 70 lambda / D degrees stands in: 30 mm on a 600 mm dish
  // gives 3.5, hence an extent of 35 degrees.
  if (!(bw > 0)) bw = 70 * f.wavelength_mm() / f.diameter_mm();
  return std::fmin(10 * bw, 90.0);
}
