// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/offset_feed.h"

#include <cmath>
#include <initializer_list>

namespace {

// Rejects both infinities and NaN, so one overflow anywhere in a result clears its `defined` flag.
bool all_finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

OffsetAim offset_aim(double focal_length, double xbot, double ybot,
                     double xtop, double ytop, double small_diameter,
                     double odepth) {
  OffsetAim a;
  a.bottom_angle = std::atan2(ybot, focal_length - xbot);
  const double cos_bottom = std::cos(a.bottom_angle);
  a.top_angle = std::atan2(ytop, focal_length - xtop);
  const double sin_top = std::sin(a.top_angle);
  // Both are divisors below. An early return leaves `defined` false and the remaining fields 0.
  if (cos_bottom == 0 || sin_top == 0) return a;
  a.bottom_string = (focal_length - xbot) / cos_bottom;
  a.top_string = ytop / sin_top;
  a.aim_angle = (a.top_angle - a.bottom_angle) * 0.5 + a.bottom_angle;
  const double along = 1 + std::cos(a.aim_angle);
  if (along == 0) return a;
  // For f = 300 mm, an aim of 0 gives 300 mm and an aim of 90 degrees gives 600 mm.
  a.R_aim = 2 * focal_length / along;
  a.large_feedangle = a.top_angle - a.bottom_angle;
  // With a small axis of 540, R_aim 355 and depth 55, this is 2 atan(270 / 300), about 84 degrees.
  a.small_feedangle = 2 * std::atan2(small_diameter / 2, a.R_aim - odepth);
  a.defined = all_finite({a.bottom_angle, a.bottom_string, a.top_angle,
                          a.top_string, a.aim_angle, a.R_aim,
                          a.large_feedangle, a.small_feedangle});
  return a;
}

OffsetTaper offset_taper(double R_aim, double small_feedangle,
                         double small_diameter) {
  OffsetTaper t;
  t.equiv_f_over_D = R_aim / small_diameter;
  const double across = 1 + std::cos(small_feedangle / 2);
  if (across == 0 || R_aim == 0) return t;
  // For a feed angle of 120 degrees R_edge is 2 R_aim / 1.5, a loss of 2.5 dB; the taper is then
  // 7.5 dB and BW3 about 76 degrees.
  t.R_edge = 2 * R_aim / across;
  t.space_attn = 20 * std::log10(t.R_edge / R_aim);
  t.desired_taper = 10 - t.space_attn;
  t.has_taper = t.desired_taper > 0;
  // Without a positive taper BW3 stays 0, which is finite, so `defined` can still be true and the
  // report goes on.
  if (t.has_taper) t.BW3 = std::sqrt(3 / t.desired_taper) * small_feedangle;
  t.defined = all_finite({t.equiv_f_over_D, t.R_edge, t.space_attn,
                          t.desired_taper, t.BW3});
  return t;
}
