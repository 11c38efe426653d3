// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "solver/solver_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "drawing/measure.h"
#include "radiation/test_patterns.h"

namespace {

double pulse(double t) {
  // A 10 GHz burst under a Gaussian, as the solver's excitation is.
  const double t0 = 0.5e-9, w = 0.15e-9;
  return std::cos(2 * kPi * 1e10 * (t - t0)) * std::exp(-std::pow((t - t0) / w, 2));
}

TEST(SolverResults, S11IsTheReflectedWaveOverTheIncidentOne) {
  // A port on WR-90 (kc = pi / 22.86 mm) whose line carries an incident
  // pulse and its echo, 0.3 of it, 0.2 ns later: U = g(t) + 0.3 g(t - tau),
  // I = (g(t) - 0.3 g(t - tau)) / Z, Z the TE10 wave impedance at each
  // frequency. By linearity S11 = 0.3 exp(-j 2 pi f tau) exactly, at every
  // frequency the wave impedance is taken at; here the signals are built at
  // 10 GHz's Z, so the check is made there.
  const double kc = kPi / 0.02286, f = 1e10;
  const double k = 2 * kPi * f / 299792458.0;
  const double z = k * 376.730313668 / std::sqrt(k * k - kc * kc);
  const double tau = 0.2e-9, dt = 1e-12;
  TimeSignal u, i;
  for (int n = 0; n < 3000; ++n) {
    const double t = n * dt;
    u.t.push_back(t);
    u.v.push_back(pulse(t) + 0.3 * pulse(t - tau));
    // The current is sampled half a step later, as the solver's is.
    const double ti = t + dt / 2;
    i.t.push_back(ti);
    i.v.push_back((pulse(ti) - 0.3 * pulse(ti - tau)) / z);
  }
  const std::complex<double> s = port_s11(u, i, f, kc);
  EXPECT_NEAR(std::abs(s), 0.3, 1e-6);  // the sums of sampled pulses
  EXPECT_NEAR(std::arg(s * std::polar(1.0, 2 * kPi * f * tau)), 0, 1e-6);
  EXPECT_NEAR(s11_db(s), 20 * std::log10(0.3), 3e-5);
}

TEST(SolverResults, PortFilesAreReadAndBadOnesRefused) {
  std::string why;
  std::istringstream good(
      "% time-domain voltage mode matching by openEMS\n% t/s\tvoltage\tmode_purity\n"
      "0\t0\t0\n8.7e-12\t2.5e-09\t0.96\n1.7e-11\t1.9e-07\t0.95\n");
  const auto s = read_port_signal(good, why);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->t.size(), 3u);
  EXPECT_DOUBLE_EQ(s->t[2], 1.7e-11);
  EXPECT_DOUBLE_EQ(s->v[1], 2.5e-09);
  std::istringstream bad("% header\n0 0\nnot a number\n");
  EXPECT_FALSE(read_port_signal(bad, why));
  EXPECT_NE(why.find("not a number"), std::string::npos);
  std::istringstream empty("% header only\n");
  EXPECT_FALSE(read_port_signal(empty, why));
}

FarFieldGrid grid(double (*power)(double theta), double step_deg, double phi_step_deg) {
  FarFieldGrid g;
  for (double t = 0; t <= 180 + 1e-9; t += step_deg) g.theta.push_back(t * kPi / 180);
  for (double p = 0; p < 360 - 1e-9; p += phi_step_deg) g.phi.push_back(p * kPi / 180);
  for (std::size_t p = 0; p < g.phi.size(); ++p) {
    std::vector<std::complex<double>> et, ep;
    for (double t : g.theta) {
      et.push_back(std::sqrt(power(t)));
      ep.push_back(0);
    }
    g.e_theta.push_back(et);
    g.e_phi.push_back(ep);
  }
  return g;
}

TEST(SolverResults, DirectivityIsFourPiTheAxisIntensityOverTheRadiatedPower) {
  // By hand: an isotropic radiator has D = 1; |E|^2 = cos^2 theta over the
  // front half only has P = 2 pi / 3, so D = 4 pi / (2 pi / 3) = 6;
  // cos^4 has P = 2 pi / 5 and D = 10.
  EXPECT_NEAR(directivity(grid([](double) { return 1.0; }, 3, 10)), 1, 1e-3);
  const auto cos2 = [](double t) { return t < kPi / 2 ? std::pow(std::cos(t), 2) : 0.0; };
  EXPECT_NEAR(directivity(grid(cos2, 3, 10)), 6, 6e-3);
  const auto cos4 = [](double t) { return t < kPi / 2 ? std::pow(std::cos(t), 4) : 0.0; };
  EXPECT_NEAR(directivity(grid(cos4, 1, 10)), 10, 1e-2);
}

TEST(SolverResults, PrincipalPlanesAreReferredToTheMouth) {
  // A point source 20 mm in front of the grid's origin radiates
  // exp(j k 20 cos theta) (time factor exp(j omega t)); with the mouth 50 mm
  // from the origin it lies 30 mm behind the mouth, which the phase-centre
  // fit must find. Its amplitude cos^4 theta (front half) gives the
  // -3 dB full width 2 acos(10^(-3/40)) = 65.52 deg, worked by hand.
  const double lambda = 29.9792458, k = 2 * kPi / lambda;
  FarFieldGrid g;
  // The angles in single precision, as the far-field tool writes them.
  for (int t = 0; t <= 360; ++t) g.theta.push_back(static_cast<float>(t * kPi / 360));
  g.phi = {0, kPi / 2};
  for (int p = 0; p < 2; ++p) {
    std::vector<std::complex<double>> et, ep;
    for (double t : g.theta) {
      const double a = t < kPi / 2 ? std::pow(std::cos(t), 2) : 0.0;
      const std::complex<double> f = a * std::polar(1.0, k * 20 * std::cos(t));
      et.push_back(p == 1 ? f : 0.0);
      ep.push_back(p == 0 ? f : 0.0);
    }
    g.e_theta.push_back(et);
    g.e_phi.push_back(ep);
  }
  const SampledPattern s = principal_planes(g, lambda, 50);
  ASSERT_EQ(s.theta.size(), 361u);
  EXPECT_EQ(sampled_pattern_fault(s), "");
  EXPECT_NEAR(std::abs(s.e[0] - s.h[0]), 0, 1e-12);
  // Referred to the mouth, each plane's phase is that of a point source
  // 30 mm behind it, exp(-j k 30 cos theta), to the samples' rounding.
  for (std::size_t i = 0; i < s.theta.size() && s.theta[i] < kPi / 4; ++i) {
    const std::complex<double> source = behind(30, lambda, s.theta[i]) / behind(30, lambda, 0);
    EXPECT_NEAR(std::arg(s.e[i] / s.e[0] / source), 0, 1e-6) << s.theta[i];
    EXPECT_NEAR(std::arg(s.h[i] / s.h[0] / source), 0, 1e-6) << s.theta[i];
  }
  const double w3 = 2 * std::acos(std::pow(10, -3.0 / 40)) * 180 / kPi;
  EXPECT_NEAR(*sampled_beamwidth_deg(s, Plane::e, 3), w3, 0.02);
}

}  // namespace
