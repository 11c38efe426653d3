// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/feed_efficiency.h"

#include <cmath>

#include <gtest/gtest.h>

#include "drawing/measure.h"
#include "feed/dish_feed.h"
#include "feed/phase_centre.h"
#include "feed/test_efficiency.h"
#include "radiation/test_patterns.h"

namespace {

constexpr double kLambda = 299792456.0 / 10000 / 1000.0;  // 10 GHz, mm
using cplx = std::complex<double>;

TEST(FeedEfficiency, CosinePowerFeedsMatchTheirClosedForms) {
  // Power patterns cos^n theta in front, nothing behind (Balanis, Antenna
  // Theory, eq. 15-51): with t = t0/2,
  //   n = 2: 24 (sin^2 t + ln cos t)^2 cot^2 t
  //   n = 4: 40 (sin^4 t + ln cos t)^2 cot^2 t
  // spillover 1 - cos^(n+1) t0; no phase error and no cross-polar field.
  for (int n : {2, 4}) {
    const SampledPattern p = sampled(
        kLambda, 1440, [&](double t) { return cos_power(n / 2.0, t); },
        [&](double t) { return cos_power(n / 2.0, t); });
    for (double deg : {20.0, 45.0, 53.13, 66.0, 80.0}) {
      const double t0 = deg * kPi / 180, t = t0 / 2;
      const double inner = std::pow(std::sin(t), n) + std::log(std::cos(t));
      const double cot2 = 1 / std::pow(std::tan(t), 2);
      const double closed = (n == 2 ? 24 : 40) * inner * inner * cot2;
      const FeedEfficiency e = feed_efficiency(p, t0, 0);
      EXPECT_NEAR(e.aperture, closed, 1e-4) << n << " " << deg;
      EXPECT_NEAR(e.spillover, 1 - std::pow(std::cos(t0), n + 1), 1e-4) << n << " " << deg;
      EXPECT_NEAR(e.illumination, closed / (1 - std::pow(std::cos(t0), n + 1)), 1e-4);
      EXPECT_NEAR(e.phase, 1, 1e-12);
      EXPECT_NEAR(e.polarisation, 1, 1e-12);
    }
  }
}

TEST(FeedEfficiency, APointSourceAtTheFocusHasNoPhaseLoss) {
  // The same cos^2 feed's phase centre 40 mm behind the mouth: with that
  // point at the focus nothing is lost to phase; with the mouth there, a
  // good deal is.
  const double d = 40;
  const SampledPattern p = sampled(
      kLambda, 1440, [&](double t) { return cos_power(1, t) * behind(d, kLambda, t); },
      [&](double t) { return cos_power(1, t) * behind(d, kLambda, t); });
  const double rim = rim_angle(0.4);
  EXPECT_NEAR(feed_efficiency(p, rim, d).phase, 1, 1e-12);
  EXPECT_LT(feed_efficiency(p, rim, 0).phase, 0.5);
  EXPECT_NEAR(feed_efficiency(p, rim, d).aperture,
              feed_efficiency(sampled(kLambda, 1440,
                                      [](double t) { return cos_power(1, t); },
                                      [](double t) { return cos_power(1, t); }),
                              rim, 0)
                  .aperture,
              1e-6);
}

TEST(FeedEfficiency, TheFactorsOfAnUnevenFeedMultiplyToTheDirectApertureIntegral) {
  // An E-plane pattern unlike the H-plane's (cross-polar field) with a
  // phase error of its own (the horns' case is in shell/horn_feed_test.cc).
  const SampledPattern odd = sampled(
      kLambda, 1440,
      [&](double t) { return cos_power(0.5, t) * behind(12, kLambda, t); },
      [&](double t) { return cos_power(2, t) * behind(-5, kLambda, t); });
  for (double deg : {40.0, 70.0}) {
    const FeedEfficiency o = feed_efficiency(odd, deg * kPi / 180, 3);
    EXPECT_LT(o.polarisation, 0.99);
    EXPECT_LT(o.phase, 0.999);
    EXPECT_NEAR(o.aperture, direct_aperture_efficiency(odd, deg * kPi / 180, 3), 3e-4)
        << deg;
  }
}

}  // namespace
