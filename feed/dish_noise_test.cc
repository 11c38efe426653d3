// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/dish_noise.h"

#include <cmath>

#include <gtest/gtest.h>

#include "drawing/measure.h"
#include "feed/dish_feed.h"
#include "radiation/test_patterns.h"

namespace {

constexpr double kLambda = 29.9792458;

double rad(double deg) { return deg * kPi / 180; }

NoiseScene at(double elevation_deg, bool vertical = true) {
  NoiseScene s;
  s.elevation = rad(elevation_deg);
  s.e_plane_vertical = vertical;
  return s;
}

TEST(DishNoise, AFeedWhosePowerAllFallsOnTheDishSeesOnlyTheSky) {
  const double rim = 512 * kPi / 1440;  // on a sample, where the field ends
  auto field = [&](double t) -> std::complex<double> {
    return t < rim - 1e-12 ? std::cos(t / 2) * (1 - t / rim) : 0.0;
  };
  const SampledPattern p = sampled(kLambda, 1440, field, field);
  for (double el : {0.0, 30.0, 90.0})
    for (bool vertical : {true, false}) {
      const AntennaNoise n = antenna_noise(p, rim, at(el, vertical));
      EXPECT_NEAR(n.ground_share, 0, 1e-12) << el;
      EXPECT_NEAR(n.spill_k, 0, 1e-9) << el;
      EXPECT_NEAR(n.antenna_k, 10, 1e-9) << el;
    }
}

TEST(DishNoise, AnIsotropicFeedWorkedByHand) {
  // f/D 0.5: rim 53.130 deg, cos = 0.6. Pointed at the zenith the feed
  // looks straight down: the ground is its front half, the spill onto it
  // (cos 53.13 - cos 90) / 2 = 0.3 of its power: 0.3 x 290 + 0.7 x 10 = 94
  // K. At the horizon the spill past the rim, (1 + 0.6) / 2 = 0.8 of the
  // power, lies half below the horizon: 0.4 x 290 + 0.6 x 10 = 122 K.
  const SampledPattern p = sampled(
      kLambda, 1440, [](double) { return 1.0; }, [](double) { return 1.0; });
  const double rim = rim_angle(0.5);
  struct Case {
    double el, share, kelvin;
  } cases[] = {{90, 0.3, 94}, {0, 0.4, 122}};
  for (const Case& c : cases)
    for (bool vertical : {true, false}) {
      const AntennaNoise n = antenna_noise(p, rim, at(c.el, vertical));
      EXPECT_NEAR(n.ground_share, c.share, 1e-4) << c.el;
      EXPECT_NEAR(n.spill_k, c.share * 290, 0.03) << c.el;
      EXPECT_NEAR(n.antenna_k, c.kelvin, 0.03) << c.el;
    }
}

/// The ground share by brute force: the feed's directions on a grid of
/// 720 x 1440 cells, each turned into the world (x north, z up) and counted
/// when past the rim and pointing down.
double brute_share(double qe, double qh, double rim, double el,
                   bool vertical) {
  const double s = std::sin(el), c = std::cos(el);
  // The feed looks down the dish's axis the other way.
  const double zf[3] = {-c, 0, -s};
  const double up_plane[3] = {-s, 0, c}, side[3] = {0, -1, 0};
  const double* yf = vertical ? up_plane : side;  // the E-plane, phi = 90
  const double* xf = vertical ? side : up_plane;
  const int nt = 720, np = 1440;
  double total = 0, ground = 0;
  for (int i = 0; i < nt; ++i) {
    const double t = (i + 0.5) * kPi / nt;
    const double e = cos_power(qe, t), h = cos_power(qh, t);
    for (int j = 0; j < np; ++j) {
      const double ph = (j + 0.5) * 2 * kPi / np;
      const double pw = (e * e * std::sin(ph) * std::sin(ph) +
                         h * h * std::cos(ph) * std::cos(ph)) *
                        std::sin(t);
      total += pw;
      const double z = std::sin(t) * std::cos(ph) * xf[2] +
                       std::sin(t) * std::sin(ph) * yf[2] + std::cos(t) * zf[2];
      if (t > rim && z < 0) ground += pw;
    }
  }
  return ground / total;
}

TEST(DishNoise, TheSpillOntoTheGroundAgreesWithABruteForceSum) {
  // A feed wider in the H-plane than in the E-plane: turning its E-plane
  // from vertical to horizontal changes what spills below the horizon.
  const double qe = 2, qh = 1;
  const SampledPattern p = sampled(
      kLambda, 1440, [&](double t) { return cos_power(qe, t); },
      [&](double t) { return cos_power(qh, t); });
  const double rim = rim_angle(0.4);
  for (double el : {10.0, 30.0, 60.0})
    for (bool vertical : {true, false}) {
      const double want = brute_share(qe, qh, rim, rad(el), vertical);
      EXPECT_NEAR(antenna_noise(p, rim, at(el, vertical)).ground_share, want,
                  2e-4)
          << el << (vertical ? " vertical" : " horizontal");
    }
  EXPECT_GT(std::fabs(antenna_noise(p, rim, at(30, true)).ground_share -
                      antenna_noise(p, rim, at(30, false)).ground_share),
            1e-3);
}

TEST(DishNoise, SystemTemperatureAndGOverTAtTheReceiver) {
  // By hand: NF 0.4 dB is 290 (10^0.04 - 1) = 27.98 K. An antenna of 40 K
  // through 0.5 dB of line (L = 1.12202): 40 / L = 35.65 K, plus 290 (1 -
  // 1/L) = 31.53 K, plus the receiver: 95.16 K; a 30 dBi dish gives 29.5 -
  // 19.785 = 9.715 dB/K. Without a line, 40 + 27.98 K and 30 - 18.324.
  EXPECT_NEAR(receiver_temperature_k(0.4), 27.979, 0.002);
  EXPECT_NEAR(receiver_temperature_k(0), 0, 1e-12);
  const SystemNoise s = system_noise(40, 27.979, 0.5, 30);
  EXPECT_NEAR(s.system_k, 95.16, 0.01);
  EXPECT_NEAR(s.gain_db, 29.5, 1e-12);
  EXPECT_NEAR(s.g_over_t_db, 9.715, 0.001);
  const SystemNoise bare = system_noise(40, 27.979, 0, 30);
  EXPECT_NEAR(bare.system_k, 67.979, 1e-9);
  EXPECT_NEAR(bare.g_over_t_db, 30 - 18.3238, 1e-3);
}

}  // namespace
