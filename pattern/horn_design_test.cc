// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/horn_design.h"

#include <cmath>

#include <gtest/gtest.h>

#include "pattern/test_designs.h"

namespace {

// Short names for the tables below.
constexpr auto pyramid = &pyramidal_design;
constexpr auto cone = &conical_design;

TEST(HornDesign, HornsThatAreHorns) {
  EXPECT_EQ(horn_design_fault(pyramid(10000, 22.86, 10.16, 78.81, 58.38, 37.47)), "");
  // One plane flared, the other with parallel walls.
  EXPECT_EQ(horn_design_fault(pyramid(10000, 22.86, 10.16, 22.86, 58.38, 37.47)), "");
  EXPECT_EQ(horn_design_fault(cone(10000, 20, 100, 150)), "");
}

TEST(HornDesign, RefusalsSayWhy) {
  struct Case { HornDesign d; const char* words; };
  const double nan = std::nan("");
  const Case cases[] = {
      {pyramid(0, 22.86, 10.16, 78, 58, 37), "frequency must be greater than 0"},
      {pyramid(-5, 22.86, 10.16, 78, 58, 37), "frequency must be greater than 0"},
      {pyramid(nan, 22.86, 10.16, 78, 58, 37), "frequency must be greater than 0"},
      {pyramid(2e7, 22.86, 10.16, 78, 58, 37), "frequency must be from"},
      {pyramid(10000, 0, 10.16, 78, 58, 37), "every length must be greater than 0"},
      {pyramid(10000, 22.86, -1, 78, 58, 37), "every length must be greater than 0"},
      {pyramid(10000, 22.86, 10.16, 78, 58, 0), "every length must be greater than 0"},
      {pyramid(10000, 22.86, 10.16, 78, 58, -3), "every length must be greater than 0"},
      {pyramid(6000, 22.86, 10.16, 78, 58, 37), "cut off at 6000 MHz"},
      {pyramid(10000, 22.86, 10.16, 20, 58, 37), "H-plane aperture is narrower"},
      {pyramid(10000, 22.86, 10.16, 78, 9, 37), "E-plane aperture is narrower"},
      {pyramid(10000, 22.86, 10.16, 22.86, 10.16, 37), "no wider than the waveguide in either plane"},
      {pyramid(10000, 22.86, 10.16, 40000, 58, 37), "more than 1000 wavelengths"},
      {pyramid(10000, 22.86, 10.16, 780, 580, 0.5), "phase error is more than 50"},
      {cone(10000, 17, 100, 150), "circular waveguide of 17 mm is cut off"},
      {cone(10000, 20, 20, 150), "no wider than the waveguide"},
      {cone(10000, 20, 15, 150), "narrower than the waveguide"},
      {cone(10000, 20, 7000, 15000), "more than 200 wavelengths"},
      {cone(10000, 20, 100, 0), "every length must be greater than 0"},
  };
  for (const Case& c : cases) {
    const std::string why = horn_design_fault(c.d);
    EXPECT_NE(why.find(c.words), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos);
  }
}

TEST(HornDesign, ApexDistanceAndWavelength) {
  // L A / (A - a): the 15 dB horn's H-plane, 37.47 * 78.81 / 55.95.
  EXPECT_NEAR(apex_distance(78.81, 22.86, 37.47), 52.779, 1e-3);
  EXPECT_TRUE(std::isinf(apex_distance(22.86, 22.86, 37.47)));
  EXPECT_DOUBLE_EQ(wavelength_mm(10000), 299792456.0 / 1e7);
}

}  // namespace
