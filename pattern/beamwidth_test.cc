// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/beamwidth.h"

#include <cmath>

#include <gtest/gtest.h>

#include "drawing/measure.h"
#include "radiation/test_designs.h"

namespace {

/// A horn on WR-90 so long that no phase error is left.
HornDesign long_horn(double mhz, double A, double B) {
  return pyramidal_design(mhz, 22.86, 10.16, A, B, 1e12);
}

/// The first angle where `amp` falls to `target`, by a fine scan and
/// linear interpolation: the reference.
template <class F>
double first_crossing_deg(const F& amp, double target) {
  const double h = 1e-5;
  for (double t = h; t <= kPi / 2; t += h)
    if (amp(t) <= target) {
      const double a0 = amp(t - h), a1 = amp(t);
      return (t - h + h * (a0 - target) / (a0 - a1)) * 180 / kPi;
    }
  return -1;
}

TEST(Beamwidth, ClosedFormAperturesMatchAFineScan) {
  const double lambda = 299792456.0 / 10000 / 1000.0;
  const double k = 2 * kPi / lambda;
  const HornDesign d = long_horn(10000, 90, 150);
  const FarField f(d);
  auto e = [&](double t) {
    const double u = k * 150 * std::sin(t) / 2;
    return (1 + std::cos(t)) / 2 * std::fabs(std::sin(u) / u);
  };
  auto h = [&](double t) {
    const double u = k * 90 * std::sin(t) / 2;
    return (1 + std::cos(t)) / 2 * std::fabs(std::cos(u) / (1 - 4 * u * u / (kPi * kPi)));
  };
  for (double drop : {3.0, 10.0}) {
    const double target = std::pow(10, -drop / 20);
    const auto bw_e = beamwidth_deg(f, Plane::e, drop);
    const auto bw_h = beamwidth_deg(f, Plane::h, drop);
    ASSERT_TRUE(bw_e && bw_h);
    EXPECT_NEAR(*bw_e, 2 * first_crossing_deg(e, target), 1e-3) << drop;
    EXPECT_NEAR(*bw_h, 2 * first_crossing_deg(h, target), 1e-3) << drop;
  }
  // The uniform aperture's -3 dB point, u = 1.39156 (sin(u)/u = 0.70711),
  // a textbook figure: 2 asin(1.39156 lambda / (pi B)), obliquity aside.
  const double textbook = 2 * std::asin(1.39156 * lambda / (kPi * 150)) * 180 / kPi;
  EXPECT_NEAR(*beamwidth_deg(f, Plane::e, 3), textbook, 0.05);
}

TEST(Beamwidth, APlaneThatNeverFallsThatFarHasNone) {
  // At 7 GHz the H-plane of a WR-90 mouth (0.53 wavelength) is down only
  // 8.4 dB at 90 degrees: no -10 dB beamwidth within 180 degrees.
  const HornDesign d = long_horn(7000, 22.86, 100);
  const FarField f(d);
  EXPECT_FALSE(beamwidth_deg(f, Plane::h, 10));
  ASSERT_TRUE(beamwidth_deg(f, Plane::h, 3));
  EXPECT_LT(*beamwidth_deg(f, Plane::h, 3), 180);
  EXPECT_TRUE(beamwidth_deg(f, Plane::e, 10));
  const double at90 = level_db(f.at(kPi / 2).h);
  EXPECT_NEAR(at90, -8.4, 0.1);
}

TEST(Beamwidth, LevelsAreFlooredNotInfinite) {
  EXPECT_EQ(level_db(0), kLevelFloorDB);
  EXPECT_EQ(level_db(1e-30), kLevelFloorDB);
  EXPECT_NEAR(level_db(0.5), -6.0206, 1e-4);
  EXPECT_DOUBLE_EQ(level_db(1), 0);
}

}  // namespace
