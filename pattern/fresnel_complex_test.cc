// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/fresnel_complex.h"

#include <cmath>

#include <gtest/gtest.h>

#include "drawing/measure.h"

namespace {

/// C + jS by Simpson's rule with many intervals: a method of its own.
std::complex<double> simpson_fresnel(double x) {
  const int n = 400000;
  const double h = x / n;
  std::complex<double> sum = 0;
  for (int i = 0; i <= n; ++i) {
    const double t = i * h;
    const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    sum += w * std::polar(1.0, kPi * t * t / 2);
  }
  return sum * h / 3.0;
}

TEST(FresnelComplex, TableValuesOfAbramowitzAndStegun) {
  // Table 7.7 (and its continuation), to ten digits (the values below 2
  // also summed again from the power series in exact-enough arithmetic).
  struct Case { double x, c, s; };
  const Case table[] = {
      {0.5, 0.4923442259, 0.0647324329}, {1.0, 0.7798934004, 0.4382591474},
      {1.5, 0.4452611760, 0.6975049601}, {2.0, 0.4882534061, 0.3434156784},
      {3.0, 0.6057207893, 0.4963129990}, {4.0, 0.4984260330, 0.4205157542},
      {5.0, 0.5636311887, 0.4991913819}};
  for (const Case& k : table) {
    const std::complex<double> v = fresnel_cs(k.x);
    EXPECT_NEAR(v.real(), k.c, 1e-10) << k.x;
    EXPECT_NEAR(v.imag(), k.s, 1e-10) << k.x;
  }
}

TEST(FresnelComplex, AgreesWithDirectIntegrationEitherSideOfTheSeriesLimit) {
  for (double x : {0.01, 0.3, 1.1, 1.79, 1.8, 1.81, 2.5, 3.7, 6.2, 9.9}) {
    const std::complex<double> v = fresnel_cs(x), ref = simpson_fresnel(x);
    EXPECT_NEAR(v.real(), ref.real(), 1e-12) << x;
    EXPECT_NEAR(v.imag(), ref.imag(), 1e-12) << x;
  }
}

TEST(FresnelComplex, OddAndTendingToAHalfWithTheAsymptoticTerm) {
  EXPECT_EQ(fresnel_cs(0.0), std::complex<double>(0, 0));
  for (double x : {0.7, 2.2, 14.0}) {
    EXPECT_EQ(fresnel_cs(-x), -fresnel_cs(x));
  }
  // C(x) ~ 1/2 + sin(pi x^2 / 2) / (pi x), S(x) ~ 1/2 - cos(pi x^2/2)/(pi x),
  // to terms in 1/x^3 (A&S 7.3.9, 7.3.27).
  for (double x : {50.3, 200.0, 1234.5}) {
    const double w = kPi * x * x / 2;
    const std::complex<double> v = fresnel_cs(x);
    EXPECT_NEAR(v.real(), 0.5 + std::sin(w) / (kPi * x), 1.0 / (x * x * x));
    EXPECT_NEAR(v.imag(), 0.5 - std::cos(w) / (kPi * x), 1.0 / (x * x * x));
  }
}

}  // namespace
