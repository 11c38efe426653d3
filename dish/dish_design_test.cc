// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/dish_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "antenna/antenna.h"
#include "console/test_support.h"
#include "console/console.h"
#include "console/units.h"
#include "dish/aperture_gain.h"
#include "dish/dish_report.h"
#include "dish/questions.h"

using kovris::c;
using kovris::crad;

namespace {

/// Entry D's questions answered in `d`, and the dish they give; its focus
/// lines follow the questions on the output, as in the entry.
Dish asked_dish(Dialogue& d) {
  const Dish dish = design_dish(ask_dish(d.con, c / 1e7));  // 10000 MHz
  if (dish.refusal == nullptr) write_dish_focus(d.out, dish);
  return dish;
}

TEST(DishInit, DepthGivesFocalLengthAndRatio) {
  reset_units();
  Dialogue d("600 n 75\n");
  const Dish dish = asked_dish(d);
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

TEST(DishInit, RatioLeavesTheDepthAtZeroAndPrintsNoRatioLine) {
  reset_units();
  Dialogue d("600 y 0.25\n");
  const Dish dish = asked_dish(d);
  EXPECT_EQ(dish.depth, 0);
  EXPECT_EQ(dish.focal_length, 150);
  EXPECT_FALSE(has(d.out.str(), "f/D ="));
  EXPECT_TRUE(has(d.out.str(), " \n Enter f/D ratio: \nFocal length = 150  mm.  \n"));
}

TEST(DishInit, RefusesSizesOfZeroOrLessAndAsksAgain) {
  reset_units();
  Dialogue d("0 -600 600 y 0 -1 0.5 \n");
  const Dish dish = asked_dish(d);
  EXPECT_EQ(dish.diameter, 600);
  EXPECT_EQ(dish.f_over_D, 0.5);
  EXPECT_EQ(dish.refusal, nullptr);
  const std::string err = d.err.str();
  EXPECT_TRUE(has(err, "The answer 0 is not accepted here: enter a number greater than 0."));
  EXPECT_TRUE(has(err, "The answer -600 is not accepted here"));
  EXPECT_TRUE(has(err, "The answer -1 is not accepted here"));
  EXPECT_EQ(d.out.str().find("\nDiameter of dish in  mm.  : "
                             "\nDiameter of dish in  mm.  : "
                             "\nDiameter of dish in  mm.  : "),
            0u);
}

TEST(DishInit, SizesBeyondADoubleEndTheEntry) {
  reset_units();
  // 1e200 squared is beyond a double: no focal length. 1e-200 squared over
  // 1.6e201 is below the smallest double, and so is 1e-300 times an f/D of
  // 1e-300: a focal length of 0 is no dish either.
  for (const char* answers :
       {"1e200 n 1e-200\n", "1e-200 n 1e200\n", "1e-300 y 1e-300\n"}) {
    Dialogue d(answers);
    const Dish dish = asked_dish(d);
    ASSERT_NE(dish.refusal, nullptr) << answers;
    EXPECT_FALSE(has(d.out.str(), "inf")) << answers;
    EXPECT_FALSE(has(d.out.str(), "Focal length")) << answers;
    EXPECT_TRUE(has(dish.refusal, "beyond the numbers the program can hold"))
        << answers;
  }
}

TEST(DishInit, InchesAreTypedAndShown) {
  switch_to_inches();
  Dialogue d("24 n 3\n");
  const Dish dish = asked_dish(d);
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
    std::ostringstream out;
    Dish dish;
    dish.f_over_D = wc.f_over_D;
    dish.focal_length = wc.focal_length;
    dish.feed = dish_feed(wc.f_over_D, wc.focal_length);
    write_dish_illumination(out, dish);
    EXPECT_TRUE(has(out.str(), wc.words)) << out.str();
    EXPECT_FALSE(has(out.str(), "nan")) << wc.f_over_D;
    EXPECT_FALSE(has(out.str(), "inf")) << wc.f_over_D;
    // The beamwidth's digit count is still set.
    EXPECT_EQ(out.precision(), 3) << wc.f_over_D;
  }
}

TEST(DishGain, WorkedExampleLeavesThreeDigits) {
  std::ostringstream out;
  const Dish dish = design_dish({c / 1e7, 600, 0.5, 0});
  write_dish_gain(out, dish);
  EXPECT_EQ(out.str(), "\nGain at 50% efficiency = 33 dBi \n");
  EXPECT_EQ(kDishEfficiency, 0.5);
  EXPECT_DOUBLE_EQ(circular_aperture(600), 3.1415927 * 300 * 300);
  // 10 log10(0.5 (pi 600 / 29.9792456)^2) = 10 log10(1976.65) = 32.959 dBi.
  EXPECT_NEAR(dish.gain_dbi, 32.9593, 0.0001);
  EXPECT_EQ(out.precision(), 3);
}

// Entry D's design against dishes worked by hand. For f/D 0.5 the rim of
// the 600 mm dish is 75 mm deep, 225 mm in front of the focus and 300 mm
// off the axis: 375 mm from it, at 2 atan(300 / 225) = 106.26 degrees
// across; 20 log10(375 / 300) = 1.938 dB; the feed's 3 dB beamwidth
// 106.26 sqrt(3 / 8.062) = 64.82 degrees. f/D 0.25 puts the focus in the
// rim's plane: 180 degrees, 20 log10(2) = 6.02 dB. The gain is
// 10 log10(0.5 (pi D / wavelength)^2).
struct DishCase {
  const char* name;
  DishInput in;
  double focal_length, f_over_D, angle_deg, space_attn, taper, gain;
};

TEST(DesignDish, WorkedDishes) {
  const double wl = c / 1e7;  // 10000 MHz
  const DishCase cases[] = {
      {"depth 75", {wl, 600, 0, 75}, 300, 0.5, 106.2602, 1.93820, 8.06180,
       32.9593},
      {"f/D 0.5", {wl, 600, 0.5, 0}, 300, 0.5, 106.2602, 1.93820, 8.06180,
       32.9593},
      {"f/D 0.25", {wl, 600, 0.25, 0}, 150, 0.25, 180.0000, 6.02060, 3.97940,
       32.9593},
      {"f/D 1", {wl, 540, 1, 0}, 540, 1, 56.1450, 0.52658, 9.47342,
       32.0442},
  };
  for (const DishCase& k : cases) {
    SCOPED_TRACE(k.name);
    const Dish dish = design_dish(k.in);
    EXPECT_EQ(dish.refusal, nullptr);
    EXPECT_EQ(dish.depth, k.in.depth);
    EXPECT_NEAR(dish.focal_length, k.focal_length, 1e-9);
    EXPECT_NEAR(dish.f_over_D, k.f_over_D, 1e-12);
    EXPECT_NEAR(feed_angle_deg(dish), k.angle_deg, 0.0001);
    EXPECT_NEAR(dish.feed.space_attn, k.space_attn, 0.00001);
    EXPECT_NEAR(dish.feed.desired_taper, k.taper, 0.00001);
    EXPECT_NEAR(dish.gain_dbi, k.gain, 0.0001);
    EXPECT_EQ(dish.feed.status, DishFeedStatus::kOk);
  }
  const Dish worked = design_dish(cases[0].in);
  EXPECT_NEAR(worked.feed.R_edge, 375.0, 1e-9);
  EXPECT_NEAR(worked.feed.BW3 * crad, 64.8209, 0.0001);
  EXPECT_NEAR(worked.feed.simple_horn_diameter, 66 / 64.8209, 0.0001);
}

TEST(DesignDish, SizesBeyondADoubleAreRefusedInTheEntrysWords) {
  const double wl = c / 1e7;
  for (const DishInput& in :
       {DishInput{wl, 1e200, 0, 1e-200}, DishInput{wl, 1e-300, 1e-300, 0},
        DishInput{wl, HUGE_VAL, 0.5, 0}}) {
    const Dish dish = design_dish(in);
    ASSERT_NE(dish.refusal, nullptr) << in.diameter;
    EXPECT_STREQ(dish.refusal,
                 "These sizes give a focal length beyond the numbers the "
                 "program can hold; no dish is computed.");
  }
  // A dish too large for its gain still has its geometry; the gain is said
  // in words.
  const Dish huge = design_dish({wl, 1e160, 0.5, 0});
  EXPECT_EQ(huge.refusal, nullptr);
  EXPECT_FALSE(std::isfinite(huge.gain_dbi));
  std::ostringstream out;
  write_dish_gain(out, huge);
  EXPECT_EQ(out.str(), std::string("\nGain at 50% efficiency = ") +
                           kDishGainTooLarge + " \n");
}

}  // namespace
