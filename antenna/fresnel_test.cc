// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/fresnel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// C(1) and S(1) of the Fresnel integrals (tables of the Handbook).
constexpr double kC1 = 0.7798934004;
constexpr double kS1 = 0.4382591474;

// At zero f and g are both 0.5, the sine is 0 and the cosine 1, so each integral cancels to 0 and
// only the cosine term contributes to the 0.002 spread.
TEST(Fresnel, ZeroGivesZeroWithBoundsOfTheApproximationError) {
  double lo, hi;
  EXPECT_NEAR(fresnel_cos(0.0, lo, hi), 0.0, 1e-15);
  EXPECT_NEAR(lo, -0.002, 1e-15);
  EXPECT_NEAR(hi, 0.002, 1e-15);
  EXPECT_NEAR(fresnel_sin(0.0, lo, hi), 0.0, 1e-15);
  EXPECT_NEAR(lo, -0.002, 1e-15);
  EXPECT_NEAR(hi, 0.002, 1e-15);
}

TEST(Fresnel, FullPrecisionPiAfterTheFirstUse) {
  double lo, hi;
  fresnel_cos(0.5, lo, hi);
  EXPECT_EQ(lib_init, 0);
  EXPECT_EQ(Pi, std::atan2(0.0, -1.0));
  EXPECT_EQ(Pi2, Pi / 2);
}

TEST(Fresnel, WithinTheErrorBoundOfTheTrueIntegralsAndBracketThem) {
  double clo, chi, slo, shi;
  // At z = 1 the angle is pi/2, so C reduces to 0.5 + f(1), about 0.7793, and S to 0.5 - g(1),
  // about 0.4387.
  const double C = fresnel_cos(1.0, clo, chi);
  const double S = fresnel_sin(1.0, slo, shi);
  EXPECT_NEAR(C, kC1, 0.002);
  EXPECT_NEAR(S, kS1, 0.002);
  EXPECT_LE(clo, kC1);
  EXPECT_GE(chi, kC1);
  EXPECT_LE(slo, kS1);
  EXPECT_GE(shi, kS1);
  // The bounds are the result -/+ 0.002 (|sin x| + |cos x|).
  const double x = std::atan2(0.0, -1.0) / 2;
  const double spread = 0.002 * (std::fabs(std::sin(x)) + std::fabs(std::cos(x)));
  EXPECT_NEAR(C - clo, spread, 1e-12);
  EXPECT_NEAR(chi - C, spread, 1e-12);
  EXPECT_NEAR(S - slo, spread, 1e-12);
  EXPECT_NEAR(shi - S, spread, 1e-12);
}

TEST(Fresnel, OddInZWithBoundsNegatedAndExchanged) {
  // Exact equality holds because both signs use the same terms at |z|. At 0.37 sine and cosine are
  // positive, at 2.6 both are negative, which reverses which error term is the smaller.
  for (double z : {1.0, 0.37, 2.6}) {
    double lo, hi, nlo, nhi;
    const double C = fresnel_cos(z, lo, hi);
    EXPECT_EQ(fresnel_cos(-z, nlo, nhi), -C) << z;
    EXPECT_EQ(nlo, -hi) << z;
    EXPECT_EQ(nhi, -lo) << z;
    EXPECT_LE(nlo, nhi) << z;
    const double S = fresnel_sin(z, lo, hi);
    EXPECT_EQ(fresnel_sin(-z, nlo, nhi), -S) << z;
    EXPECT_EQ(nlo, -hi) << z;
    EXPECT_EQ(nhi, -lo) << z;
    EXPECT_LE(nlo, nhi) << z;
  }
}

TEST(Fresnel, AuxiliaryFunctions) {
  EXPECT_EQ(fresnel_f(0.0), 0.5);
  EXPECT_EQ(fresnel_g(0.0), 0.5);
  // At z = 1 every power is 1, so the polynomials reduce to sums of their coefficients.
  EXPECT_DOUBLE_EQ(fresnel_f(1.0), 1.926 / (2 + 1.792 + 3.104));
  EXPECT_DOUBLE_EQ(fresnel_g(1.0), 1 / (2 + 4.142 + 3.492 + 6.67));
}

}  // namespace
