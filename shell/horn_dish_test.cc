// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The dish's own far field (feed/dish_pattern.h) lit by an aperture-method
// horn: above both rooms, as the commands that join them.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/measure.h"
#include "feed/dish_feed.h"
#include "feed/dish_gain.h"
#include "feed/dish_pattern.h"
#include "feed/feed_efficiency.h"
#include "feed/phase_centre.h"
#include "pattern/far_field.h"
#include "radiation/test_designs.h"

namespace {

constexpr double kLambda = 299792456.0 / 10000 / 1000.0;  // 10 GHz, mm

double deg(double rad) { return rad * 180 / kPi; }

TEST(DishPattern, TheFifteenDecibelHornOnA600MillimetreDish) {
  // The figures the dish gain test holds to a short python3 script: 34.241
  // dBi, and from a direct 2-D integral of the whole reflected aperture
  // field (200 radii by 64 angles) -3 dB widths of 3.355 deg in the dish's
  // E-plane and 3.572 deg in its H-plane.
  const FarField f(horn15());
  const double rim = rim_angle(0.5);
  const SampledPattern p = sample_far_field(f, rim);
  const double mean = phase_centres(p, rim).mean_mm();
  const DishPattern dp = dish_pattern(DishField(p, rim, mean, 600));
  const double printed =
      dish_gain_dbi(feed_efficiency(p, rim, mean).aperture, 600, kLambda);
  EXPECT_NEAR(dp.peak_dbi, printed, 0.01);
  EXPECT_NEAR(dp.peak_dbi, 34.241, 0.005);
  ASSERT_TRUE(dp.e.beamwidth_deg && dp.h.beamwidth_deg);
  EXPECT_NEAR(*dp.e.beamwidth_deg, 3.355, 0.01);
  EXPECT_NEAR(*dp.h.beamwidth_deg, 3.572, 0.01);
  // A tapered aperture's first null lies beyond the uniform one's 69.9
  // lambda / D and its sidelobe below -17.6 dB; the E-plane, more evenly
  // lit, has the higher sidelobe.
  ASSERT_TRUE(dp.e.sidelobe_db && dp.h.sidelobe_db);
  const double uniform_null = deg(3.8317 * kLambda / (kPi * 600));
  EXPECT_GT(*dp.e.null_deg, uniform_null);
  EXPECT_GT(*dp.h.null_deg, *dp.e.null_deg);
  EXPECT_LT(*dp.e.sidelobe_db, -17.57);
  EXPECT_GT(*dp.e.sidelobe_db, *dp.h.sidelobe_db);
  // The level relative to the axis and the gain agree.
  const double psi = *dp.e.null_deg * kPi / 180 / 2;
  DishField field(p, rim, mean, 600);
  EXPECT_NEAR(field.gain_dbi(Plane::e, psi),
              dp.peak_dbi + 20 * std::log10(field.relative(Plane::e, psi)), 1e-9);
}

}  // namespace
