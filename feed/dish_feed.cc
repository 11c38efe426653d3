// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/dish_feed.h"

#include <algorithm>
#include <cmath>

#include "drawing/measure.h"

namespace {

/// Simpson's rule over [lo, hi] with an even number of intervals, at least
/// `min_intervals`.
template <class F>
double simpson(const F& f, double lo, double hi, int min_intervals) {
  const int n = min_intervals + (min_intervals % 2);
  const double h = (hi - lo) / n;
  double sum = f(lo) + f(hi);
  for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * f(lo + i * h);
  return sum * h / 3;
}

}  // namespace

double rim_angle(double f_over_d) { return 2 * std::atan(1 / (4 * f_over_d)); }

double space_attenuation_db(double theta) {
  return 20 * std::log10((1 + std::cos(theta)) / 2);
}

double aperture_efficiency(
    const std::function<PlaneAmplitudes(double)>& pattern, double rim,
    double lobe_count) {
  // Twenty intervals to a lobe, and never fewer than one to a quarter
  // degree.
  const int per_half_pi = std::max(360, static_cast<int>(20 * lobe_count));
  const double power = simpson(
      [&](double t) {
        const PlaneAmplitudes a = pattern(t);
        return (a.e * a.e + a.h * a.h) / 2 * std::sin(t);
      },
      0, kPi, 2 * per_half_pi);
  const int rim_intervals = std::max(
      2, static_cast<int>(std::ceil(per_half_pi * rim / (kPi / 2))));
  const double field = simpson(
      [&](double t) {
        const PlaneAmplitudes a = pattern(t);
        return (a.e + a.h) / 2 * std::tan(t / 2);
      },
      0, rim, rim_intervals);
  if (!(power > 0)) return 0;
  const double cot = 1 / std::tan(rim / 2);
  return cot * cot * field * field * 2 / power;
}
