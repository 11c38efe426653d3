// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/phase_centre.h"

#include <cmath>

#include <gtest/gtest.h>

#include "drawing/measure.h"
#include "feed/dish_feed.h"
#include "radiation/test_designs.h"
#include "radiation/test_patterns.h"

namespace {

constexpr double kLambda = 299792456.0 / 10000 / 1000.0;  // 10 GHz, mm

TEST(PhaseCentre, APointSourceFitsToWhereItIs) {
  // A point d behind the mouth radiates exp(-j k d cos theta) about the
  // mouth's centre, whatever its amplitude pattern: the fit gives d over
  // any range, in front of the mouth too, and through a phase that turns
  // many times over the range (to 1e-6 mm: a range that ends between
  // samples ends on a linear interpolation of the turning field).
  for (double d : {0.0, 3.0, 32.43, 150.0, -20.0}) {
    const SampledPattern p = sampled(
        kLambda, 1440,
        [&](double t) { return cos_power(1.5, t) * behind(d, kLambda, t); },
        [&](double t) { return (1 + std::cos(t)) / 2 * behind(d, kLambda, t); });
    for (double to_deg : {10.0, 53.13, 90.0}) {
      EXPECT_NEAR(phase_centre_mm(p, Plane::e, to_deg * kPi / 180), d, 1e-6)
          << d << " " << to_deg;
      EXPECT_NEAR(phase_centre_mm(p, Plane::h, to_deg * kPi / 180), d, 1e-6)
          << d << " " << to_deg;
    }
    const PhaseCentres c = phase_centres(p, std::nullopt);
    EXPECT_NEAR(c.mean_mm(), d, 1e-6);
  }
}

TEST(PhaseCentre, NullsAreChangesOfSignNotOfThePhaseCentre) {
  // The E-plane of a uniform aperture 8 wavelengths wide, sin(u)/u with
  // u = 8 pi sin(theta), has seven nulls within 60 degrees, each a change
  // of sign: with no phase of its own it fits to the mouth, and moved 25 mm
  // behind it, to 25 mm.
  auto sinc = [](double t) {
    const double u = 8 * kPi * std::sin(t);
    return u == 0 ? 1.0 : std::sin(u) / u;
  };
  for (double d : {0.0, 25.0}) {
    const SampledPattern p = sampled(
        kLambda, 2880, [&](double t) { return sinc(t) * behind(d, kLambda, t); },
        [&](double t) { return sinc(t) * behind(d, kLambda, t); });
    EXPECT_NEAR(phase_centre_mm(p, Plane::e, 60 * kPi / 180), d, 1e-6) << d;
  }
}

TEST(PhaseCentre, RangesAreTheRimOrEachPlanesTenDecibelAngle) {
  // cos theta falls to -10 dB at acos(10^-0.5) = 71.57 deg; (1 + cos)/2
  // never within 90 deg.
  const SampledPattern p = sampled(
      kLambda, 720, [](double t) { return cos_power(1, t); },
      [](double t) { return (1 + std::cos(t)) / 2; });
  const PhaseCentres free = phase_centres(p, std::nullopt);
  EXPECT_NEAR(free.e_to, std::acos(std::pow(10.0, -0.5)), 1e-5);
  EXPECT_NEAR(free.h_to, kPi / 2, 1e-15);
  const PhaseCentres dish = phase_centres(p, 0.9);
  EXPECT_EQ(dish.e_to, 0.9);
  EXPECT_EQ(dish.h_to, 0.9);
  // A real pattern has a flat phase front: its centre is the mouth.
  EXPECT_NEAR(dish.e_mm, 0, 1e-12);
  EXPECT_NEAR(dish.h_mm, 0, 1e-12);
}

}  // namespace
