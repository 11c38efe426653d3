// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/optimum_design.h"

#include <gtest/gtest.h>

#include "antenna/antenna.h"
#include "antenna/cone_geometry.h"
#include "antenna/cone_phase_loss.h"
#include "console/console.h"

using kovris::crad;

namespace {

const double kWavelength10GHz = 299792456.0 / 1e7;  // mm

TEST(OptimumDesign, TwentyDbiOnATwentyMillimetreGuide) {
  const OptimumDesign d = optimum_design(20, kWavelength10GHz, 20);
  EXPECT_NEAR(d.circum, 415, 0.5);
  EXPECT_EQ(format_g(d.aperture_dia, 4), "132");
  EXPECT_EQ(format_g(d.flare_angle * crad, 3), "19.9");
  EXPECT_EQ(format_g(d.axial_length, 3), "155");
  ASSERT_TRUE(computable(d));
  const double s =
      cone_phase_error(d.aperture_dia, d.flare_angle, kWavelength10GHz);
  EXPECT_NEAR(s, 3.0 / 8.0, 1e-12);
  // The uniform aperture gives 20 log10(circum / lambda) = 22.82 dBi; taking off the loss at s =
  // 3/8 leaves about 20.012.
  const double corrected =
      uniform_gain_dBi(d.aperture_dia, kWavelength10GHz) - Lc(s);
  EXPECT_GT(corrected, 20.0);
  EXPECT_EQ(format_g(corrected, 3), "20");
}

TEST(OptimumDesign, EveryDesignMeetsItsGainWithinAHundredthOfADb) {
  // Runs from just above the flare limit to the highest gain accepted.
  for (double g : {10.65, 12.0, 17.5, 25.0}) {
    const OptimumDesign d = optimum_design(g, kWavelength10GHz, 20);
    ASSERT_TRUE(computable(d)) << g;
    const double s =
        cone_phase_error(d.aperture_dia, d.flare_angle, kWavelength10GHz);
    EXPECT_NEAR(s, 3.0 / 8.0, 1e-12) << g;
    // The margin is the same for each gain because s stays at 3/8: 2.82 dB allowed less about
    // 2.808 dB lost.
    EXPECT_NEAR(uniform_gain_dBi(d.aperture_dia, kWavelength10GHz) - Lc(s) - g,
                0.012, 0.001)
        << g;
  }
}

TEST(OptimumDesign, GainsBelowAbout10point645HaveNoFlareAngle) {
  EXPECT_NEAR(least_gain_with_flare(), 10.6448, 0.0001);
  // 10.644 here and 10.645 below enclose the limit of 10.6448 dBi.
  for (double g : {9.0, 10.0, 10.6, 10.644})
    EXPECT_FALSE(has_flare_angle(optimum_design(g, kWavelength10GHz, 20))) << g;
  for (double g : {10.645, 10.65})
    EXPECT_TRUE(has_flare_angle(optimum_design(g, kWavelength10GHz, 20))) << g;
}

TEST(OptimumDesign, AGainTooLargeToComputeIsNotComputable) {
  // 10^(7002.82 / 20) is about 10^350, beyond a double, so the aperture is infinite and the sine
  // NaN.
  EXPECT_FALSE(computable(optimum_design(7000, kWavelength10GHz, 20)));
  EXPECT_FALSE(computable(optimum_design(1e300, kWavelength10GHz, 20)));
  // Here the power underflows to 0 and so does the slant length; the sine is then set to HUGE_VAL,
  // avoiding 0 / 0.
  EXPECT_FALSE(has_flare_angle(optimum_design(-1e300, kWavelength10GHz, 20)));
}

}  // namespace
