// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "lens/plate_table.h"

#include <gtest/gtest.h>

#include "lens/lens_design.h"

namespace {

const double kWavelength10GHz = 299792456.0 / 1e7;  // mm

/// The worked lens: 10 GHz, 20 mm plates, 320 mm, horn E-plane aperture
/// 60 mm; E-plane phase centre 0.5 wavelengths.
struct WorkedLens {
  double index = plate_index(kWavelength10GHz, 20.0);
  double f = focal_length(320.0, horn_E_beamwidth(60.0, kWavelength10GHz));
  double radius = curve_radius(index, f);
  /// H-plane phase centre 0.6 wavelengths: 0.1 wavelength farther in.
  double c_radius = curve_radius(index, f + 0.1 * kWavelength10GHz);
};

TEST(PlateRow, WorkedExampleWithoutCompensation) {
  const WorkedLens lens;
  struct Case {
    int plate;
    double single_radius, double_radius, width, tolerance;
  };
  const Case cases[] = {
      {1, 216.0, 434.0, 0.92, 0.5},
      {8, 147.0, 404.0, 70.4, 0.5},
  };
  for (const Case& k : cases) {
    const PlateRow row = plate_row(lens.radius, k.plate, 20.0);
    ASSERT_TRUE(row.single_radius && row.double_radius && row.width_increase);
    EXPECT_NEAR(*row.single_radius, k.single_radius, k.tolerance) << k.plate;
    EXPECT_NEAR(*row.double_radius, k.double_radius, k.tolerance) << k.plate;
    EXPECT_FALSE(row.shift);
  }
  EXPECT_NEAR(*plate_row(lens.radius, 1, 20.0).width_increase, 0.92, 0.005);
  EXPECT_NEAR(*plate_row(lens.radius, 8, 20.0).width_increase, 70.4, 0.05);
}

TEST(PlateRow, CompensationShiftGrowsOutwards) {
  const WorkedLens lens;
  const PlateRow first = plate_row(lens.radius, 1, 20.0, lens.c_radius);
  const PlateRow last = plate_row(lens.radius, 8, 20.0, lens.c_radius);
  ASSERT_TRUE(first.shift && last.shift);
  EXPECT_NEAR(*first.shift, 0.002, 0.0005);
  EXPECT_NEAR(*last.shift, 0.24, 0.005);
  double previous = 0.0;
  for (int i = 1; i <= 8; ++i) {
    const PlateRow row = plate_row(lens.radius, i, 20.0, lens.c_radius);
    ASSERT_TRUE(row.shift);
    EXPECT_GT(*row.shift, previous) << i;
    previous = *row.shift;
  }
}

TEST(PlateRow, PlatesBeyondACurveHaveNoValue) {
  // Radius 50 mm at 20 mm spacing: plates 1 and 2 lie on the single curve,
  // plates 3 to 5 only on the double curve (radius 100), plate 6 on neither.
  struct Case {
    int plate;
    bool single, dbl;
  };
  const Case cases[] = {{2, true, true},  {3, false, true},
                        {5, false, true}, {6, false, false}};
  for (const Case& k : cases) {
    const PlateRow row = plate_row(50.0, k.plate, 20.0, 60.0);
    EXPECT_EQ(row.single_radius.has_value(), k.single) << k.plate;
    EXPECT_EQ(row.width_increase.has_value(), k.single) << k.plate;
    EXPECT_EQ(row.double_radius.has_value(), k.dbl) << k.plate;
    EXPECT_EQ(row.shift.has_value(), k.single) << k.plate;
  }
  EXPECT_NEAR(*plate_row(50.0, 2, 20.0).width_increase, 20.0, 1e-9);  // 50-30
  // The H-plane curve of radius 60 mm is sqrt(60^2 - 40^2) = 44.7214 mm
  // out at plate 2, 15.2786 mm in: the plate moves half the difference.
  EXPECT_NEAR(*plate_row(50.0, 2, 20.0, 60.0).shift, (20.0 - 15.27864) / 2, 1e-5);
  // The H-plane curve ends first: the shift goes, the other values stay.
  const PlateRow row = plate_row(50.0, 2, 20.0, 30.0);
  EXPECT_TRUE(row.single_radius && row.width_increase);
  EXPECT_FALSE(row.shift);
  // An H-plane focus at or behind the lens has no curve at all.
  EXPECT_FALSE(plate_row(50.0, 1, 20.0, 0.0).shift);
  EXPECT_FALSE(plate_row(50.0, 1, 20.0, -40.0).shift);
}

}  // namespace
