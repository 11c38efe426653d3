// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/shown_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "console/units.h"

namespace {

TEST(ShownLength, MillimetresAsTheyWereAndInchesOfExactly254) {
  // Inch figures by hand: 33.1795 / 25.4 = 1.306279..., 78.81 / 25.4 =
  // 3.102755..., 0.7495 / 25.4 = 0.0295078..., 12700 / 25.4 = 500.
  struct Case {
    double mm;
    int digits;
    const char* fixed_mm;
    const char* fixed_in;
    const char* significant_mm;
    const char* significant_in;
  };
  const Case cases[] = {
      {33.1795, 2, "33.18 mm", "1.3063 inches", "33 mm", "1.31 inches"},
      {78.81, 4, "78.8100 mm", "3.102756 inches", "78.81 mm", "3.1028 inches"},
      {22.86, 4, "22.8600 mm", "0.900000 inches", "22.86 mm", "0.9 inches"},
      {0.7495, 4, "0.7495 mm", "0.029508 inches", "0.7495 mm", "0.029508 inches"},
      {12700, 2, "12700.00 mm", "500.0000 inches", "13000 mm", "500 inches"},
      {-12.7, 2, "-12.70 mm", "-0.5000 inches", "-13 mm", "-0.5 inches"},
      // Nothing that rounds to zero keeps a minus.
      {-0.001, 2, "0.00 mm", "0.0000 inches", "-0.001 mm", "-0.0000394 inches"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixed_length_text(c.mm, c.digits, false), c.fixed_mm) << c.mm;
    EXPECT_EQ(fixed_length_text(c.mm, c.digits, true), c.fixed_in) << c.mm;
    EXPECT_EQ(significant_length_text(c.mm, c.digits, false), c.significant_mm) << c.mm;
    EXPECT_EQ(significant_length_text(c.mm, c.digits, true), c.significant_in) << c.mm;
  }
  EXPECT_EQ(kMmPerInch, 25.4);
  EXPECT_NE(static_cast<double>(kMmPerInchFloat), kMmPerInch);
  EXPECT_EQ(kMmPerInchFloat, 25.4f);
}

/// The number at the start of `text`.
double number_of(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(ShownLength, TheInchFigureIsNeverCoarserThanTheMillimetreFigure) {
  // Over lengths from 0.01 mm to 10 m, 50 to a decade: the inch figure read
  // back and times 25.4 lies within a quarter of the mm figure's last place
  // of the length (the mm figure itself within half of it).
  for (int k = -100; k <= 200; ++k) {
    const double mm = std::pow(10.0, k / 50.0) * 1.000123;
    for (int digits : {2, 4}) {
      const double fixed_place = std::pow(10.0, -digits);
      EXPECT_LE(std::fabs(number_of(fixed_length_text(mm, digits, true)) * 25.4 - mm),
                0.26 * fixed_place / 2)
          << mm << " at " << digits;
      const double sig_place = std::pow(10.0, std::floor(std::log10(mm)) - (digits - 1));
      EXPECT_LE(std::fabs(number_of(significant_length_text(mm, digits, true)) * 25.4 - mm),
                0.26 * sig_place / 2)
          << mm << " at " << digits;
    }
  }
}

}  // namespace
