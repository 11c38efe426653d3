// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/drawing.h"

#include <cmath>

#include "drawing/label_font.h"

namespace {

// Whole turns are added first, so an arc from 350 to 370 contains 0, tested as 360.
bool angle_within(double a, double start, double end) {
  // The multiple of 360 degrees of `a` at or above `start`.
  double k = std::ceil((start - a) / 360.0);
  const double t = a + 360.0 * k;
  return t <= end;
}

}  // namespace

Box drawn_box(const Page& page) {
  Box b;
  for (const Polyline& l : page.lines)
    for (const Point& p : l.points) b.add(p);
  for (const Arc& a : page.arcs) {
    auto at = [&a](double deg) {
      return a.centre + Point(a.radius * std::cos(radians(deg)),
                              a.radius * std::sin(radians(deg)));
    };
    b.add(at(a.start_deg));
    b.add(at(a.end_deg));
    // An arc reaches farthest at its ends or where it crosses an axis direction, so only the
    // crossings it contains are added. The exact 0 and 1 factors avoid the rounding of cos and
    // sin.
    for (int q = 0; q < 4; ++q)
      if (angle_within(90.0 * q, a.start_deg, a.end_deg))
        b.add(a.centre + Point(a.radius * (q == 0 ? 1 : q == 2 ? -1 : 0),
                               a.radius * (q == 1 ? 1 : q == 3 ? -1 : 0)));
  }
  return b.empty() ? b : b.grown(0.5 * kLineWidthMM);
}

Box page_extent(const Page& page) {
  Box b = drawn_box(page);
  // Labels join after the half line width was added, so they are not widened by it.
  for (const Label& l : page.labels) b.unite(label_extent(l));
  return b;
}
