// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/dish_feed.h"

#include <cmath>

#include "antenna/antenna.h"

using kovris::crad;

// Stops at the first value that has no number; later fields stay 0 and the status tells which are
// set.
DishFeed dish_feed(double f_over_D, double focal_length) {
  DishFeed r;
  // At f/D 0.25 the second argument is 0, giving 180 degrees; below that it is negative, and atan2
  // carries the angle past 180.
  r.feedangle = 2.0 * std::atan2(1.0, 2.0 * f_over_D - 1.0 / (8.0 * f_over_D));
  // The rim behind the focus: 1 + cos(feedangle / 2) goes to 0 as the feed
  // angle nears 360 degrees.
  const double rim = 1.0 + std::cos(r.feedangle / 2.0);
  if (!(rim > 0.0)) {
    r.status = DishFeedStatus::kRimUnbounded;
    return r;
  }
  r.R_edge = 2.0 * focal_length / rim;
  r.space_attn = 20.0 * std::log10(r.R_edge / focal_length);
  if (!std::isfinite(r.R_edge) || !std::isfinite(r.space_attn)) {
    // Clears the overflowed values, keeping just the angle: a focal length of 1.5e308 doubles to
    // infinity.
    r = DishFeed{r.feedangle, 0, 0, 0, 0, 0, DishFeedStatus::kRimUnbounded};
    return r;
  }
  r.desired_taper = 10.0 - r.space_attn;
  // Guards the division and square root below from a zero or negative taper.
  if (!(r.desired_taper > 0.0)) {
    r.status = DishFeedStatus::kNoTaper;
    return r;
  }
  r.BW3 = r.feedangle * std::sqrt(3.0 / r.desired_taper);
  const double bw_deg = r.BW3 * crad;
  // A tiny positive beamwidth can still overflow the quotient, hence the second test.
  if (!(bw_deg > 0.0) || !std::isfinite(66.0 / bw_deg)) {
    r.status = DishFeedStatus::kHornUnbounded;
    return r;
  }
  r.simple_horn_diameter = 66.0 / bw_deg;
  return r;
}
