// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/sky_noise_design.h"

#include <gtest/gtest.h>

#include <string>

#include "measure/sky_ground.h"

namespace {

// Te = (Tground - Y Tsky) / (Y - 1) with Y = 10^(Y_db / 10), and
// NF = 10 log10(Te / 290 + 1), worked by hand.
struct SkyCase {
  double y_db, t_sky;
  float t_ground;
  double te, nf;
};

TEST(DesignSkyNoise, WorkedMeasurements) {
  const SkyCase cases[] = {
      {3.0, 10.0, 290.0f, 271.33287, 2.86822},
      {10.0, 10.0, 290.0f, 21.11111, 0.30518},
      // 62.6 degrees Fahrenheit is 290 K on the program's 273 K scale.
      {6.0, 6.0, fahrenheit_to_kelvin(62.6f), 89.26775, 1.16548},
  };
  for (const SkyCase& k : cases) {
    SCOPED_TRACE(k.y_db);
    const SkyNoiseResult r = design_sky_noise(k.y_db, k.t_sky, k.t_ground);
    EXPECT_EQ(r.refusal, "");
    EXPECT_NEAR(r.noise_temperature_k, k.te, 0.0001);
    ASSERT_TRUE(r.noise_figure_db);
    EXPECT_NEAR(*r.noise_figure_db, k.nf, 0.00001);
  }
}

TEST(DesignSkyNoise, RefusalsInTheDialoguesWords) {
  EXPECT_EQ(design_sky_noise(1e-20, 10.0, 290.0f).refusal,
            "No noise temperature can be computed for a Y factor of 1e-20 "
            "dB: its power ratio rounds to 1. Enter a larger Y factor.");
  EXPECT_EQ(design_sky_noise(4000.0, 10.0, 290.0f).refusal,
            "No noise temperature can be computed for a Y factor of 4000 "
            "dB: the numbers are too large to compute with.");
}

TEST(DesignSkyNoise, AYFactorAboveWhatSkyAndGroundGiveIsRefusedWithItsBound) {
  // 10 log10(290 / 10) = 10 log10(29) = 14.624 dB: above it the receiver
  // would lie below 0 K (Te = (290 - 10 Y) / (Y - 1)).
  const SkyNoiseResult beyond = design_sky_noise(100.0, 10.0, 290.0f);
  EXPECT_EQ(beyond.refusal,
            "A Y factor of 100 dB is more than sky at 10 K and ground at "
            "290 K can give: the receiver's noise temperature would be "
            "below 0 K. The Y factor is at most 10 log10(290 / 10) = "
            "14.624 dB.");
  // Just below the bound the receiver is a fraction of a kelvin.
  const SkyNoiseResult below = design_sky_noise(14.62, 10.0, 290.0f);
  EXPECT_EQ(below.refusal, "");
  EXPECT_GT(below.noise_temperature_k, 0.0);
  EXPECT_LT(below.noise_temperature_k, 0.1);
  // Sky as warm as the ground: any Y factor above 0 dB means Te < 0.
  const SkyNoiseResult level = design_sky_noise(10.0, 290.0, 290.0f);
  EXPECT_EQ(level.refusal,
            "A Y factor of 10 dB is more than sky at 290 K and ground at "
            "290 K can give: the receiver's noise temperature would be "
            "below 0 K. Only ground warmer than the sky gives a Y factor "
            "above 0 dB.");
  EXPECT_STREQ(kNoNoiseFigure,
               "no value (Y factor too large for these temperatures)");
}

TEST(DesignSkyNoise, GroundBelowAbsoluteZeroIsRefused) {
  // 0 K is (0 - 273) * 1.8 + 32 = -459.4 degrees Fahrenheit.
  EXPECT_EQ(ground_temperature_problem(-460.0f),
            "The answer -460 is not accepted here: it is below absolute "
            "zero; enter a temperature of at least -459.4 degrees "
            "Fahrenheit.");
  EXPECT_EQ(ground_temperature_problem(62.6f), "");
  EXPECT_EQ(ground_temperature_problem(-459.0f), "");
}

}  // namespace
