// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "lens/lens_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// 10 GHz is 1e10 Hz; dividing by 1e7 instead gives millimetres, about 29.98.
const double kWavelength10GHz = 299792456.0 / 1e7;  // mm
// Has to equal the `crad` by which horn_E_beamwidth divides. The 1e-9 tolerances below leave no
// room for a more exact value, which would move 56 degrees by about 5e-7.
const double kDeg = 57.29578;

TEST(PlateCount, WholePairsPlusOneBeyondAQuarterPair) {
  struct Case {
    double diameter, spacing;
    int plates;
  };
  // The remainder must exceed half a spacing to add a plate: 290 mm leaves exactly 10 mm over 7
  // pairs and stays at 7, while 39 mm holds no whole pair but leaves 39 mm and gives 1.
  const Case cases[] = {
      {290.0, 20.0, 7},   // 7.25 pairs: the remainder is exactly a quarter
      {300.0, 20.0, 8},   // 7.5 pairs
      {280.0, 20.0, 7},
      {320.0, 20.0, 8},
      {290.001, 20.0, 8},  // just beyond a quarter pair
      {10.0, 20.0, 0},     // half a spacing: no plates
      {10.001, 20.0, 1},
      {39.0, 20.0, 1},
  };
  for (const Case& k : cases)
    EXPECT_EQ(plate_count(k.diameter, k.spacing), k.plates)
        << k.diameter << " / " << k.spacing;
}

TEST(PlateCount, ReportsCountsBeyondSixteenBitsAsOneMore) {
  EXPECT_EQ(plate_count(65534.0 * 20.0, 20.0), 32767);
  EXPECT_EQ(plate_count(65534.5 * 20.0, 20.0), 32767);
  EXPECT_EQ(plate_count(65534.6 * 20.0, 20.0), 32768);
  EXPECT_EQ(plate_count(1e300, 20.0), 32768);
  EXPECT_EQ(plate_count(std::numeric_limits<double>::infinity(), 20.0),
            32768);
}

TEST(LensDesign, WorkedExampleAtTenGigahertz) {
  // 300 mm asked, 20 mm plates, horn E-plane aperture 60 mm.
  const int n = plate_count(300.0, 20.0);
  // Stops the test on failure, since every later figure rests on these 8 plates.
  ASSERT_EQ(n, 8);
  const double d = lens_diameter(n, 20.0);
  EXPECT_EQ(d, 320.0);
  EXPECT_NEAR(lens_gain(d, 60.0), 14.5, 0.05);
  EXPECT_NEAR(plate_index(kWavelength10GHz, 20.0), 0.66, 0.005);
  const double bw = horn_E_beamwidth(60.0, kWavelength10GHz);
  EXPECT_NEAR(bw * kDeg, 28.0, 0.05);
  const double f = focal_length(d, bw);
  EXPECT_NEAR(f, 642.0, 0.5);
  EXPECT_NEAR(f / d, 2.01, 0.005);
}

TEST(LensDesign, IndexIsZeroAtHalfAWavelength) {
  // Exact equality holds because halving and doubling the wavelength lose nothing, so the ratio in
  // plate_index is exactly 1.
  EXPECT_EQ(plate_index(kWavelength10GHz, kWavelength10GHz / 2.0), 0.0);
  EXPECT_GT(plate_index(kWavelength10GHz, kWavelength10GHz * 0.999), 0.86);
  EXPECT_LT(plate_index(kWavelength10GHz, kWavelength10GHz * 0.999), 1.0);
}

TEST(LensDesign, BeamwidthIsFiftySixDegreesForOneWavelength) {
  EXPECT_NEAR(horn_E_beamwidth(kWavelength10GHz, kWavelength10GHz) * kDeg,
              56.0, 1e-9);
  EXPECT_NEAR(horn_E_beamwidth(2.0 * kWavelength10GHz, kWavelength10GHz) *
                  kDeg,
              28.0, 1e-9);
}

TEST(HornBeam, MustBeNarrowerThanAHalfTurn) {
  const double limit = 56.0 / 180.0;  // wavelengths, about 0.311
  EXPECT_NEAR(smallest_E_aperture(kWavelength10GHz) / kWavelength10GHz,
              limit, 1e-6);
  struct Case {
    double aperture_wl;
    bool fits;
  };
  // At 0.075 wavelengths the half beam is about 373 degrees, whose tangent is positive again. The
  // tangent test alone would accept it; the beamwidth test refuses it.
  const Case cases[] = {
      {2.0, true},   {1.0, true},    {0.3112, true}, {0.3110, false},
      {0.31, false}, {0.2, false},   {0.075, false},  // 747 deg: tan > 0
      {0.0, false},  {-1.0, false},
  };
  for (const Case& k : cases) {
    const double a = k.aperture_wl * kWavelength10GHz;
    EXPECT_EQ(horn_beam_fits_lens(a, kWavelength10GHz), k.fits)
        << k.aperture_wl;
    if (k.fits) {
      EXPECT_GT(focal_length(40.0, horn_E_beamwidth(a, kWavelength10GHz)),
                0.0)
          << k.aperture_wl;
    }
  }
}

TEST(Curve, CircleWherePlateCutsTheSurface) {
  EXPECT_EQ(curve(200.0, 0, 20.0), 200.0);
  EXPECT_NEAR(curve(100.0, 3, 20.0), 80.0, 1e-9);   // 3-4-5 triangle
  EXPECT_NEAR(curve(50.0, 2, 15.0), 40.0, 1e-9);
  // Cosine of the rounded quarter turn is tiny but not exactly 0, hence a tolerance. curve_reaches
  // still counts this plate, as its limit is inclusive.
  EXPECT_NEAR(curve(100.0, 5, 20.0), 0.0, 1e-9);    // at the rim itself
  EXPECT_TRUE(curve_reaches(100.0, 5, 20.0));
  EXPECT_FALSE(curve_reaches(100.0, 6, 20.0));
  EXPECT_FALSE(curve_reaches(0.0, 1, 20.0));
  EXPECT_FALSE(curve_reaches(-100.0, 1, 20.0));
}

TEST(LensDesign, ZoneStepOfTheWorkedExample) {
  const double index = plate_index(kWavelength10GHz, 20.0);
  EXPECT_NEAR(zone_step(kWavelength10GHz, index), 88.7, 0.05);
  // Centre-plate radius of the worked lens: 217 mm.
  const double f =
      focal_length(320.0, horn_E_beamwidth(60.0, kWavelength10GHz));
  // (1 - 0.662) x 642 mm; the same index gives the zone step as 29.98 / 0.338.
  EXPECT_NEAR(curve_radius(index, f), 217.0, 0.05);
}

}  // namespace
