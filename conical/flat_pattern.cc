// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/flat_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "antenna/antenna.h"
#include "console/console.h"

// Unrolls a cone into a flat ring sector: each radius is a slant distance from the apex, half the
// diameter over the sine, and the sector opens 360 degrees times the sine.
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

// A zero sine leaves the angle at 0, which the first test rejects.
bool drawable(const FlatPattern& p) {
  return p.rotation_angle_deg > 0.0 && std::isfinite(p.inner_radius) &&
         std::isfinite(p.outer_radius) && std::isfinite(p.rotation_angle_deg) &&
         std::isfinite(p.offset.x());
}

// A sector under 269 degrees starts at 90 and ends below 359; a wider one needs the start at 0.
double sector_start_deg(const FlatPattern& p) {
  return p.rotation_angle_deg < 269.0 ? 90.0 : 0.0;
}
