// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/far_field.h"

#include <cmath>
#include <complex>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/measure.h"
#include "pattern/beamwidth.h"
#include "radiation/test_designs.h"

namespace {

using cplx = std::complex<double>;

double lambda_mm(double mhz) { return 299792456.0 / mhz / 1000.0; }

/// Simpson weights for n (even) intervals.
std::vector<double> simpson_weights(int n) {
  std::vector<double> w(n + 1);
  for (int i = 0; i <= n; ++i) w[i] = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
  return w;
}

/// The pyramidal horn's pattern by direct 2-D Simpson quadrature of the
/// aperture field cos(pi x/A) exp(-j k (x^2/(2 rho_h) + y^2/(2 rho_e))) on a
/// grid, in the plane phi (0: H-plane, pi/2: E-plane), obliquity included;
/// relative to boresight, dB.
struct DirectPyramidal {
  double k, A, B, rho_h, rho_e;
  int n = 400;
  cplx field(double theta, double phi) const {
    const std::vector<double> w = simpson_weights(n);
    const double hx = A / n, hy = B / n;
    const double kx = k * std::sin(theta) * std::cos(phi);
    const double ky = k * std::sin(theta) * std::sin(phi);
    cplx sum = 0;
    for (int i = 0; i <= n; ++i) {
      const double x = -A / 2 + i * hx;
      const double ax = std::cos(kPi * x / A);
      const double px = std::isinf(rho_h) ? 0 : -k * x * x / (2 * rho_h);
      for (int j = 0; j <= n; ++j) {
        const double y = -B / 2 + j * hy;
        const double py = std::isinf(rho_e) ? 0 : -k * y * y / (2 * rho_e);
        sum += w[i] * w[j] * ax * std::polar(1.0, px + py + kx * x + ky * y);
      }
    }
    return sum * (1 + std::cos(theta)) / 2.0;
  }
};

struct PyramidalCase {
  const char* name;
  double mhz, a, b, A, B, L;
};

// The horns of entry H for 15, 20 and 25 dB at 10 GHz on WR-90, the worked
// existing horn, one whose E-plane walls are parallel, one far too short
// (phase error over a wavelength) and a wide one.
const PyramidalCase kPyramidal[] = {
    {"entry H 15 dB", 10000, 22.86, 10.16, 78.81, 58.38, 37.47},
    {"entry H 20 dB", 10000, 22.86, 10.16, 140.1, 103.8, 156.0},
    {"entry H 25 dB", 10000, 22.86, 10.16, 249.0, 185.0, 549.0},
    {"existing 140 x 100 x 150", 10000, 22.86, 10.16, 140, 100, 150},
    {"E-plane walls parallel", 10000, 22.86, 10.16, 90, 10.16, 60},
    {"short, large phase error", 10000, 22.86, 10.16, 150, 120, 20},
    {"wide, 2.4 GHz", 2400, 109.22, 54.61, 800, 600, 1500},
};

TEST(FarField, PyramidalHornAgreesWithDirectQuadratureOfTheAperture) {
  for (const PyramidalCase& c : kPyramidal) {
    const HornDesign d = pyramidal_design(c.mhz, c.a, c.b, c.A, c.B, c.L);
    ASSERT_EQ(horn_design_fault(d), "") << c.name;
    const FarField f(d);
    const double k = 2 * kPi / lambda_mm(c.mhz);
    const double rho_h = c.A == c.a ? INFINITY : c.L * c.A / (c.A - c.a);
    const double rho_e = c.B == c.b ? INFINITY : c.L * c.B / (c.B - c.b);
    DirectPyramidal direct{k, c.A, c.B, rho_h, rho_e};
    // The grid must resolve the aperture phase: a few points a radian.
    const double edge = k * (c.A / 2 + c.A * c.A / (8 * rho_h));
    direct.n = std::max(200, 2 * static_cast<int>(edge));
    const double e0 = std::abs(direct.field(0, kPi / 2));
    const double h0 = std::abs(direct.field(0, 0));
    int compared = 0;
    for (double deg = 0; deg <= 90; deg += 3.5) {
      const double t = deg * kPi / 180;
      const PlaneAmplitudes a = f.at(t);
      const double e = level_db(a.e), h = level_db(a.h);
      const double e_ref = 20 * std::log10(std::abs(direct.field(t, kPi / 2)) / e0);
      const double h_ref = 20 * std::log10(std::abs(direct.field(t, 0)) / h0);
      if (e_ref > -25) {
        EXPECT_NEAR(e, e_ref, 0.01) << c.name << " E-plane at " << deg;
        ++compared;
      }
      if (h_ref > -25) {
        EXPECT_NEAR(h, h_ref, 0.01) << c.name << " H-plane at " << deg;
        ++compared;
      }
    }
    EXPECT_GT(compared, 4) << c.name;
  }
}

/// The conical horn's co-polar pattern by 2-D quadrature of the TE11
/// aperture field in polar coordinates (Simpson in r, the trapezoidal rule
/// in phi), from std::cyl_bessel_j.
double direct_conical_db(double k, double a, double rho, double theta,
                         double phi_cut) {
  const double chi = 1.8411837813406593 / a;
  auto field = [&](double th) {
    const int nr = 240, nphi = 96;
    const std::vector<double> w = simpson_weights(nr);
    const double hr = a / nr;
    cplx sum = 0;
    for (int i = 1; i <= nr; ++i) {
      const double r = i * hr;
      const double p = std::cyl_bessel_j(1.0, chi * r) / r;
      const double q = chi * (std::cyl_bessel_j(0.0, chi * r) -
                              std::cyl_bessel_j(1.0, chi * r) / (chi * r));
      const double phase = std::isinf(rho) ? 0 : -k * r * r / (2 * rho);
      for (int j = 0; j < nphi; ++j) {
        const double phi = 2 * kPi * j / nphi;
        // y component of E_rho = p sin(phi), E_phi = q cos(phi).
        const double ey = p * std::sin(phi) * std::sin(phi) +
                          q * std::cos(phi) * std::cos(phi);
        sum += w[i] * r * ey *
               std::polar(1.0, phase + k * r * std::sin(th) *
                                           std::cos(phi - phi_cut));
      }
    }
    return std::abs(sum) * (1 + std::cos(th)) / 2;
  };
  return 20 * std::log10(field(theta) / field(0));
}

TEST(FarField, ConicalHornAgreesWithPolarQuadratureOfTheTE11Aperture) {
  struct Case { const char* name; double d, D, L; };
  const Case cases[] = {{"worked 20, 100, 150", 20, 100, 150},
                        {"entry G 20 dB", 20, 132, 155},
                        {"short cone", 22, 80, 30}};
  for (const Case& c : cases) {
    const HornDesign d = conical_design(10000, c.d, c.D, c.L);
    ASSERT_EQ(horn_design_fault(d), "") << c.name;
    const FarField f(d);
    const double k = 2 * kPi / lambda_mm(10000);
    const double rho = c.L * c.D / (c.D - c.d);
    for (double deg = 0; deg <= 90; deg += 7.5) {
      const double t = deg * kPi / 180;
      const PlaneAmplitudes a = f.at(t);
      const double e_ref = direct_conical_db(k, c.D / 2, rho, t, kPi / 2);
      const double h_ref = direct_conical_db(k, c.D / 2, rho, t, 0);
      if (e_ref > -25) {
        EXPECT_NEAR(level_db(a.e), e_ref, 0.01) << c.name << " E " << deg;
      }
      if (h_ref > -25) {
        EXPECT_NEAR(level_db(a.h), h_ref, 0.01) << c.name << " H " << deg;
      }
    }
  }
}

TEST(FarField, ConeWithoutPhaseErrorGivesTheClosedForms) {
  // A cone so long that no phase error is left: E-plane J1(Z)/Z, H-plane
  // J1'(Z)/(1 - (Z/x'11)^2), Z = k (D/2) sin theta, both times the
  // obliquity factor and relative to their values on the axis (1/2).
  const FarField f(conical_design(10000, 20, 100, 1e12));
  const double k = 2 * kPi / lambda_mm(10000);
  for (double deg = 0.25; deg <= 90; deg += 0.25) {
    const double t = deg * kPi / 180;
    const double z = k * 50 * std::sin(t);
    const double ob = (1 + std::cos(t)) / 2;
    const double j0 = std::cyl_bessel_j(0.0, z), j1 = std::cyl_bessel_j(1.0, z);
    const double e = ob * std::fabs(j1 / z) / 0.5;
    const double d_j1 = j0 - j1 / z;
    const PlaneAmplitudes a = f.at(t);
    EXPECT_NEAR(a.e, e, 1e-7) << deg;
    const double x11 = 1.8411837813406593;
    if (std::fabs(z - x11) > 1e-6) {
      const double h = ob * std::fabs(d_j1 / (1 - (z / x11) * (z / x11))) / 0.5;
      EXPECT_NEAR(a.h, h, 1e-7) << deg;
    }
    // The rounded root of the usual tables, 1.8412, gives the same levels
    // to 0.01 dB away from the removable singularity at Z = x'11.
    if (std::fabs(z - 1.8412) > 0.05) {
      const double h4 = ob * std::fabs(d_j1 / (1 - (z / 1.8412) * (z / 1.8412))) / 0.5;
      if (20 * std::log10(h4) > -30) {
        EXPECT_NEAR(level_db(a.h), 20 * std::log10(h4), 0.01) << deg;
      }
    }
  }
}

TEST(FarField, ParallelWallsGiveTheUniformAndCosineClosedForms) {
  // E-plane walls parallel and a horn so long that the H-plane has no phase
  // error either: sin(u)/u and cos(u)/(1 - (2u/pi)^2) exactly.
  const FarField f(pyramidal_design(10000, 22.86, 10.16, 90, 10.16, 1e12));
  const double k = 2 * kPi / lambda_mm(10000);
  for (double deg = 0.5; deg <= 90; deg += 0.5) {
    const double t = deg * kPi / 180;
    const double ob = (1 + std::cos(t)) / 2;
    const double ue = k * 10.16 * std::sin(t) / 2, uh = k * 90 * std::sin(t) / 2;
    const PlaneAmplitudes a = f.at(t);
    EXPECT_NEAR(a.e, ob * std::fabs(std::sin(ue) / ue), 1e-12) << deg;
    const double den = 1 - (2 * uh / kPi) * (2 * uh / kPi);
    if (std::fabs(den) > 1e-6) {
      EXPECT_NEAR(a.h, ob * std::fabs(std::cos(uh) / den), 1e-12) << deg;
    }
  }
}

TEST(FarField, BoresightIsTheReferenceAndLevelsAreFinite) {
  for (const PyramidalCase& c : kPyramidal) {
    const HornDesign d = pyramidal_design(c.mhz, c.a, c.b, c.A, c.B, c.L);
    const FarField f(d);
    EXPECT_DOUBLE_EQ(f.at(0).e, 1.0) << c.name;
    EXPECT_DOUBLE_EQ(f.at(0).h, 1.0) << c.name;
    for (double deg = 0; deg <= 180; deg += 0.1) {
      const PlaneAmplitudes a = f.at(deg * kPi / 180);
      ASSERT_TRUE(std::isfinite(level_db(a.e)) && std::isfinite(level_db(a.h)));
    }
    EXPECT_EQ(level_db(f.at(kPi).e), kLevelFloorDB) << c.name;
  }
}

}  // namespace
