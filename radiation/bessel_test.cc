// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "radiation/bessel.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(Bessel, AgreesWithTheStandardLibraryOverTheRangeThePatternsUse) {
  // std::cyl_bessel_j (libstdc++) computes them by its own series and
  // asymptotic forms; it is the independent check here. (Its series divides
  // by the partial sum, which is exactly 0 for J0 at x = 2, so the grid
  // steps around that point; x = 0 is left to the known values below.)
  for (double x = 0.05; x <= 400; x += x < 20 ? 0.0625 : 0.731) {
    EXPECT_NEAR(bessel_j0(x), std::cyl_bessel_j(0.0, x), 2e-11) << x;
    EXPECT_NEAR(bessel_j1(x), std::cyl_bessel_j(1.0, x), 2e-11) << x;
  }
  for (double x : {11.999999, 12.0, 12.000001}) {
    EXPECT_NEAR(bessel_j0(x), std::cyl_bessel_j(0.0, x), 2e-11) << x;
    EXPECT_NEAR(bessel_j1(x), std::cyl_bessel_j(1.0, x), 2e-11) << x;
  }
}

TEST(Bessel, KnownValuesZerosAndSymmetry) {
  EXPECT_DOUBLE_EQ(bessel_j0(0), 1.0);
  EXPECT_DOUBLE_EQ(bessel_j1(0), 0.0);
  // A&S table 9.1: J0(1) = 0.7651976866, J1(1) = 0.4400505857.
  EXPECT_NEAR(bessel_j0(1), 0.7651976866, 1e-10);
  EXPECT_NEAR(bessel_j1(1), 0.4400505857, 1e-10);
  // First zeros, A&S table 9.5: j0,1 = 2.4048255577, j1,1 = 3.8317059702.
  EXPECT_NEAR(bessel_j0(2.4048255577), 0, 1e-10);
  EXPECT_NEAR(bessel_j1(3.8317059702), 0, 1e-10);
  // x'11: J1'(x) = J0(x) - J1(x)/x vanishes there.
  EXPECT_NEAR(bessel_j0(kTE11Root) - bessel_j1(kTE11Root) / kTE11Root, 0, 1e-14);
  EXPECT_EQ(bessel_j1(-2.5), -bessel_j1(2.5));
  EXPECT_EQ(bessel_j0(-2.5), bessel_j0(2.5));
  EXPECT_EQ(bessel_j1(-25.0), -bessel_j1(25.0));
}

}  // namespace
