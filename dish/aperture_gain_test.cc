// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/aperture_gain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "antenna/antenna.h"
#include "console/test_support.h"

using kovris::c;

namespace {

TEST(ApertureGain, DishesOfTheWorkedExamplesAtTenGigahertz) {
  const double wl = c / 1e7;
  // 600 mm prime-focus dish at 50 %: 33 dBi.
  EXPECT_EQ(g3(aperture_gain_dBi(0.5, circular_aperture(600), wl)), "33");
  // 540 mm small axis of the offset dish: 32 dBi at 50 %, 32.8 at 60 %.
  EXPECT_EQ(g3(aperture_gain_dBi(0.5, circular_aperture(540), wl)), "32");
  EXPECT_EQ(g3(aperture_gain_dBi(0.6, circular_aperture(540), wl)), "32.8");
  EXPECT_DOUBLE_EQ(circular_aperture(600), 3.1415927 * 300 * 300);
}

TEST(ApertureGain, LeavesTheRangeOfADoubleOnlyForAbsurdSizes) {
  const double wl = c / 1e7;
  EXPECT_TRUE(std::isfinite(aperture_gain_dBi(0.5, circular_aperture(1e-100), wl)));
  EXPECT_FALSE(std::isfinite(aperture_gain_dBi(0.5, circular_aperture(1e-200), wl)));
  EXPECT_FALSE(std::isfinite(aperture_gain_dBi(0.5, circular_aperture(1e200), wl)));
}

}  // namespace
