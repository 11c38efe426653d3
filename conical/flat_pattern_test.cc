// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/flat_pattern.h"

#include <gtest/gtest.h>

#include <cmath>

#include "antenna/antenna.h"
#include "conical/cone_geometry.h"
#include "console/console.h"
#include "console/test_support.h"

namespace {

TEST(FlatPattern, WorkedExampleOfTheAnalysedHorn) {
  const FlatPattern p = flat_pattern(20, 100, flare_from_length(100, 20, 150));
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
  EXPECT_EQ(sector_start_deg(flat_pattern(20, 100, 48.4 / crad)), 0.0);
}

TEST(FlatPattern, NoFlareHasNoPattern) {
  EXPECT_FALSE(drawable(flat_pattern(20, 20, 0.0)));
  EXPECT_FALSE(drawable(flat_pattern(20, 1e308, 1e-10)));
}

TEST(FlatPattern, DrawnWithTheFileFourDigits) {
  const DrawnSector s =
      drawn_sector(flat_pattern(20, 100, flare_from_length(100, 20, 150)));
  EXPECT_EQ(s.apex.x(), 219.1);
  EXPECT_EQ(s.apex.y(), 140.0);
  EXPECT_EQ(s.inner_radius, 38.81);
  EXPECT_EQ(s.outer_radius, 194.1);
  EXPECT_EQ(s.start_deg, 90.0);
  EXPECT_EQ(s.end_deg, 182.8);
}

TEST(FlatPattern, ExtentOfTheWorkedExampleOnThePage) {
  // From 90 degrees (straight up from the apex) past 180 to 182.8, drawn
  // about an apex at (219.1, 140) with an outer radius of 194.1 mm.
  const double half = 0.5 * 25.4 / 72;
  const PageExtent e = sector_extent(
      drawn_sector(flat_pattern(20, 100, flare_from_length(100, 20, 150))));
  EXPECT_NEAR(e.xmin, 219.1 - 194.1 - half, 1e-9);
  EXPECT_NEAR(e.xmax, 219.1 + half, 1e-5);
  EXPECT_NEAR(e.ymin, 140 + 194.1 * std::sin(182.8 / crad) - half, 1e-9);
  EXPECT_NEAR(e.ymax, 140 + 194.1 + half, 1e-9);
  EXPECT_GT(e.ymax, 334.0);
}

TEST(FlatPattern, ExtentOfAWideSectorReachesAllFourSides) {
  const double theta = 60 / crad;  // 312 degrees, from 0
  const DrawnSector s = drawn_sector(flat_pattern(20, 100, theta));
  EXPECT_EQ(s.start_deg, 0.0);
  const double R = s.outer_radius;
  const double half = 0.5 * 25.4 / 72;
  const PageExtent e = sector_extent(s);
  EXPECT_NEAR(R, 50 / std::sin(theta), 0.05);
  EXPECT_NEAR(e.xmin, s.apex.x() - R - half, 1e-5);
  EXPECT_NEAR(e.xmax, s.apex.x() + R + half, 1e-5);
  EXPECT_NEAR(e.ymin, 140 - R - half, 1e-5);
  EXPECT_NEAR(e.ymax, 140 + R + half, 1e-5);
}

}  // namespace
