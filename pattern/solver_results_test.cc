// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/solver_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "pattern/beamwidth.h"
#include "pattern/pi.h"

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

TEST(SolverResults, PlaneLevelsAndTheirBeamwidths) {
  // |E|^2 = cos^4 theta: the level is 40 log10 cos theta, -3 dB at
  // acos(10^(-3/40)) = 32.76 deg, -10 dB at acos(10^(-10/40)) = 55.77 deg
  // (full widths 65.52 and 111.54 deg).
  const auto cos4 = [](double t) { return t < kPi / 2 ? std::pow(std::cos(t), 4) : 0.0; };
  const FarFieldGrid g = grid(cos4, 1, 90);
  const std::vector<double> levels = plane_levels_db(g, kPi / 2);
  ASSERT_EQ(levels.size(), 181u);
  EXPECT_NEAR(levels[60], 40 * std::log10(0.5), 1e-9);
  std::vector<double> theta;
  for (double t : g.theta) theta.push_back(t * 180 / kPi);
  const double w3 = 2 * std::acos(std::pow(10, -3.0 / 40)) * 180 / kPi;
  const double w10 = 2 * std::acos(std::pow(10, -10.0 / 40)) * 180 / kPi;
  EXPECT_NEAR(*sampled_beamwidth_deg(theta, levels, 3), w3, 0.02);
  EXPECT_NEAR(*sampled_beamwidth_deg(theta, levels, 10), w10, 0.02);
  EXPECT_NEAR(sampled_level_db(theta, levels, 60), 40 * std::log10(0.5), 1e-9);
  // A pattern that never falls 3 dB within 90 degrees has no beamwidth.
  const std::vector<double> flat(theta.size(), -1.0);
  EXPECT_FALSE(sampled_beamwidth_deg(theta, flat, 3));
}

}  // namespace
