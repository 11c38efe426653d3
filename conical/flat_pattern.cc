// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/flat_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "antenna/antenna.h"
#include "console/console.h"

FlatPattern flat_pattern(double wg_dia, double aperture_dia,
                         double flare_angle) {
  const double sine = std::sin(flare_angle);
  FlatPattern p{};
  if (sine == 0.0) {  // no cone: the radii have no value
    p.inner_radius = p.outer_radius = HUGE_VAL;
    p.offset = Point(HUGE_VAL, 140.0);
    return p;
  }
  p.inner_radius = 0.5 * wg_dia / sine;
  p.outer_radius = 0.5 * aperture_dia / sine;
  p.rotation_angle_deg = sine * 360.0;
  p.offset = Point(p.outer_radius + 25.0, 140.0);
  return p;
}

bool drawable(const FlatPattern& p) {
  return p.rotation_angle_deg > 0.0 && std::isfinite(p.inner_radius) &&
         std::isfinite(p.outer_radius) && std::isfinite(p.rotation_angle_deg) &&
         std::isfinite(p.offset.x());
}

double sector_start_deg(const FlatPattern& p) {
  return p.rotation_angle_deg < 269.0 ? 90.0 : 0.0;
}

double four_digits(double x) {
  return std::strtod(format_g(x, 4).c_str(), nullptr);
}

DrawnSector drawn_sector(const FlatPattern& p) {
  const double start = sector_start_deg(p);
  DrawnSector s;
  s.apex = Point(four_digits(p.offset.x()), four_digits(p.offset.y()));
  s.inner_radius = four_digits(p.inner_radius);
  s.outer_radius = four_digits(p.outer_radius);
  s.start_deg = start;
  s.end_deg = four_digits(start + p.rotation_angle_deg);
  return s;
}

PageExtent sector_extent(const DrawnSector& s) {
  PageExtent e{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
  auto take = [&](double r, double deg) {
    const double a = deg / crad;
    const double x = s.apex.x() + r * std::cos(a);
    const double y = s.apex.y() + r * std::sin(a);
    e.xmin = std::min(e.xmin, x);
    e.xmax = std::max(e.xmax, x);
    e.ymin = std::min(e.ymin, y);
    e.ymax = std::max(e.ymax, y);
  };
  for (double r : {s.inner_radius, s.outer_radius}) {
    take(r, s.start_deg);
    take(r, s.end_deg);
    for (double axis = 0.0; axis <= 360.0; axis += 90.0)
      if (axis > s.start_deg && axis < s.end_deg) take(r, axis);
  }
  const double half = 0.5 * kLineWidthMM;
  e.xmin -= half;
  e.xmax += half;
  e.ymin -= half;
  e.ymax += half;
  return e;
}
