// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/dish_gain.h"

#include <cmath>

#include <gtest/gtest.h>

#include "drawing/measure.h"
#include "feed/dish_feed.h"
#include "feed/feed_efficiency.h"
#include "feed/phase_centre.h"
#include "radiation/test_designs.h"
#include "radiation/test_patterns.h"

namespace {

constexpr double kLambda = 299792456.0 / 10000 / 1000.0;  // 10 GHz, mm

TEST(DishGain, GainOfTheApertureTimesItsEfficiency) {
  // 600 mm at 10 GHz: (pi D / lambda)^2 = 3952.6, 35.969 dBi; at 0.5, 32.959.
  EXPECT_NEAR(dish_gain_dbi(1, 600, kLambda), 35.9688, 1e-3);
  EXPECT_NEAR(dish_gain_dbi(0.5, 600, kLambda), 32.9585, 1e-3);
}

TEST(DishGain, AUniformlyLitApertureHasTheAiryBeam) {
  // A feed whose field is sec^2(theta/2) lights the aperture uniformly; its
  // beam is 2 J1(x)/x, x = pi D sin(psi) / lambda, at -3 dB where x =
  // 1.61634: a full width of 2 asin(1.61634 lambda / (pi D)).
  const SampledPattern p = sampled(
      kLambda, 1440, [](double t) { return 1 / std::pow(std::cos(t / 2), 2); },
      [](double t) { return 1 / std::pow(std::cos(t / 2), 2); });
  for (double d : {300.0, 600.0, 3000.0}) {
    const double airy = 2 * std::asin(1.616340 * kLambda / (kPi * d)) * 180 / kPi;
    EXPECT_NEAR(dish_beamwidth_deg(p, rim_angle(0.4), 0, d), airy, 2e-4 * airy) << d;
  }
}

}  // namespace
