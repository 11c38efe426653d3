// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/sky_ground.h"

#include <gtest/gtest.h>

#include "console/console.h"

namespace {

struct Case {
  double t_sky;
  float t_ground;
  double y_db;
  double te;       // kelvin, by hand from (Tg - Y Ts) / (Y - 1)
  const char* te4;  // with 4 significant digits
  const char* nf3;  // noise figure with 3 significant digits
};

TEST(SkyGround, WorkedExamples) {
  const Case cases[] = {
      {10, 290.0f, 3, 271.3329, "271.3", "2.87"},
      {10, 290.0f, 10, 21.1111, "21.11", "0.305"},
      {6, 290.0f, 6, 89.2678, "89.27", "1.17"},
  };
  for (const Case& k : cases) {
    const auto te = receiver_temperature(power_ratio(k.y_db), k.t_sky,
                                         k.t_ground);
    ASSERT_TRUE(te) << k.y_db;
    EXPECT_NEAR(*te, k.te, 0.0001) << k.y_db;
    EXPECT_EQ(format_g(*te, 4), k.te4);
    const auto nf = noise_figure_db(*te);
    ASSERT_TRUE(nf) << k.y_db;
    EXPECT_EQ(format_g(*nf, 3), k.nf3);
  }
}

TEST(SkyGround, TenDecibelsIsJustAboveZeroPointThree) {
  const auto nf = noise_figure_db(*receiver_temperature(10.0, 10.0, 290.0f));
  ASSERT_TRUE(nf);
  EXPECT_GT(*nf, 0.3);
  EXPECT_LT(*nf, 0.31);
}

TEST(SkyGround, FahrenheitWithTwoHundredSeventyThree) {
  EXPECT_EQ(fahrenheit_to_kelvin(62.6f), 290.0f);
  EXPECT_EQ(fahrenheit_to_kelvin(32.0f), 273.0f);
  EXPECT_NEAR(fahrenheit_to_kelvin(212.0f), 373.0f, 0.0001f);
  // Back again: 290 K is 17 degrees above 273, 17 * 1.8 + 32 = 62.6 F;
  // 0 K is -273 * 1.8 + 32 = -459.4 F.
  EXPECT_NEAR(kelvin_to_fahrenheit(290.0), 62.6, 1e-12);
  EXPECT_NEAR(kelvin_to_fahrenheit(0.0), -459.4, 1e-12);
}

TEST(SkyGround, NegativeTemperatureIsAValueButMayHaveNoNoiseFigure) {
  // Sky as warm as the ground: Te = (290 - 290 Y) / (Y - 1) = -290 K, and
  // Te / 290 + 1 = 0 has no logarithm.
  const auto te = receiver_temperature(10.0, 290.0, 290.0f);
  ASSERT_TRUE(te);
  EXPECT_EQ(*te, -290.0);
  EXPECT_FALSE(noise_figure_db(*te));
  EXPECT_FALSE(noise_figure_db(-1000.0));
  // A slightly negative Te still has a noise figure, below 0 dB.
  const auto nf = noise_figure_db(-7.0);
  ASSERT_TRUE(nf);
  EXPECT_LT(*nf, 0.0);
}

TEST(SkyGround, LargestYFactorIsWhereTheReceiverWouldBeAtZeroKelvin) {
  // 10 log10(T_ground / T_sky), worked by hand: 10 log10(29) = 14.62398,
  // 10 log10(290 / 6) = 16.84247; ground as warm as the sky, 0 dB; colder
  // ground, below 0 dB (10 log10(290 / 300) = -0.14723).
  struct Bound {
    double t_sky;
    float t_ground;
    double db;
  };
  const Bound bounds[] = {{10, 290.0f, 14.62398},
                          {6, 290.0f, 16.84247},
                          {290, 290.0f, 0.0},
                          {300, 290.0f, -0.14723}};
  for (const Bound& b : bounds) {
    const auto db = largest_y_factor_db(b.t_sky, b.t_ground);
    ASSERT_TRUE(db) << b.t_sky;
    EXPECT_NEAR(*db, b.db, 5e-6) << b.t_sky;
    // At the bound the receiver is at 0 K.
    const auto te =
        receiver_temperature(power_ratio(*db), b.t_sky, b.t_ground);
    if (*db > 0.0) {
      ASSERT_TRUE(te);
      EXPECT_NEAR(*te, 0.0, 1e-9) << b.t_sky;
    }
  }
  // A sky at 0 K bounds nothing; ground at 0 K allows no Y factor above 0.
  EXPECT_FALSE(largest_y_factor_db(0.0, 290.0f));
  const auto none = largest_y_factor_db(10.0, 0.0f);
  ASSERT_TRUE(none);
  EXPECT_LT(*none, 0.0);
}

TEST(SkyGround, NoTemperatureForARatioOfOneOrAnOverflow) {
  EXPECT_EQ(power_ratio(1e-20), 1.0);
  EXPECT_FALSE(receiver_temperature(power_ratio(1e-20), 10.0, 290.0f));
  EXPECT_FALSE(receiver_temperature(power_ratio(4000.0), 10.0, 290.0f));
  EXPECT_FALSE(receiver_temperature(2.0, 1e308, 290.0f));
  // Just above 1 the temperature is large but a value.
  EXPECT_TRUE(receiver_temperature(power_ratio(1e-15), 10.0, 290.0f));
}

}  // namespace
