// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/offset_feed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "antenna/antenna.h"
#include "dish/three_points.h"
#include "console/test_support.h"

using kovris::crad;

namespace {

TEST(OffsetFeed, WorkedExample) {
  const ThreePointFit f = three_point_fit(600, 540, 55, 270);
  const OffsetAim a =
      offset_aim(f.focal_length, f.xbot, f.ybot, f.xtop, f.ytop, 540, 55);
  ASSERT_TRUE(a.defined);
  // The vertex is at the bottom edge, so the focus is f from it.
  EXPECT_NEAR(a.bottom_string, 315, 0.5);
  EXPECT_NEAR(a.bottom_string, f.focal_length, 0.01);
  EXPECT_NEAR(a.top_string, 555, 0.5);
  EXPECT_EQ(g(a.large_feedangle * crad, 3), "82.3");
  EXPECT_EQ(g(a.small_feedangle * crad, 3), "83.2");
  // The top edge obeys the paraboloid's own distance law r = 2f/(1+cos),
  // to within the bottom edge's 0.01 mm from the vertex.
  EXPECT_NEAR(a.top_string, 2 * f.focal_length / (1 + std::cos(a.top_angle)),
              0.02);

  const OffsetTaper t = offset_taper(a.R_aim, a.small_feedangle, 540);
  ASSERT_TRUE(t.defined);
  ASSERT_TRUE(t.has_taper);
  EXPECT_EQ(g(t.BW3 * crad, 3), "48.5");
  EXPECT_EQ(g(t.equiv_f_over_D, 2), "0.66");
  EXPECT_DOUBLE_EQ(t.desired_taper, 10 - t.space_attn);
}

TEST(OffsetFeed, AVeryDeepDishHasNoPositiveTaper) {
  // 100 by 5 mm, 2 mm deep at 10 mm: the feed sees the small axis over
  // more than 223 degrees, past 10 dB of space attenuation.
  const ThreePointFit f = three_point_fit(100, 5, 2, 10);
  ASSERT_EQ(f.outcome, ThreePointOutcome::kConverged);
  const OffsetAim a =
      offset_aim(f.focal_length, f.xbot, f.ybot, f.xtop, f.ytop, 5, 2);
  ASSERT_TRUE(a.defined);
  EXPECT_GT(a.small_feedangle * crad, 223);
  const OffsetTaper t = offset_taper(a.R_aim, a.small_feedangle, 5);
  EXPECT_TRUE(t.defined);
  EXPECT_FALSE(t.has_taper);
  EXPECT_GE(t.space_attn, 10);
  EXPECT_EQ(t.BW3, 0);
}

TEST(OffsetFeed, DivisionsByZeroAreReportedAsUndefined) {
  // A top edge on the axis (ytop 0) has no angle to divide by.
  EXPECT_FALSE(offset_aim(300, 0, 0, 100, 0, 540, 55).defined);
  EXPECT_FALSE(offset_taper(0, 1, 540).defined);
}

}  // namespace
