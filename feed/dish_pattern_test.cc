// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/dish_pattern.h"

#include <cmath>

#include <gtest/gtest.h>

#include "drawing/measure.h"
#include "radiation/test_patterns.h"

namespace {

constexpr double kLambda = 299792456.0 / 10000 / 1000.0;  // 10 GHz, mm

double deg(double rad) { return rad * 180 / kPi; }

TEST(DishPattern, TaperedAperturesGiveTheirClosedForms) {
  // A feed of field sec^2(theta/2) (1 - t^2)^n, t = tan(theta/2) /
  // tan(rim/2), nothing past the rim, lights the aperture with (1 -
  // (rho/a)^2)^n. Its far field is Lambda_{n+1}(x) = (n+1)! (2/x)^{n+1}
  // J_{n+1}(x), x = pi D sin(psi) / lambda (Silver, table 6.2); the roots
  // below were found with mpmath: Lambda^2 = 1/2, the first zero of
  // J_{n+1} and of J_{n+2} (where Lambda has its first sidelobe) and the
  // sidelobe's level. In lambda / D the whole -3 dB widths are 58.96, 72.75
  // and 84.38 degrees.
  struct Case {
    int n;
    double x3, x_null, x_lobe, lobe_db;
  } cases[] = {{0, 1.6163399, 3.8317060, 5.1356223, -17.5701},
               {1, 1.9944174, 5.1356223, 6.3801619, -24.6392},
               {2, 2.3133309, 6.3801619, 7.5883424, -30.6095}};
  const double rim = 512 * kPi / 1440;  // 64 degrees, on a sample
  const double d = 200 * kLambda;
  for (const Case& c : cases) {
    auto field = [&](double t) -> std::complex<double> {
      if (t > rim + 1e-12) return 0.0;
      const double u = std::tan(t / 2) / std::tan(rim / 2);
      return std::pow(1 - u * u, c.n) / std::pow(std::cos(t / 2), 2);
    };
    const SampledPattern p = sampled(kLambda, 1440, field, field);
    const DishPattern dp = dish_pattern(DishField(p, rim, 0, d));
    auto angle = [&](double x) { return deg(std::asin(x * kLambda / (kPi * d))); };
    for (const DishPlane* pl : {&dp.e, &dp.h}) {
      ASSERT_TRUE(pl->beamwidth_deg && pl->null_deg && pl->sidelobe_db);
      EXPECT_NEAR(*pl->beamwidth_deg, 2 * angle(c.x3), 2e-4 * angle(c.x3)) << c.n;
      EXPECT_NEAR(*pl->null_deg, angle(c.x_null), 2e-4 * angle(c.x_null)) << c.n;
      EXPECT_NEAR(*pl->sidelobe_deg, angle(c.x_lobe), 1e-3 * angle(c.x_lobe)) << c.n;
      EXPECT_NEAR(*pl->sidelobe_db, c.lobe_db, 0.01) << c.n;
    }
  }
}

TEST(DishPattern, AUniformApertureWithNoSpilloverHasTheWholeApertureGain) {
  // All the feed's power on the dish and lit evenly: (pi D / lambda)^2, and
  // the pattern's peak is that, whatever the diameter.
  const double rim = 512 * kPi / 1440;
  auto field = [&](double t) -> std::complex<double> {
    return t > rim + 1e-12 ? 0.0 : 1 / std::pow(std::cos(t / 2), 2);
  };
  // The samples are fine enough that the last interval past the rim, which
  // the linear interpolation fills, holds a negligible share.
  const SampledPattern p = sampled(kLambda, 14400, field, field);
  for (double d : {300.0, 3000.0}) {
    const double ideal = 20 * std::log10(kPi * d / kLambda);
    EXPECT_NEAR(dish_pattern(DishField(p, rim, 0, d)).peak_dbi, ideal, 0.01) << d;
  }
}

}  // namespace
