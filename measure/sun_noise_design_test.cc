// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/sun_noise_design.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr double kLambda1296 = 299792458.0 / 1296e6 * 1000;  // mm

TEST(SunNoise, ThePublishedCaseBothWays) {
  // 1296 MHz, 30 dBi, 106 SFU: 106e-22 x 1000 x 0.231321^2 / (8 pi
  // 1.380649e-23) = 1634.6 K; over a 60 K system Y = 28.243, 14.51 dB, as
  // published. Measured, 14.51 dB means 60 K again and G/T 30 - 17.78 dB/K.
  SunNoiseInput in;
  in.wavelength_mm = kLambda1296;
  in.flux_sfu = 106;
  in.gain_dbi = 30;
  in.system_k = 60;
  const SunNoiseResult expected = design_sun_noise(in);
  EXPECT_NEAR(expected.sun_k, 1634.61, 0.01);
  EXPECT_DOUBLE_EQ(expected.size_factor, 1);
  EXPECT_NEAR(expected.y_db, 14.5, 0.01);
  EXPECT_NEAR(expected.y_db, 14.5092, 1e-4);
  in.system_k.reset();
  in.y_db = 14.5092;
  const SunNoiseResult measured = design_sun_noise(in);
  EXPECT_NEAR(measured.system_k, 60, 0.001);
  EXPECT_NEAR(measured.g_over_t_db, 30 - 10 * std::log10(60.0), 1e-4);
}

TEST(SunNoise, TheSunsSizeInANarrowBeam) {
  // K = 1 + 0.38 (0.5 / Wa)^2: 1.38 for a half-degree beam, 1.095 for one
  // degree, 1.0038 for five. A 3 m dish at 1296 MHz: 70 x 0.231321 / 3 =
  // 5.3975 deg, K = 1.00326; at 55 % it has 10 log10(0.55 (pi 3000 /
  // 231.321)^2) = 29.605 dBi.
  struct Case {
    double beam, k;
  } cases[] = {{0.5, 1.38}, {1, 1.095}, {5, 1.0038}};
  for (const Case& c : cases) EXPECT_NEAR(sun_size_factor(c.beam), c.k, 1e-9);
  EXPECT_NEAR(dish_rule_beamwidth_deg(3000, kLambda1296), 5.39750, 1e-5);
  EXPECT_NEAR(dish_rule_gain_dbi(3000, 0.55, kLambda1296), 29.6047, 1e-4);
  // The rise shrinks by K; the G/T a measured Y means grows by it.
  SunNoiseInput in;
  in.wavelength_mm = kLambda1296;
  in.flux_sfu = 106;
  in.gain_dbi = 30;
  in.beamwidth_deg = 1;
  in.y_db = 10;
  const SunNoiseResult r = design_sun_noise(in);
  EXPECT_NEAR(r.sun_k, 1634.61 / 1.095, 0.01);
  EXPECT_NEAR(r.system_k, 1634.61 / 1.095 / 9, 0.01);
  // G/T from the Y alone: 8 pi k K (Y - 1) / (S lambda^2).
  const double gt = 8 * 3.14159265358979 * 1.380649e-23 * 1.095 * 9 /
                    (106e-22 * std::pow(kLambda1296 / 1000, 2));
  EXPECT_NEAR(r.g_over_t_db, 10 * std::log10(gt), 1e-6);
}

}  // namespace
