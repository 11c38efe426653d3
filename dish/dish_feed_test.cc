// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/dish_feed.h"

#include <gtest/gtest.h>

#include <sstream>

#include "antenna/antenna.h"
#include "console/test_support.h"

using kovris::crad;

namespace {

struct FeedCase {
  double f_over_D;
  const char* feed_deg;  // 3 digits
  const char* space;     // 2 digits
  const char* taper;     // 2 digits
  const char* horn;      // 2 digits, "" when not checked
  const char* bw_deg;    // 3 digits, "" when not checked
};

TEST(DishFeed, WorkedExamples) {
  const FeedCase cases[] = {
      {0.5, "106", "1.9", "8.1", "1", "64.8"},  // 600 mm, depth 75
      {0.25, "180", "6", "4", "", ""},          // focus in the rim's plane
      {1.0, "56.1", "0.53", "9.5", "", ""},
  };
  for (const FeedCase& fc : cases) {
    const DishFeed f = dish_feed(fc.f_over_D, fc.f_over_D * 600);
    EXPECT_EQ(f.status, DishFeedStatus::kOk) << fc.f_over_D;
    EXPECT_EQ(g(f.feedangle * crad, 3), fc.feed_deg) << fc.f_over_D;
    EXPECT_EQ(g(f.space_attn, 2), fc.space) << fc.f_over_D;
    EXPECT_EQ(g(f.desired_taper, 2), fc.taper) << fc.f_over_D;
    if (*fc.horn) {
      EXPECT_EQ(g(f.simple_horn_diameter, 2), fc.horn);
      EXPECT_EQ(g(f.BW3 * crad, 3), fc.bw_deg);
    }
  }
}

TEST(DishFeed, HornDiameterIsSixtySixOverTheBeamwidth) {
  // 66 / BW3 in wavelengths, BW3 = feed angle x sqrt(3 / taper) in degrees,
  // worked by hand: 64.821 and 31.595 degrees.
  struct Case {
    double f_over_D, bw_deg, horn;
  };
  for (const Case& c : {Case{0.5, 64.8209, 1.01819}, Case{1.0, 31.5950, 2.08894}}) {
    const DishFeed f = dish_feed(c.f_over_D, 300);
    EXPECT_NEAR(f.BW3 * crad, c.bw_deg, 1e-3) << c.f_over_D;
    EXPECT_NEAR(f.simple_horn_diameter, c.horn, 1e-4) << c.f_over_D;
  }
}

TEST(DishFeed, RimDistanceFollowsTheParabola) {
  // f/D 0.5: the rim is seen at 53.13 degrees off axis, r = 2f / (1 + cos).
  const DishFeed f = dish_feed(0.5, 300);
  EXPECT_NEAR(f.R_edge, 375, 1e-6);
}

TEST(DishFeed, NoPositiveTaperBelowAboutPointSeventeen) {
  EXPECT_EQ(dish_feed(0.171, 102.6).status, DishFeedStatus::kOk);
  const DishFeed deep = dish_feed(0.17, 102);
  EXPECT_EQ(deep.status, DishFeedStatus::kNoTaper);
  EXPECT_LE(deep.desired_taper, 0);
  EXPECT_EQ(deep.BW3, 0);
  EXPECT_EQ(deep.simple_horn_diameter, 0);
  // The feed angle lies past 180 degrees for a focus inside the dish.
  EXPECT_GT(deep.feedangle * crad, 180);
}

TEST(DishFeed, ExtremeRatiosAreFlaggedNotComputed) {
  const DishFeed tiny = dish_feed(1e-12, 6e-10);
  EXPECT_EQ(tiny.status, DishFeedStatus::kRimUnbounded);
  EXPECT_NEAR(tiny.feedangle * crad, 360, 1e-5);
  // f/D 1e308 of a 1e-300 mm dish: the rim seen at 0 degrees.
  EXPECT_EQ(dish_feed(1e308, 1e8).status, DishFeedStatus::kHornUnbounded);
  // A focal length near the top of a double: the rim distance overflows.
  EXPECT_EQ(dish_feed(1, 1.5e308).status, DishFeedStatus::kRimUnbounded);
  // Small but computable: a real, very large space attenuation.
  const DishFeed small = dish_feed(1e-6, 6e-4);
  EXPECT_EQ(small.status, DishFeedStatus::kNoTaper);
  EXPECT_GT(small.space_attn, 100);
}

}  // namespace
