// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The feed room's analyses on the aperture method's horns: the pattern
// room's far field, sampled, fed to the phase-centre fit, the efficiency
// factors and the dish's gain, each against a figure worked independently.
// Above both rooms, like the commands that join them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "drawing/measure.h"
#include "feed/dish_feed.h"
#include "feed/dish_gain.h"
#include "feed/feed_efficiency.h"
#include "feed/phase_centre.h"
#include "feed/test_efficiency.h"
#include "pattern/far_field.h"
#include "radiation/test_designs.h"

namespace {

constexpr double kLambda = 299792456.0 / 10000 / 1000.0;  // 10 GHz, mm

TEST(DishFeed, HornEfficiencyAgreesWithAFinerTrapezoidalSum) {
  const FarField f(horn15());
  const double rim = rim_angle(0.5);
  // The definition summed directly with 40000 trapezoids.
  const int n = 40000;
  double power = 0, field = 0;
  for (int i = 0; i <= n; ++i) {
    const double w = (i == 0 || i == n) ? 0.5 : 1;
    const double t = kPi * i / n, tr = rim * i / n;
    const PlaneAmplitudes a = f.at(t), b = f.at(tr);
    power += w * (a.e * a.e + a.h * a.h) / 2 * std::sin(t) * kPi / n;
    field += w * (b.e + b.h) / 2 * std::tan(tr / 2) * rim / n;
  }
  const double cot = 1 / std::tan(rim / 2);
  const double eta = cot * cot * field * field * 2 / power;
  EXPECT_NEAR(aperture_efficiency([&f](double t) { return f.at(t); }, rim,
                                  f.aperture_wavelengths()),
              eta, 1e-4);
  EXPECT_GT(eta, 0.5);
  EXPECT_LT(eta, 0.9);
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

TEST(PhaseCentre, HornsAgreeWithAnIndependentQuadratureOfTheirApertureField) {
  // Worked once by a short python3 script: each plane's far field by
  // Simpson's rule over the aperture (1000 intervals; cos(pi x / A) across
  // the H-plane, uniform across the E-plane, the quadratic phase of each
  // flare), times (1 + cos)/2, at 1800 angles with 53.13 deg among them,
  // unwrapped and fitted with the same weights. The 15 dB horn of entry H:
  // E 33.185 mm, H 31.667 mm over 0 to the rim of f/D 0.5.
  const FarField f(horn15());
  const double rim = rim_angle(0.5);
  const PhaseCentres c = phase_centres(sample_far_field(f, rim), rim);
  EXPECT_NEAR(c.e_mm, 33.185, 0.003);
  EXPECT_NEAR(c.h_mm, 31.667, 0.003);
  EXPECT_NEAR(c.mean_mm(), 32.426, 0.003);
  // Without a dish, to each plane's -10 dB angle (the script found them,
  // on 3600 angles, at 48.5288 and 38.1601 deg, and fitted 36.575 and
  // 36.991 mm up to them).
  const PhaseCentres free = phase_centres(sample_far_field(f, std::nullopt), std::nullopt);
  EXPECT_NEAR(free.e_to * 180 / kPi, 48.5288, 0.002);
  EXPECT_NEAR(free.h_to * 180 / kPi, 38.1601, 0.002);
  EXPECT_NEAR(free.e_mm, 36.575, 0.005);
  EXPECT_NEAR(free.h_mm, 36.991, 0.005);

  // A plane with parallel walls has a flat phase front at the mouth: an
  // H-plane sectoral horn (E-plane aperture equal to the guide) puts the
  // E-plane centre at the mouth; so does an open waveguide in both planes.
  const FarField sectoral(pyramidal_design(10000, 22.86, 10.16, 60, 10.16, 50));
  const PhaseCentres s = phase_centres(sample_far_field(sectoral, rim), rim);
  EXPECT_NEAR(s.e_mm, 0, 1e-9);
  EXPECT_GT(s.h_mm, 5);
  const FarField open(pyramidal_design(10000, 22.86, 10.16, 22.86, 10.16, 0));
  const PhaseCentres o = phase_centres(sample_far_field(open, std::nullopt),
                                       std::nullopt);
  EXPECT_NEAR(o.e_mm, 0, 1e-9);
  EXPECT_NEAR(o.h_mm, 0, 1e-9);
}

TEST(FeedEfficiency, TheHornsFactorsMultiplyToTheDirectApertureIntegral) {
  // Entry H's 15 dB horn for f/D 0.5 with the mean phase centre, and with
  // the point 30 mm behind the mouth, at the focus.
  // Worked once by a short python3 script from an independent Simpson
  // quadrature of the aperture field (see the phase-centre test) and
  // Kildal's integrals by the trapezoid rule over 1800 angles:
  //   mean centre: spillover 0.8720, illumination 0.8030, phase 0.9742,
  //                polarisation 0.9846, aperture 0.6717
  //   30 mm:       phase 0.9768, aperture 0.6734
  const FarField f(horn15());
  const double rim = rim_angle(0.5);
  const SampledPattern p = sample_far_field(f, rim);
  const double mean = phase_centres(p, rim).mean_mm();
  const FeedEfficiency e = feed_efficiency(p, rim, mean);
  EXPECT_NEAR(e.spillover, 0.8720, 3e-4);
  EXPECT_NEAR(e.illumination, 0.8030, 3e-4);
  EXPECT_NEAR(e.phase, 0.9742, 3e-4);
  EXPECT_NEAR(e.polarisation, 0.9846, 3e-4);
  EXPECT_NEAR(e.aperture, 0.6717, 3e-4);
  EXPECT_NEAR(e.aperture, e.spillover * e.illumination * e.phase * e.polarisation, 1e-15);
  EXPECT_NEAR(e.aperture, direct_aperture_efficiency(p, rim, mean), 3e-4);
  const FeedEfficiency at30 = feed_efficiency(p, rim, 30);
  EXPECT_NEAR(at30.phase, 0.9768, 3e-4);
  EXPECT_NEAR(at30.aperture, 0.6734, 3e-4);
  EXPECT_NEAR(at30.aperture, direct_aperture_efficiency(p, rim, 30), 3e-4);
}

}  // namespace
