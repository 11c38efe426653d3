// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/dish.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/test_support.h"
#include "console/console.h"
#include "console/units.h"

using kovris::c;

namespace {

// The n leads to the depth question, and f/D follows as 300 / 600. The whole output is compared,
// so a changed prompt, space or digit count fails here. The 4 digits left on the stream are those
// of the focal length line.
TEST(DishInit, DepthGivesFocalLengthAndRatio) {
  // The unit is shared state that outlasts a test, so each test that asks for lengths sets it
  // first.
  reset_units();
  Dialogue d("600 n 75\n");
  Dish dish;
  dish.d_init(d.con);
  EXPECT_EQ(dish.diameter, 600);
  EXPECT_EQ(dish.depth, 75);
  EXPECT_EQ(dish.focal_length, 300);  // 600^2 / (75 * 16)
  EXPECT_EQ(dish.f_over_D, 0.5);
  EXPECT_EQ(d.out.str(),
            "\nDiameter of dish in  mm.  : "
            "\nDo you know the f/D ratio [Yes or No]?  "
            " \n Enter Depth of dish in  mm.  : "
            "\n\n     f/D = 0.5\n"
            "\nFocal length = 300  mm.  \n");
  EXPECT_EQ(d.out.precision(), 4);
}

// The focal length is 0.25 * 600 = 150. The report prints its f/D line for a depth other than 0,
// so a depth worked out from the ratio would bring that line back.
TEST(DishInit, RatioLeavesTheDepthAtZeroAndPrintsNoRatioLine) {
  reset_units();
  Dialogue d("600 y 0.25\n");
  Dish dish;
  dish.d_init(d.con);
  EXPECT_EQ(dish.depth, 0);
  EXPECT_EQ(dish.focal_length, 150);
  EXPECT_FALSE(has(d.out.str(), "f/D ="));
  EXPECT_TRUE(has(d.out.str(), " \n Enter f/D ratio: \nFocal length = 150  mm.  \n"));
}

// Each refused answer costs one more prompt: 0 and -600 are turned down before 600, then 0 and -1
// before 0.5. bad stays 0, because asking again does not end the entry.
TEST(DishInit, RefusesSizesOfZeroOrLessAndAsksAgain) {
  reset_units();
  Dialogue d("0 -600 600 y 0 -1 0.5 \n");
  Dish dish;
  dish.d_init(d.con);
  EXPECT_EQ(dish.diameter, 600);
  EXPECT_EQ(dish.f_over_D, 0.5);
  EXPECT_EQ(dish.bad, 0);
  const std::string err = d.err.str();
  EXPECT_TRUE(has(err, "The answer 0 is not accepted here: enter a number greater than 0."));
  EXPECT_TRUE(has(err, "The answer -600 is not accepted here"));
  EXPECT_TRUE(has(err, "The answer -1 is not accepted here"));
  // Position 0 means that the three prompts open the output with nothing between them; the
  // refusals go to the error stream.
  EXPECT_EQ(d.out.str().find("\nDiameter of dish in  mm.  : "
                             "\nDiameter of dish in  mm.  : "
                             "\nDiameter of dish in  mm.  : "),
            0u);
}

// The answers are all greater than 0 and pass the prompts, so it is the computed focal length that
// ends the entry, with bad at 4 and no figure printed.
TEST(DishInit, SizesBeyondADoubleEndTheEntry) {
  reset_units();
  // 1e200 squared is beyond a double: no focal length. 1e-200 squared over
  // 1.6e201 is below the smallest double, and so is 1e-300 times an f/D of
  // 1e-300: a focal length of 0 is no dish either.
  for (const char* answers :
       {"1e200 n 1e-200\n", "1e-200 n 1e200\n", "1e-300 y 1e-300\n"}) {
    Dialogue d(answers);
    Dish dish;
    dish.d_init(d.con);
    EXPECT_EQ(dish.bad, 4) << answers;
    EXPECT_FALSE(has(d.out.str(), "inf")) << answers;
    EXPECT_FALSE(has(d.out.str(), "Focal length")) << answers;
    EXPECT_TRUE(has(d.err.str(), "beyond the numbers the program can hold"))
        << answers;
  }
}

// 24 inches are 609.6 mm and 3 inches 76.2 mm; 24^2 / (16 * 3) = 12 inches, or 304.8 mm.
TEST(DishInit, InchesAreTypedAndShown) {
  switch_to_inches();
  Dialogue d("24 n 3\n");
  Dish dish;
  dish.d_init(d.con);
  // Set back before the checks, so that inches do not leak into the next test; the output is
  // already collected.
  reset_units();
  EXPECT_NEAR(dish.diameter, 609.6, 1e-4);
  EXPECT_NEAR(dish.depth, 76.2, 1e-4);
  EXPECT_NEAR(dish.focal_length, 304.8, 1e-4);
  EXPECT_TRUE(has(d.out.str(), "\nDiameter of dish in  inches : "));
  EXPECT_TRUE(has(d.out.str(), "\nFocal length = 12  inches \n"));
}

struct WordsCase {
  double f_over_D;
  double focal_length;
  const char* words;  // on the output, where the number would stand
};

// The first row is a 600 mm dish (90 / 0.15), 250 mm deep: its rim lies 340 mm from the focus
// against 90 mm for the vertex. That ratio is about 11.5 dB, more than the 10 dB wanted at the
// edge.
TEST(DishIllumination, ValuesWithoutARealNumberAreSaidInWords) {
  const WordsCase cases[] = {
      {0.15, 90,
       "\n\nA simple feed horn would have a diameter of no real value (the "
       "space attenuation to the rim is already 10 dB or more, so the feed's "
       "own taper would have to be zero or negative)\n   for a 3 dB beamwidth "
       "of no real value\n"},
      {1e-12, 6e-10,
       "\n  Space attenuation = too large to compute (the rim is too far from "
       "the focus for the numbers the program can hold)\n  Desired taper = no "
       "value for 10 dB edge illumination\n\nA simple feed horn would have a "
       "diameter of no value\n   for a 3 dB beamwidth of no value\n"},
      // f/D 1e308 of a 1e-300 mm dish.
      {1e308, 1e8,
       "\n\nA simple feed horn would have a diameter of too large to compute "
       "(the dish is so flat that its beamwidth is zero)\n   for a 3 dB "
       "beamwidth of 0 degrees\n"},
  };
  for (const WordsCase& wc : cases) {
    Dialogue d("");
    Dish dish;
    dish.f_over_D = wc.f_over_D;
    dish.focal_length = wc.focal_length;
    dish.illumination(d.con);
    EXPECT_TRUE(has(d.out.str(), wc.words)) << d.out.str();
    EXPECT_EQ(d.err.str(), "") << wc.f_over_D;
    EXPECT_FALSE(has(d.out.str(), "nan")) << wc.f_over_D;
    EXPECT_FALSE(has(d.out.str(), "inf")) << wc.f_over_D;
    // The beamwidth's digit count is still set.
    EXPECT_EQ(d.out.precision(), 3) << wc.f_over_D;
  }
}

TEST(DishGain, WorkedExampleLeavesThreeDigits) {
  Dialogue d("");
  Dish dish;
  dish.diameter = 600;
  dish.wavelength = c / 1e7;
  dish.calc_gain(d.con);
  EXPECT_EQ(d.out.str(), "\nGain at 50% efficiency = 33 dBi \n");
  EXPECT_EQ(dish.efficiency, 0.5);
  // EXPECT_DOUBLE_EQ allows a few units in the last place, so a pi with more digits than 3.1415927
  // would fail.
  EXPECT_DOUBLE_EQ(dish.aperture, 3.1415927 * 300 * 300);
  EXPECT_EQ(d.out.precision(), 3);
}

}  // namespace
