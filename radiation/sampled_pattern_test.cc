// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "radiation/sampled_pattern.h"

#include <cmath>

#include <gtest/gtest.h>

#include "drawing/measure.h"
#include "radiation/test_patterns.h"

namespace {

SampledPattern sample_of_no_wavelength() {
  const auto one = [](double) { return std::complex<double>(1, 0); };
  return sampled(0, 720, one, one);
}

TEST(SampledPattern, FieldsBetweenSamplesAndTheirFallToALevel) {
  // A pattern linear in theta between samples is read back exactly.
  const SampledPattern p = sampled(
      30, 180, [](double t) { return std::complex<double>(1 - t / kPi, t); },
      [](double t) { return std::complex<double>(1 - t / kPi, 0); });
  for (double t : {0.0, 0.0123, 0.5, 1.0, 2.9, kPi}) {
    EXPECT_NEAR(field_at(p, Plane::e, t).real(), 1 - t / kPi, 1e-12) << t;
    EXPECT_NEAR(field_at(p, Plane::e, t).imag(), t, 1e-12) << t;
    EXPECT_NEAR(relative_amplitude_at(p, Plane::h, t), 1 - t / kPi, 1e-12) << t;
  }
  // The H-plane falls linearly: to -3 dB where 1 - t/pi = 10^(-3/20).
  const double t3 = (1 - std::pow(10.0, -0.15)) * kPi;
  EXPECT_NEAR(*falls_to(p, Plane::h, 3), t3, 1e-12);
  EXPECT_NEAR(*sampled_beamwidth_deg(p, Plane::h, 3), 2 * t3 * 180 / kPi, 1e-9);
  // It reaches -10 dB only past 90 degrees: none.
  EXPECT_FALSE(falls_to(p, Plane::h, 10));

  // cos(theta) sampled every quarter degree: -3 dB at acos(10^(-3/20)),
  // -10 dB at acos(10^(-1/2)), within the chord's error.
  const SampledPattern c = sampled(
      30, 720, [](double t) { return cos_power(1, t); },
      [](double t) { return cos_power(2, t); });
  EXPECT_NEAR(*falls_to(c, Plane::e, 3), std::acos(std::pow(10.0, -0.15)), 2e-6);
  EXPECT_NEAR(*falls_to(c, Plane::e, 10), std::acos(std::pow(10.0, -0.5)), 2e-6);
  EXPECT_NEAR(*falls_to(c, Plane::h, 10), std::acos(std::pow(10.0, -0.25)), 2e-6);
}

TEST(SampledPattern, WhatIsNoPatternToRead) {
  const auto one = [](double) { return std::complex<double>(1, 0); };
  EXPECT_EQ(sampled_pattern_fault(sampled(30, 720, one, one)), "");
  EXPECT_EQ(sampled_pattern_fault(sample_of_no_wavelength()), "the wavelength must be greater than 0");
  struct Case { void (*spoil)(SampledPattern&); const char* words; };
  const Case cases[] = {
      {[](SampledPattern& p) { p.theta.resize(2); p.e.resize(2); p.h.resize(2); }, "at least three"},
      {[](SampledPattern& p) { p.h.pop_back(); }, "its E- and H-plane field"},
      {[](SampledPattern& p) { p.theta[0] = 0.01; }, "begin at 0"},
      {[](SampledPattern& p) { p.theta.back() = 3; }, "end at 180 degrees"},
      {[](SampledPattern& p) { p.theta[5] = p.theta[4]; }, "must increase"},
      {[](SampledPattern& p) { p.e[7] = std::complex<double>(std::nan(""), 0); }, "finite"},
      {[](SampledPattern& p) { p.h[0] = 0; }, "on the axis must not be 0"},
  };
  for (const Case& c : cases) {
    SampledPattern p = sampled(30, 720, one, one);
    c.spoil(p);
    EXPECT_NE(sampled_pattern_fault(p).find(c.words), std::string::npos) << c.words;
  }
}

TEST(SampledPattern, TrapezoidWeightsEndAnywhere) {
  const SampledPattern p = sampled(
      30, 90, [](double) { return 1.0; }, [](double) { return 1.0; });
  // The trapezoid rule integrates a straight line exactly, also when the
  // range ends between samples.
  for (double to : {kPi / 90, 0.3, 1.0, kPi / 2, 2.5, kPi}) {
    const Quadrature q = quadrature_to(p, to);
    double sum = 0;
    for (std::size_t i = 0; i < q.count; ++i) sum += q.w[i] * (2 + 3 * p.theta[i]);
    sum += q.tail_weight * (2 + 3 * to);
    EXPECT_NEAR(sum, 2 * to + 1.5 * to * to, 1e-12) << to;
  }
}

}  // namespace
