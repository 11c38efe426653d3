// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/dish_gain.h"

#include <cmath>

#include <gtest/gtest.h>

#include "drawing/measure.h"
#include "pattern/dish_feed.h"
#include "pattern/far_field.h"
#include "pattern/feed_efficiency.h"
#include "pattern/phase_centre.h"
#include "pattern/test_designs.h"
#include "pattern/test_patterns.h"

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

TEST(DishGain, TheFifteenDecibelHornOnA600MillimetreDish) {
  // Worked once by a short python3 script: the aperture efficiency of the
  // feed-efficiency test (0.6717) gives 34.241 dBi; the far field of the
  // aperture lit by CO / r, summed as a J0 transform over 300 radii of the
  // independently integrated pattern, falls to -3 dB at 3.459 deg.
  const FarField f(horn15());
  const double rim = rim_angle(0.5);
  const SampledPattern p = sample_far_field(f, rim);
  const double mean = phase_centres(p, rim).mean_mm();
  EXPECT_NEAR(dish_gain_dbi(feed_efficiency(p, rim, mean).aperture, 600, kLambda),
              34.241, 0.003);
  const double bw = dish_beamwidth_deg(p, rim, mean, 600);
  EXPECT_NEAR(bw, 3.459, 0.005);
  // A direct 2-D integral of the whole reflected aperture field (the same
  // script, 200 radii by 64 angles) gives 3.355 deg in the dish's E-plane
  // and 3.572 deg in its H-plane: the figure is their mean within 0.01 deg.
  EXPECT_NEAR(bw, (3.355 + 3.572) / 2, 0.01);
}

}  // namespace
