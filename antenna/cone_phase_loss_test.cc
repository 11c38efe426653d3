// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/cone_phase_loss.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Lc, FitsTheConicalHornLossCurve) {
  EXPECT_DOUBLE_EQ(Lc(0.0), 0.80375807);
  EXPECT_NEAR(Lc(3.0 / 8.0), 2.81, 0.005);
  // The optimum horn's loss is 2.82 dB to within about 0.01 dB.
  EXPECT_NEAR(2.82 - Lc(3.0 / 8.0), 0.01, 0.003);
  EXPECT_NEAR(Lc(1.0), 0.80375807 - 0.98591418 + 19.893228 - 8.0330824, 1e-12);
}

TEST(Lc, OutsideZeroToOneIsTheSentinelNotALoss) {
  for (double s : {-1e-9, 1.0000001, 7.0, std::nan(""), HUGE_VAL}) {
    EXPECT_FALSE(Lc_in_range(s)) << s;
    EXPECT_EQ(Lc(s), kLcOutOfRange) << s;
  }
  EXPECT_TRUE(Lc_in_range(0.0));
  EXPECT_TRUE(Lc_in_range(1.0));
}

}  // namespace
