// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/feed_efficiency.h"

#include <cmath>

#include <gtest/gtest.h>

#include "drawing/measure.h"
#include "pattern/dish_feed.h"
#include "pattern/far_field.h"
#include "pattern/phase_centre.h"
#include "pattern/test_designs.h"
#include "pattern/test_patterns.h"

namespace {

constexpr double kLambda = 299792456.0 / 10000 / 1000.0;  // 10 GHz, mm
using cplx = std::complex<double>;

/// The aperture efficiency evaluated directly, without the factors: the
/// y-component of the field the paraboloid reflects into its aperture
/// plane, (E sin^2 phi + H cos^2 phi) / r at rho = 2 f tan(theta/2), r = f /
/// cos^2(theta/2), summed over the aperture disc on a polar midpoint grid;
/// its square over the aperture's area times the feed's whole power, the
/// sphere's integral of |E|^2 sin^2 phi + |H|^2 cos^2 phi. (Unit diameter.)
double direct_aperture_efficiency(const SampledPattern& p, double rim,
                                  double focus_mm) {
  const double f = 1 / (4 * std::tan(rim / 2));
  const double k = 2 * kPi / p.wavelength_mm;
  auto at = [&](Plane plane, double t) {
    return field_at(p, plane, t) * std::polar(1.0, k * focus_mm * std::cos(t));
  };
  const int nr = 600, np = 64;
  cplx sum = 0;
  for (int i = 0; i < nr; ++i) {
    const double rho = (i + 0.5) * 0.5 / nr;
    const double t = 2 * std::atan(rho / (2 * f));
    const double r = f / std::pow(std::cos(t / 2), 2);
    const cplx e = at(Plane::e, t), h = at(Plane::h, t);
    for (int j = 0; j < np; ++j) {
      const double phi = (j + 0.5) * 2 * kPi / np;
      const double s = std::sin(phi), c = std::cos(phi);
      sum += (e * s * s + h * c * c) / r * rho * (0.5 / nr) * (2 * kPi / np);
    }
  }
  const int nt = 8000, nphi = 64;
  double power = 0;
  for (int i = 0; i < nt; ++i) {
    const double t = (i + 0.5) * kPi / nt;
    const double e2 = std::norm(at(Plane::e, t)), h2 = std::norm(at(Plane::h, t));
    for (int j = 0; j < nphi; ++j) {
      const double phi = (j + 0.5) * 2 * kPi / nphi;
      const double s = std::sin(phi), c = std::cos(phi);
      power += (e2 * s * s + h2 * c * c) * std::sin(t) * (kPi / nt) * (2 * kPi / nphi);
    }
  }
  return std::norm(sum) / (kPi * 0.25 * power);
}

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

TEST(FeedEfficiency, TheFactorsMultiplyToTheDirectApertureIntegral) {
  // Entry H's 15 dB horn for f/D 0.5 with the mean phase centre, and with
  // the point 30 mm behind the mouth, at the focus; then an E-plane pattern
  // unlike the H-plane's (cross-polar field) with a phase error of its own.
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
