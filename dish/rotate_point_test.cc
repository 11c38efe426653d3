// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/rotate_point.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RotatePoint, TheLargeAxisBecomesItsVectorInParabolaCoordinates) {
  // The top edge: depth 0 at the large axis' length.
  double xr = 0, yr = 0;
  Rotate_point(0, 600, 1.15896, xr, yr);
  EXPECT_DOUBLE_EQ(xr, 600 * std::cos(1.15896));
  EXPECT_DOUBLE_EQ(yr, 600 * std::sin(1.15896));
}

TEST(RotatePoint, ADepthTurnsAwayFromTheAxis) {
  // Untilted, a depth is a step against x; at a right angle it lies along y.
  double xr = 0, yr = 0;
  Rotate_point(55, 270, 0, xr, yr);
  EXPECT_DOUBLE_EQ(xr, 270);
  EXPECT_DOUBLE_EQ(yr, 55);
  Rotate_point(55, 270, std::acos(-1.0) / 2, xr, yr);
  EXPECT_NEAR(xr, -55, 1e-12);
  EXPECT_NEAR(yr, 270, 1e-12);
}

}  // namespace
