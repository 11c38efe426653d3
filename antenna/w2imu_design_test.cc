// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/w2imu_design.h"

#include <gtest/gtest.h>

#include <cmath>

#include "antenna/antenna.h"
#include "console/console.h"
#include "console/test_support.h"

using kovris::crad;

namespace {

const double kWavelength10GHz = 299792456.0 / 1e7;  // mm

TEST(W2IMU, SuggestionForFOverDPointSix) {
  const double wl = suggested_aperture_wavelengths(0.6);
  EXPECT_EQ(g3(wl), "1.41");
  EXPECT_EQ(g3(wl * kWavelength10GHz), "42.3");
  // f/D 0.5 suggests 1.18 wavelengths, under the TM11 limit of 1/0.82.
  EXPECT_EQ(g3(suggested_aperture_wavelengths(0.5)), "1.18");
  EXPECT_LT(suggested_aperture_wavelengths(0.5) * kTM11CutoffCheck, 1.0);
}

TEST(W2IMU, SmallestApertureIsTheWavelengthOverPointEightTwo) {
  // lambda / 0.82 at 10 GHz: 29.9792456 / 0.82 = 36.56006 mm; just below
  // it the TM11 test fails, just above it passes.
  struct Case {
    double aperture;
    bool carries;
  };
  const double smallest = 36.56006;
  for (const Case& c : {Case{smallest - 1e-4, false}, Case{smallest + 1e-4, true},
                        Case{20.0, false}, Case{42.0, true}})
    EXPECT_EQ(w2imu_aperture_carries_tm11(c.aperture, kWavelength10GHz),
              c.carries)
        << c.aperture;
}

TEST(W2IMU, WorkedExampleFortyTwoMillimetreAperture) {
  EXPECT_EQ(g3(w2imu_flare_angle(42, kWavelength10GHz) * crad), "31.8");
  const double te = guide_wavelength(42, kTE11CutoffExact, kWavelength10GHz);
  const double tm = guide_wavelength(42, kTM11CutoffExact, kWavelength10GHz);
  EXPECT_EQ(g3(te), "33");
  EXPECT_EQ(g3(tm), "60.9");
  EXPECT_EQ(g3(phasing_section_length(te, tm)), "54");
}

TEST(W2IMU, TM11HasNoGuideWavelengthAtOrBelowItsCutoff) {
  // The aperture check (0.82) passes 36.56 mm, but TM11 needs more than
  // lambda / 0.81983 = 36.5676 mm for a real guide wavelength.
  EXPECT_GE(36.561 * kTM11CutoffCheck, kWavelength10GHz);
  EXPECT_FALSE(tm11_propagates(36.561, kWavelength10GHz));
  EXPECT_TRUE(tm11_propagates(36.568, kWavelength10GHz));
  EXPECT_FALSE(
      std::isfinite(guide_wavelength(30, kTM11CutoffExact, kWavelength10GHz)));
  EXPECT_FALSE(tm11_propagates(0, kWavelength10GHz));
  EXPECT_FALSE(tm11_propagates(-5, kWavelength10GHz));
}

TEST(W2IMU, PhasingSectionOfAHugeApertureCannotBeComputed) {
  const double D = 1e12;
  const double te = guide_wavelength(D, kTE11CutoffExact, kWavelength10GHz);
  const double tm = guide_wavelength(D, kTM11CutoffExact, kWavelength10GHz);
  EXPECT_FALSE(std::isfinite(phasing_section_length(te, tm)));
}

TEST(W2IMU, GeometryOfTheWorkedExample) {
  // 10 GHz, 20 mm guide, 42 mm aperture. By hand: half-angle 44.6 deg x
  // 29.9792456 / 42 = 31.835 deg; flare 11 mm / tan(31.835 deg) = 17.72 mm;
  // guide wavelengths 32.98 mm (TE11, k = 1.70646) and 60.91 mm (TM11,
  // k = 0.81983), so the section is 0.75 / (1/32.98 - 1/60.91) = 53.99 mm.
  ASSERT_EQ(w2imu_fault(20, 42, kWavelength10GHz), W2imuFault::kNone);
  const W2imuGeometry g = w2imu_geometry(20, 42, kWavelength10GHz);
  EXPECT_NEAR(g.flare_half_angle * 180 / 3.14159265358979, 31.835, 0.002);
  EXPECT_NEAR(g.flare_length, 17.72, 0.01);
  EXPECT_NEAR(g.phasing_length, 53.99, 0.02);
}

TEST(W2IMU, FaultsOfTheTwoDiameters) {
  // The guide check is entry W's 1.706: 17.57 mm x 1.706 = 29.974 mm is
  // just under the 29.979 mm wavelength, 17.58 mm x 1.706 = 29.991 just
  // over. TM11 needs more than 29.9792456 / 0.81983 = 36.5676 mm.
  const struct {
    double guide, aperture;
    W2imuFault fault;
  } cases[] = {
      {17.57, 42, W2imuFault::kGuideCutOff},
      {17.58, 42, W2imuFault::kNone},
      {20, 20, W2imuFault::kApertureNotWider},
      {20, 19, W2imuFault::kApertureNotWider},
      {20, 36.567, W2imuFault::kNoTM11},
      {20, 36.568, W2imuFault::kNone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(w2imu_fault(c.guide, c.aperture, kWavelength10GHz), c.fault)
        << c.guide << " " << c.aperture;
}

}  // namespace
