// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/flat_pattern.h"

#include <gtest/gtest.h>

#include <cmath>

#include "antenna/antenna.h"
#include "antenna/cone_geometry.h"
#include "console/console.h"
#include "console/test_support.h"

using kovris::crad;

namespace {

// Checks the unrolled cone pattern against a worked example, on both sides of the angle where the
// sector's start changes, and for cones that cannot be drawn.
TEST(FlatPattern, WorkedExampleOfTheAnalysedHorn) {
  const FlatPattern p = flat_pattern(20, 100, flare_from_length(100, 20, 150));
  // tan(theta) = 40 / 150 gives sin(theta) = 0.2577, hence 10 / 0.2577 = 38.8 and 50 / 0.2577 =
  // 194.
  EXPECT_EQ(g3(p.inner_radius), "38.8");
  EXPECT_EQ(g3(p.outer_radius), "194");
  EXPECT_EQ(g3(p.rotation_angle_deg), "92.8");
  EXPECT_EQ(g3(p.offset.x()), "219");
  EXPECT_EQ(p.offset.y(), 140.0);
  EXPECT_EQ(sector_start_deg(p), 90.0);
  EXPECT_TRUE(drawable(p));
}

TEST(FlatPattern, WideSectorsStartAtZeroDegrees) {
  // 360 sin(theta) reaches 269 degrees near a half-angle of 48.4 degrees.
  EXPECT_EQ(sector_start_deg(flat_pattern(20, 100, 48.3 / crad)), 90.0);
  // The opening angle is 269.2 degrees here, against 268.8 for 48.3.
  EXPECT_EQ(sector_start_deg(flat_pattern(20, 100, 48.4 / crad)), 0.0);
}

TEST(FlatPattern, NoFlareHasNoPattern) {
  EXPECT_FALSE(drawable(flat_pattern(20, 20, 0.0)));
  // The outer radius, 0.5e308 / 1e-10, overflows to infinity.
  EXPECT_FALSE(drawable(flat_pattern(20, 1e308, 1e-10)));
}

}  // namespace
