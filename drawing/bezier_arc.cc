// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/bezier_arc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "drawing/measure.h"

namespace {

constexpr double kMaxArcStepDeg = 22.5;

}  // namespace

std::vector<Point> bezier_arc(const Arc& a) {
  const double sweep = a.end_deg - a.start_deg;
  const int steps =
      std::max(1, static_cast<int>(std::ceil(sweep / kMaxArcStepDeg)));
  const double step = radians(sweep / steps);
  // Control points of a Bezier arc of angle `step`: 4/3 tan(step/4) of the
  // radius along the tangents.
  const double k = 4.0 / 3.0 * std::tan(step / 4.0) * a.radius;
  auto on = [&](double t) {
    return Point(a.centre.x() + a.radius * std::cos(t),
                 a.centre.y() + a.radius * std::sin(t));
  };
  std::vector<Point> points;
  points.reserve(1 + 3 * static_cast<std::size_t>(steps));
  double t = radians(a.start_deg);
  points.push_back(on(t));
  for (int i = 0; i < steps; ++i) {
    const double u = t + step;
    const Point p0 = on(t), p3 = on(u);
    points.emplace_back(p0.x() - k * std::sin(t), p0.y() + k * std::cos(t));
    points.emplace_back(p3.x() + k * std::sin(u), p3.y() - k * std::cos(u));
    points.push_back(p3);
    t = u;
  }
  return points;
}
