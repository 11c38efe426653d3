// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/drawing.h"

#include <algorithm>
#include <cmath>

namespace {

void take(Box& b, double x, double y, double half) {
  b.xmin = std::min(b.xmin, x - half);
  b.xmax = std::max(b.xmax, x + half);
  b.ymin = std::min(b.ymin, y - half);
  b.ymax = std::max(b.ymax, y + half);
}

bool angle_within(double a, double start, double end) {
  // The multiple of 360 degrees of `a` at or above `start`.
  double k = std::ceil((start - a) / 360.0);
  const double t = a + 360.0 * k;
  return t <= end;
}

}  // namespace

Box drawn_box(const Page& page) {
  Box b = {HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
  const double half = 0.5 * kLineWidthMM;
  for (const Polyline& l : page.lines)
    for (const Point& p : l.points) take(b, p.x(), p.y(), half);
  for (const Arc& a : page.arcs) {
    const double pi = std::acos(-1.0);
    for (double deg : {a.start_deg, a.end_deg})
      take(b, a.centre.x() + a.radius * std::cos(deg * pi / 180),
           a.centre.y() + a.radius * std::sin(deg * pi / 180), half);
    for (int q = 0; q < 4; ++q)
      if (angle_within(90.0 * q, a.start_deg, a.end_deg))
        take(b, a.centre.x() + a.radius * (q == 0 ? 1 : q == 2 ? -1 : 0),
             a.centre.y() + a.radius * (q == 1 ? 1 : q == 3 ? -1 : 0), half);
  }
  return b;
}
