// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/gain_from_nf.h"

#include <gtest/gtest.h>

#include "antenna/antenna.h"
#include "console/console.h"

using kovris::c;

namespace {

const double kWl10G = c / (10000.0 * 1000.0);

TEST(GainFromNf, WorkedExample) {
  // Excess noise 15.2 dB (as a float), standard gain 20 dBi.
  // Standard reading 3.5: 10 log10(1 + 10^1.17) = 11.984 dB, shown as 12.
  const auto y_std = y_factor_db(15.2f, 3.5);
  ASSERT_TRUE(y_std);
  EXPECT_NEAR(*y_std, 11.98412, 0.00001);
  EXPECT_EQ(format_g(*y_std, 3), "12");
  // Reading 2.0: 10 log10(1 + 10^1.32) = 13.403 dB.
  const auto y_aut = y_factor_db(15.2f, 2.0);
  ASSERT_TRUE(y_aut);
  EXPECT_NEAR(*y_aut, 13.40304, 0.00001);
  EXPECT_EQ(format_g(*y_aut, 3), "13.4");
  const double gain = corrected_gain_dbi(*y_aut, *y_std, 20.0f);
  EXPECT_NEAR(gain, 21.41893, 0.00001);
  EXPECT_EQ(format_g(gain, 3), "21.4");
  // 150 mm at 10 GHz: (pi 150 / 29.979)^2 = 247.082; 10^2.1419 / 247.08.
  const double directivity = uniform_directivity(150.0f, kWl10G);
  EXPECT_NEAR(directivity, 247.0819, 0.0001);
  const auto efficiency = aperture_efficiency(gain, directivity);
  ASSERT_TRUE(efficiency);
  EXPECT_NEAR(*efficiency, 0.561115, 0.000001);
  EXPECT_EQ(format_g(*efficiency * 100.0, 2), "56");
}

TEST(GainFromNf, SixInchesAreSixTimesTwentyFivePointFourMillimetres) {
  const float dia = 25.4f * 6.0f;
  const double gain = corrected_gain_dbi(*y_factor_db(15.2f, 2.0),
                                         *y_factor_db(15.2f, 3.5), 20.0f);
  EXPECT_NEAR(uniform_directivity(dia, kWl10G), 255.0517, 0.0001);
  const auto efficiency =
      aperture_efficiency(gain, uniform_directivity(dia, kWl10G));
  ASSERT_TRUE(efficiency);
  EXPECT_EQ(format_g(*efficiency * 100.0, 2), "54");
}

TEST(GainFromNf, ReadingEqualToExcessNoiseIsLogOfTwo) {
  const auto y = y_factor_db(15.2f, 15.2);
  ASSERT_TRUE(y);
  EXPECT_EQ(format_g(*y, 3), "3.01");
  const auto y0 = y_factor_db(0.0f, 0.0);
  ASSERT_TRUE(y0);
  EXPECT_NEAR(*y0, 3.0103, 0.0001);
}

TEST(GainFromNf, NegativeReadingsAreValues) {
  // -1 dB: 10 log10(1 + 10^1.62) = 16.303 dB.
  const auto y = y_factor_db(15.2f, -1.0);
  ASSERT_TRUE(y);
  EXPECT_NEAR(*y, 16.30295, 0.00001);
}

TEST(GainFromNf, OverflowHasNoValue) {
  EXPECT_FALSE(y_factor_db(3.0e38f, 0.0));
  EXPECT_FALSE(y_factor_db(15.2f, -1e300));
  EXPECT_TRUE(y_factor_db(3000.0f, 0.0));  // 10^300 still holds
  // A gain of 1e30 dBi has no power ratio; a gain of -1e30 dBi is 0 %.
  EXPECT_FALSE(aperture_efficiency(1e30, 247.0));
  const auto none = aperture_efficiency(-1e30, 247.0);
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, 0.0);
}

TEST(GainFromNf, SmallestFloatDiameterHasADirectivity) {
  EXPECT_GT(uniform_directivity(1e-45f, 3.0e5), 0.0);
}

}  // namespace
