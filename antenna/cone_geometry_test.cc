// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/cone_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "antenna/antenna.h"
#include "antenna/cone_phase_loss.h"
#include "console/console.h"
#include "console/test_support.h"

using kovris::crad;

namespace {

// Checks the conical horn formulas against worked numbers and closed forms at 10000 MHz. The main
// example runs the whole chain: flare from length, phase error from flare, then the loss Lc taken
// from the uniform gain. Angles are in radians, so degrees are divided by crad going in.
const double kWavelength10GHz = 299792456.0 / 1e7;  // mm

// 10000 MHz, waveguide 20 mm, aperture 100 mm, axial length 150 mm.
TEST(ConeGeometry, WorkedExampleWithAxialLength) {
  // atan(0.5 * (100 - 20) / 150) = atan(0.2667), about 14.9 degrees.
  const double flare = flare_from_length(100, 20, 150);
  EXPECT_EQ(g3(flare * crad), "14.9");
  EXPECT_EQ(g3(simple_gain_dBi(100, kWavelength10GHz)), "17.6");
  const double s = cone_phase_error(100, flare, kWavelength10GHz);
  EXPECT_NEAR(s, 0.21, 0.005);
  EXPECT_NEAR(Lc(s), 1.43, 0.005);
  const double corrected = uniform_gain_dBi(100, kWavelength10GHz) - Lc(s);
  // About 20.41 - 1.43 = 18.97 dBi: below 19, yet printed as 19 at three digits.
  EXPECT_LT(corrected, 19.0);
  EXPECT_EQ(g3(corrected), "19");
}

TEST(ConeGeometry, WorkedExampleWithFlareAngle) {
  // 40 / tan(15 degrees) is about 149.3 mm.
  EXPECT_EQ(g3(length_from_flare(100, 20, 15 / crad)), "149");
}

TEST(ConeGeometry, StraightTubeHasNoFlareAndNoPhaseError) {
  EXPECT_EQ(flare_from_length(20, 20, 150), 0.0);
  EXPECT_EQ(length_from_flare(20, 20, 15 / crad), 0.0);
  EXPECT_EQ(cone_phase_error(20, 0.0, kWavelength10GHz), 0.0);
  EXPECT_FALSE(std::isfinite(length_from_flare(100, 20, 0.0)));
}

TEST(ConeGeometry, PhaseErrorIsDSineOverFourWavelengths) {
  // s = D^2 / (8 lambda l) with l = D / (2 sin theta).
  for (double deg : {1.0, 15.0, 48.4, 89.0}) {
    const double theta = deg / crad;
    EXPECT_NEAR(cone_phase_error(100, theta, kWavelength10GHz),
                100 * std::sin(theta) / (4 * kWavelength10GHz), 1e-12)
        << deg;
  }
}

TEST(ConeGeometry, WideLargeHornExceedsTheLossModel) {
  // D sin(theta) above 4 wavelengths puts s above 1.
  const double theta = 30 / crad;
  // The phase error is D sin(theta) / (4 wavelengths), so this diameter gives 4.01 / 4 = 1.0025.
  const double D = 4.01 * kWavelength10GHz / std::sin(theta);
  EXPECT_GT(cone_phase_error(D, theta, kWavelength10GHz), 1.0);
}

}  // namespace
