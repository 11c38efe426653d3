// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/three_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "antenna/antenna.h"
#include "console/test_support.h"

using kovris::crad;

namespace {

TEST(ThreePoints, WorkedExampleConvergesInTwentyTrials) {
  // Large axis 600 mm, small 540 mm, deepest point 55 mm deep at 270 mm.
  const ThreePointFit f = three_point_fit(600, 540, 55, 270);
  EXPECT_EQ(f.outcome, ThreePointOutcome::kConverged);
  EXPECT_EQ(f.tries, 20);
  EXPECT_NEAR(f.focal_length, 315, 0.5);
  EXPECT_NEAR(2 * (f.ytop + f.ybot), 1100, 1);  // the full parabola, 1.10 m
  EXPECT_LE(std::fabs(f.ybot), 0.01);           // vertex at the bottom edge
  EXPECT_EQ(g(f.f_over_D, 2), "0.29");
  EXPECT_EQ(g(f.tilt_angle * crad, 3), "66.4");
  EXPECT_DOUBLE_EQ(f.xtop, 600 * std::cos(f.tilt_angle));
  EXPECT_DOUBLE_EQ(f.ytop, 600 * std::sin(f.tilt_angle));
}

TEST(ThreePoints, TheThreePointsLieOnTheParabolaFound) {
  for (const double pos : {200.0, 270.0, 330.0}) {
    const ThreePointFit f = three_point_fit(600, 540, 55, pos);
    ASSERT_EQ(f.outcome, ThreePointOutcome::kConverged) << pos;
    const double t = f.tilt_angle;
    // Bottom edge, deepest point and top edge in parabola coordinates.
    const double pts[3][2] = {
        {f.xbot, f.ybot},
        {f.xbot + std::cos(t) * pos - std::sin(t) * 55,
         f.ybot + std::sin(t) * pos + std::cos(t) * 55},
        {f.xbot + f.xtop, f.ybot + f.ytop}};
    for (const auto& p : pts)
      EXPECT_NEAR(p[1] * p[1], 4 * f.focal_length * p[0], 1e-6 * 4 * f.focal_length * 600)
          << pos;
  }
}

TEST(ThreePoints, GivesUpAfterFiveHundredTrialsKeepingTheLast) {
  // The tilt steps down, halving the step, and never reaches the bottom
  // edge's axis crossing.
  const ThreePointFit f = three_point_fit(600, 360, 42, 450);
  EXPECT_EQ(f.outcome, ThreePointOutcome::kFailed);
  EXPECT_EQ(f.tries, 501);
  EXPECT_LT(f.ybot, -0.01);
  EXPECT_TRUE(std::isfinite(f.focal_length));
}

TEST(ThreePoints, RefusesWhatHasNoTiltOrNoParabola) {
  EXPECT_EQ(three_point_fit(540, 600, 55, 270).outcome,
            ThreePointOutcome::kNoTilt);
  // A depth lost against the axes: the three points on one line.
  EXPECT_EQ(three_point_fit(600, 540, 1e-20, 270).outcome,
            ThreePointOutcome::kNoParabola);
  // Equal axes are a tilt of 90 degrees: the search still starts.
  EXPECT_NE(three_point_fit(600, 600, 55, 270).outcome,
            ThreePointOutcome::kNoTilt);
}

}  // namespace
