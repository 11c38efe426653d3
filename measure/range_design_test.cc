// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/range_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

// The whole design against hand-worked ranges: 2 D^2 / wavelength, 4 D,
// wavelength R / 4 h, and the warnings in their words and order.
struct RangeCase {
  const char* name;
  RangeInput in;
  double rayleigh_mm, suggested_mm, source_mm;
  std::vector<std::string> warnings;
};

TEST(DesignRange, FiguresAndWarningsOfWorkedRanges) {
  const std::string too_short =
      "WARNING - range too short for accurate gain measurement";
  const std::string too_low =
      "WARNING - measurement height insufficient for accurate gain "
      "measurement";
  const double foot = static_cast<double>(304.8f);
  const double inch = static_cast<double>(25.4f);
  const RangeCase cases[] = {
      // 600 mm, 30 m, 2 m: 29.9792456 * 30000 / 8000 mm, no warning.
      {"metric", {kWl10G, 600.0, 30000.0, 2000.0}, 24016.615, 2400.0,
       112.4222, {}},
      // 24 in, 100 ft, 6 ft: 6 ft is below 3.2 * 24 in = 6.4 ft.
      {"english", {kWl10G, 24 * inch, 100 * foot, 6 * foot},
       2 * 24 * inch * 24 * inch / kWl10G, 4 * 24 * inch, 124.9135,
       {too_low}},
      // 20 m is short of 24.0 m, 1.9 m below 1.92 m: both, range first;
      // 29.9792456 * 20000 / 7600 = 78.89275 mm.
      {"both", {kWl10G, 600.0, 20000.0, 1900.0}, 24016.615, 2400.0,
       78.89275, {too_short, too_low}},
  };
  for (const RangeCase& k : cases) {
    SCOPED_TRACE(k.name);
    const RangeResult r = design_range(k.in);
    EXPECT_NEAR(r.minimum.rayleigh_mm, k.rayleigh_mm, 0.001);
    EXPECT_NEAR(r.minimum.suggested_height_mm, k.suggested_mm, 1e-9);
    EXPECT_NEAR(r.source_height_mm, k.source_mm, 0.0001);
    EXPECT_EQ(r.warnings(), k.warnings);
    EXPECT_EQ(r.length_warning != nullptr,
              !k.warnings.empty() && k.warnings.front() == too_short);
  }
}

TEST(DesignRange, TheMinimumComesFromTheApertureAlone) {
  // The dialogue shows it before the range is asked: the same figures as
  // the whole design's, whatever range and height follow.
  const RangeMinimum alone = range_minimum(kWl10G, 600.0);
  const RangeResult whole = design_range({kWl10G, 600.0, 1.0, 1.0});
  EXPECT_EQ(alone.rayleigh_mm, whole.minimum.rayleigh_mm);
  EXPECT_EQ(alone.suggested_height_mm, whole.minimum.suggested_height_mm);
  EXPECT_EQ(range_length_warning(alone, 24016.0), kRangeShortWarning);
  EXPECT_EQ(range_length_warning(alone, 24017.0), nullptr);
  EXPECT_EQ(range_height_warning(600.0, 1919.0), kRangeLowWarning);
  EXPECT_EQ(range_height_warning(600.0, 1920.0), nullptr);
}

TEST(DesignRange, LengthsBeyondADoubleStayInfinite) {
  const double huge = std::numeric_limits<double>::max() / 4.0;
  const RangeResult r = design_range({kWl10G, huge, huge, 1e-300});
  EXPECT_TRUE(std::isinf(r.minimum.rayleigh_mm));
  EXPECT_TRUE(std::isinf(r.source_height_mm));
  EXPECT_TRUE(std::isfinite(r.minimum.suggested_height_mm));
  EXPECT_STREQ(kRangeTooLarge, "too large to compute");
}

}  // namespace
