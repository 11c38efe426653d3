// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/dish_feed.h"

#include <cmath>

#include <gtest/gtest.h>

#include "drawing/measure.h"
#include "radiation/test_designs.h"

namespace {

/// A cos^2 power feed (amplitude cos theta, nothing behind it).
PlaneAmplitudes cos_feed(double t) {
  const double a = t < kPi / 2 ? std::cos(t) : 0.0;
  return {a, a};
}

TEST(DishFeed, CosineSquaredFeedMatchesItsClosedForm) {
  // Balanis eq. 15-30 for n = 2:
  //   eta = 24 (sin^2(t0/2) + ln cos(t0/2))^2 cot^2(t0/2)
  for (double deg : {20.0, 45.0, 53.13, 66.0, 80.0, 89.0}) {
    const double t0 = deg * kPi / 180;
    const double s2 = std::sin(t0 / 2) * std::sin(t0 / 2);
    const double inner = s2 + std::log(std::cos(t0 / 2));
    const double cot = 1 / std::tan(t0 / 2);
    const double closed = 24 * inner * inner * cot * cot;
    EXPECT_NEAR(aperture_efficiency(cos_feed, t0, 1), closed, 1e-5) << deg;
  }
  // Its best, about 0.83 near 66 degrees (Balanis fig. 15.21).
  EXPECT_NEAR(aperture_efficiency(cos_feed, 66 * kPi / 180, 1), 0.83, 0.005);
}

TEST(DishFeed, RimAngleAndSpaceAttenuation) {
  // f/D 0.5: 2 atan(1/2) = 53.130 degrees; (1 + 0.6)/2 = 0.8, -1.938 dB.
  EXPECT_NEAR(rim_angle(0.5) * 180 / kPi, 53.1301, 1e-4);
  EXPECT_NEAR(space_attenuation_db(rim_angle(0.5)), -1.9382, 1e-4);
  // f/D 0.25: the focus in the aperture plane, 90 degrees, -6.02 dB.
  EXPECT_NEAR(rim_angle(0.25) * 180 / kPi, 90, 1e-9);
  EXPECT_NEAR(space_attenuation_db(kPi / 2), -6.0206, 1e-4);
}

}  // namespace
