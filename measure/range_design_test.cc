// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/range_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "antenna/antenna.h"
#include "console/console.h"

using kovris::c;

namespace {

// Wavelength at 10000 MHz, mm: just under 30.
const double kWl10G = c / (10000.0 * 1000.0);

TEST(LongUnit, MetresOrFeet) {
  EXPECT_EQ(long_unit(false).mm, 1000.0f);
  EXPECT_STREQ(long_unit(false).name, "meters");
  EXPECT_EQ(long_unit(true).mm, 304.8f);
  EXPECT_STREQ(long_unit(true).name, "feet  ");
}

TEST(RangeDesign, MetricSixHundredMillimetreDishAtTenGigahertz) {
  // 2 * 600^2 / 29.9792456 = 24016.6 mm: shown as 24 meters.
  const double rayleigh = rayleigh_distance(600.0, kWl10G);
  EXPECT_NEAR(rayleigh, 24016.615, 0.001);
  EXPECT_EQ(format_g(rayleigh / 1000.0f, 3), "24");
  EXPECT_EQ(format_g(suggested_height(600.0) / 1000.0f, 3), "2.4");
  // Range 30 m, height 2 m: 29.9792456 * 30000 / 8000 = 112.42 mm.
  EXPECT_FALSE(range_too_short(rayleigh, 30000.0));
  EXPECT_FALSE(height_insufficient(600.0, 2000.0));  // 1920 mm needed
  const double source = source_height(kWl10G, 30000.0, 2000.0);
  EXPECT_NEAR(source, 112.4222, 0.0001);
  EXPECT_EQ(format_g(source, 4), "112.4");
}

TEST(RangeDesign, EnglishTwentyFourInchDish) {
  const float inch = 25.4f;
  const float foot = 304.8f;
  const double aperture = 24 * static_cast<double>(inch);
  const double rayleigh = rayleigh_distance(aperture, kWl10G);
  EXPECT_EQ(format_g(rayleigh / foot, 3), "81.3");
  EXPECT_EQ(format_g(suggested_height(aperture) / foot, 3), "8");
  // 100 ft of range, 6 ft of height: less than 3.2 * 24 in = 6.4 ft.
  const double range_mm = 100 * static_cast<double>(foot);
  const double height_mm = 6 * static_cast<double>(foot);
  EXPECT_FALSE(range_too_short(rayleigh, range_mm));
  EXPECT_TRUE(height_insufficient(aperture, height_mm));
  // 29.9792456 * 100 / 24 in = 124.914 mm = 4.918 in.
  const double source = source_height(kWl10G, range_mm, height_mm) / inch;
  EXPECT_NEAR(source, 4.91786, 0.00001);
  EXPECT_EQ(format_g(source, 4), "4.918");
}

TEST(RangeDesign, EqualityIsNoWarning) {
  // At 2997.92456 MHz the wavelength is exactly 100 mm; a 500 mm aperture
  // has a Rayleigh distance of exactly 5000 mm and needs 1600 mm of height.
  const double wl = c / (2997.92456 * 1000.0);
  ASSERT_EQ(wl, 100.0);
  const double rayleigh = rayleigh_distance(500.0, wl);
  ASSERT_EQ(rayleigh, 5000.0);
  EXPECT_FALSE(range_too_short(rayleigh, 5 * 1000.0));
  EXPECT_TRUE(range_too_short(rayleigh, 4.999 * 1000.0));
  EXPECT_FALSE(height_insufficient(500.0, 1.6 * 1000.0));
  EXPECT_TRUE(height_insufficient(500.0, 1.599 * 1000.0));
}

TEST(RangeDesign, OverflowIsInfiniteNotNaN) {
  const double huge = std::numeric_limits<double>::max() / 4.0;
  EXPECT_TRUE(std::isinf(rayleigh_distance(huge, kWl10G)));
  EXPECT_TRUE(std::isinf(source_height(kWl10G, huge, 1e-300)));
}

}  // namespace
