// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "radiation/horn_design.h"

#include <cmath>

#include <gtest/gtest.h>

#include "radiation/test_designs.h"

namespace {

// Short names for the tables below.
constexpr auto pyramid = &pyramidal_design;
constexpr auto cone = &conical_design;

TEST(HornDesign, HornsThatAreHorns) {
  EXPECT_EQ(horn_design_fault(pyramid(10000, 22.86, 10.16, 78.81, 58.38, 37.47)), "");
  // One plane flared, the other with parallel walls.
  EXPECT_EQ(horn_design_fault(pyramid(10000, 22.86, 10.16, 22.86, 58.38, 37.47)), "");
  EXPECT_EQ(horn_design_fault(cone(10000, 20, 100, 150)), "");
  // Open waveguides: the aperture the guide itself, any length, 0 too; 23
  // inches typed as such is WR-2300's 584.2 mm.
  EXPECT_EQ(horn_design_fault(pyramid(10000, 22.86, 10.16, 22.86, 10.16, 37)), "");
  EXPECT_EQ(horn_design_fault(pyramid(10000, 22.86, 10.16, 22.86, 10.16, 0)), "");
  EXPECT_EQ(horn_design_fault(pyramid(10000, 584.2, 292.1, 23 * 25.4, 11.5 * 25.4, 0)), "");
  EXPECT_EQ(horn_design_fault(cone(10000, 20, 20, 150)), "");
  EXPECT_EQ(horn_design_fault(cone(10000, 23, 23, 0)), "");
  EXPECT_TRUE(open_waveguide(cone(10000, 23, 23, 0)));
  EXPECT_FALSE(open_waveguide(pyramid(10000, 22.86, 10.16, 22.86, 58.38, 37)));
}

TEST(HornDesign, HigherModesAndMouthsUnderAWavelength) {
  // WR-90 carries TE10 alone from 6557 to 13114 MHz (TE20 cuts off where
  // the wavelength is a = 22.86 mm; TE01 at 2b = 20.32 mm, 14754 MHz).
  EXPECT_EQ(higher_mode(pyramid(10000, 22.86, 10.16, 78, 58, 37)), "");
  EXPECT_EQ(higher_mode(pyramid(14000, 22.86, 10.16, 78, 58, 37)), "TE20 from 13114 MHz");
  // WR-2300 (584.2 by 292.1 mm) at 10 GHz: TE20 and TE01 both from 513.17 MHz.
  EXPECT_EQ(higher_mode(pyramid(10000, 584.2, 292.1, 600, 300, 100)), "TE20 from 513.17 MHz");
  // A guide squarer than 2:1 meets TE01 first: 22.86 by 15 mm, c / 30 mm.
  EXPECT_EQ(higher_mode(pyramid(10000, 22.86, 15, 78, 58, 37)), "TE01 from 9993.1 MHz");
  // Circular: TE11 alone below TM01, whose cut-off wavelength is pi D /
  // 2.40483; 23 mm: 9977.6 MHz; 20 mm: 11474 MHz.
  EXPECT_EQ(higher_mode(cone(10000, 20, 100, 150)), "");
  EXPECT_EQ(higher_mode(cone(10000, 23, 100, 150)), "TM01 from 9977.6 MHz");
  // 29.98 mm is a wavelength at 10 GHz.
  EXPECT_TRUE(mouth_under_a_wavelength(pyramid(10000, 22.86, 10.16, 25.69, 40, 10)));
  EXPECT_TRUE(mouth_under_a_wavelength(pyramid(10000, 22.86, 10.16, 40, 25, 10)));
  EXPECT_FALSE(mouth_under_a_wavelength(pyramid(10000, 22.86, 10.16, 78.81, 58.38, 37.47)));
  EXPECT_TRUE(mouth_under_a_wavelength(cone(10000, 23, 23, 0)));
  EXPECT_FALSE(mouth_under_a_wavelength(cone(10000, 20, 30, 10)));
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
      {pyramid(10000, 22.86, 10.16, 78, 58, 0), "axial length must be greater than 0 (0 only for an open waveguide"},
      {pyramid(10000, 22.86, 10.16, 78, 58, -3), "axial length must be greater than 0"},
      {pyramid(6000, 22.86, 10.16, 78, 58, 37), "cut off at 6000 MHz"},
      {pyramid(10000, 22.86, 10.16, 20, 58, 37), "H-plane aperture is narrower"},
      {pyramid(10000, 22.86, 10.16, 78, 9, 37), "E-plane aperture is narrower"},
      {pyramid(10000, 10, 5, 78, 58, 37), "a waveguide 10 mm wide is cut off at 10000 MHz (its broad side must exceed 14.99 mm)"},
      {pyramid(10000, 22.86, 10.16, 40000, 58, 37), "more than 1000 wavelengths"},
      {pyramid(10000, 22.86, 10.16, 780, 580, 0.5), "phase error is more than 50"},
      {cone(10000, 17, 100, 150), "circular waveguide of 17 mm is cut off"},
      {cone(10000, 15, 100, 150), "a circular waveguide of 15 mm is cut off at 10000 MHz (its diameter must exceed 17.57 mm)"},
      {cone(10000, 20, 15, 150), "narrower than the waveguide"},
      {cone(10000, 20, 7000, 15000), "more than 200 wavelengths"},
      {cone(10000, 20, 100, 0), "axial length must be greater than 0"},
  };
  for (const Case& c : cases) {
    const std::string why = horn_design_fault(c.d);
    EXPECT_NE(why.find(c.words), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos);
    EXPECT_EQ(why.find("e+"), std::string::npos) << why;
  }
  // In plain decimals, never "1e+07 MHz"; with the user's inches.
  EXPECT_EQ(horn_design_fault(pyramid(2e7, 22.86, 10.16, 78, 58, 37)),
            "the frequency must be from 0.001 to 10000000 MHz");
  EXPECT_EQ(horn_design_fault(pyramid(10000, 12.7, 5, 78, 58, 37), TypedUnit::inches),
            "a waveguide 0.5 inches wide is cut off at 10000 MHz (its broad side "
            "must exceed 0.5901 inches)");
  EXPECT_EQ(horn_design_fault(cone(10000, 12.7, 100, 150), TypedUnit::inches),
            "a circular waveguide of 0.5 inches is cut off at 10000 MHz (its "
            "diameter must exceed 0.6917 inches)");
}

TEST(HornDesign, ApexDistanceAndWavelength) {
  // L A / (A - a): the 15 dB horn's H-plane, 37.47 * 78.81 / 55.95.
  EXPECT_NEAR(apex_distance(78.81, 22.86, 37.47), 52.779, 1e-3);
  EXPECT_TRUE(std::isinf(apex_distance(22.86, 22.86, 37.47)));
  EXPECT_TRUE(std::isinf(apex_distance(22.86, 22.86, 0)));
  EXPECT_DOUBLE_EQ(wavelength_mm(10000), 299792456.0 / 1e7);
}

}  // namespace
