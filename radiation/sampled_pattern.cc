// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "radiation/sampled_pattern.h"

#include <algorithm>
#include <cmath>

namespace {

// Reads a sampled far field: checks it, interpolates between its samples, finds where it drops to
// a given level and supplies integration weights. sampled_pattern_fault tests the conditions that
// the readers rely on without testing them, so a pattern should pass it first. field_at
// interpolates the complex field but falls_to its magnitude, so the two can differ between samples
// where the phase changes.
const std::vector<std::complex<double>>& plane_of(const SampledPattern& p,
                                                  Plane plane) {
  return plane == Plane::e ? p.e : p.h;
}

/// The interval [theta[i], theta[i + 1]] that holds `theta`.
std::size_t interval_of(const SampledPattern& p, double theta) {
  const auto it = std::upper_bound(p.theta.begin(), p.theta.end(), theta);
  // A theta equal to a sample starts that sample's interval; the last sample falls back to the
  // interval before it, which keeps i + 1 in range. With fewer than two samples the unsigned
  // size() - 2 would wrap.
  const std::size_t i = it == p.theta.begin() ? 0 : (it - p.theta.begin()) - 1;
  return std::min(i, p.theta.size() - 2);
}

}  // namespace

double level_db(double amplitude) {
  const double floor = std::pow(10.0, kLevelFloorDB / 20);
  return 20 * std::log10(std::max(amplitude, floor));
}

std::string sampled_pattern_fault(const SampledPattern& p) {
  if (!(p.wavelength_mm > 0) || !std::isfinite(p.wavelength_mm))
    return "the wavelength must be greater than 0";
  const std::size_t n = p.theta.size();
  if (n < 3) return "a pattern needs at least three angles";
  if (p.e.size() != n || p.h.size() != n)
    return "each angle needs its E- and H-plane field";
  if (p.theta.front() != 0) return "the angles must begin at 0";
  const double pi = 2 * std::acos(0.0);
  if (std::fabs(p.theta.back() - pi) > 1e-9) return "the angles must end at 180 degrees";
  // Negated so that NaN fails too; equal angles would make field_at divide by 0.
  for (std::size_t i = 1; i < n; ++i)
    if (!(p.theta[i] > p.theta[i - 1])) return "the angles must increase";
  for (std::size_t i = 0; i < n; ++i)
    if (!std::isfinite(std::abs(p.e[i])) || !std::isfinite(std::abs(p.h[i])))
      return "every field must be finite";
  if (std::abs(p.e.front()) == 0 || std::abs(p.h.front()) == 0)
    return "the field on the axis must not be 0";
  return "";
}

std::complex<double> field_at(const SampledPattern& p, Plane plane,
                              double theta) {
  const auto& f = plane_of(p, plane);
  const std::size_t i = interval_of(p, theta);
  const double u = (theta - p.theta[i]) / (p.theta[i + 1] - p.theta[i]);
  return f[i] + (f[i + 1] - f[i]) * u;
}

double relative_amplitude_at(const SampledPattern& p, Plane plane,
                             double theta) {
  const double axis = std::abs(plane_of(p, plane).front());
  return axis > 0 ? std::abs(field_at(p, plane, theta)) / axis : 0;
}

std::optional<double> falls_to(const SampledPattern& p, Plane plane,
                               double drop_db) {
  const auto& f = plane_of(p, plane);
  const double axis = std::abs(f.front());
  const double target = axis * std::pow(10.0, -drop_db / 20);
  const double quarter = std::acos(0.0);
  for (std::size_t i = 1; i < p.theta.size(); ++i) {
    const double a1 = std::abs(f[i]);
    if (a1 <= target) {
      // The sample before was still above the target, so a0 - a1 is positive. With an axis value
      // of 1 and a 3 dB drop, the target 0.708 between 0.75 and 0.65 lies 0.42 of the way along.
      const double a0 = std::abs(f[i - 1]);
      const double t = p.theta[i - 1] +
                       (p.theta[i] - p.theta[i - 1]) * (a0 - target) / (a0 - a1);
      // The sample may lie past 90 degrees while the crossing does not, so the crossing itself is
      // tested.
      if (t > quarter) break;
      return t;
    }
    if (p.theta[i] >= quarter) break;
  }
  return std::nullopt;
}

std::optional<double> sampled_beamwidth_deg(const SampledPattern& p,
                                            Plane plane, double drop_db) {
  const auto t = falls_to(p, plane, drop_db);
  if (!t) return std::nullopt;
  return 2 * *t * 90 / std::acos(0.0);
}

Quadrature quadrature_to(const SampledPattern& p, double to) {
  Quadrature q;
  q.to = to;
  q.w.assign(p.theta.size(), 0.0);
  std::size_t i = 0;
  for (; i + 1 < p.theta.size() && p.theta[i + 1] <= to; ++i) {
    const double h = p.theta[i + 1] - p.theta[i];
    q.w[i] += h / 2;
    q.w[i + 1] += h / 2;
  }
  q.count = i + 1;
  // For angles 0, 0.1, 0.2, 0.3 and `to` = 0.25 the loop leaves weights 0.05, 0.1, 0.05; this step
  // raises the third to 0.075 and sets tail_weight to 0.025, 0.25 in all.
  if (i + 1 < p.theta.size() && to > p.theta[i]) {
    // The part of the next interval up to `to`: a trapezoid between the
    // sample and the value at `to`.
    const double h = to - p.theta[i];
    q.w[i] += h / 2;
    q.tail_weight = h / 2;
  }
  return q;
}
