// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/far_field.h"

#include <algorithm>
#include <cmath>

#include "drawing/measure.h"
#include "radiation/bessel.h"
#include "pattern/fresnel_complex.h"

namespace {

using cplx = std::complex<double>;

/// Below this edge phase, rad, a plane is taken to have none.
constexpr double kNoPhaseError = 1e-4;

double quadratic_coefficient(double k, double aperture, double guide,
                             double axial_length) {
  const double rho = apex_distance(aperture, guide, axial_length);
  if (std::isinf(rho)) return 0;
  const double q = k / (2 * rho);
  return q * aperture * aperture / 4 < kNoPhaseError ? 0 : q;
}

/// integral from -w/2 to w/2 of exp(-j q y^2 + j beta y) dy for q > 0,
/// without the factor exp(j beta^2 / (4 q)) (its magnitude is 1; callers
/// that add two such integrals put the difference of their phases back).
cplx quadratic_integral(double w, double q, double beta) {
  const double scale = std::sqrt(2 * q / kPi);
  const double centre = beta / (2 * q);
  const double t1 = (-w / 2 - centre) * scale;
  const double t2 = (w / 2 - centre) * scale;
  return std::sqrt(kPi / (2 * q)) * std::conj(fresnel_cs(t2) - fresnel_cs(t1));
}

/// Gauss-Legendre nodes and weights on [-1, 1], 8 points.
constexpr double kNode[4] = {0.1834346424956498, 0.5255324099163290,
                             0.7966664774136267, 0.9602898564975363};
constexpr double kWeight[4] = {0.3626837833783620, 0.3137066458778873,
                               0.2223810344533745, 0.1012285362903763};

}  // namespace

FarField::FarField(const HornDesign& d) : kind_(d.kind) {
  const double lambda = ::wavelength_mm(d.freq_mhz);
  lambda_ = lambda;
  k_ = 2 * kPi / lambda;
  if (kind_ == HornKind::pyramidal) {
    width_h_ = d.aperture_h;
    width_e_ = d.aperture_e;
    size_wl_ = std::fmax(width_h_, width_e_) / lambda;
    q_h_ = quadratic_coefficient(k_, d.aperture_h, d.guide_h, d.axial_length);
    q_e_ = quadratic_coefficient(k_, d.aperture_e, d.guide_e, d.axial_length);
    axis_e_ = std::abs(pyramidal_e(0));
    axis_h_ = std::abs(pyramidal_h(0));
    axis_e_field_ = pyramidal_e(0, true);
    axis_h_field_ = pyramidal_h(0, true);
    return;
  }
  const double a = d.aperture_h / 2;
  size_wl_ = d.aperture_h / lambda;
  const double q =
      quadratic_coefficient(k_, d.aperture_h, d.guide_h, d.axial_length);
  const double chi = kTE11Root / a;
  // The integrand's phase runs through at most k a (the Bessel factors)
  // plus q a^2 (the quadratic phase) radians.
  const int panels = 2 + static_cast<int>(std::ceil((k_ * a + q * a * a) / 2));
  const double h = a / panels;
  r_.reserve(8 * panels);
  for (int p = 0; p < panels; ++p) {
    const double mid = (p + 0.5) * h;
    for (int i = 0; i < 8; ++i) {
      const double x = i < 4 ? -kNode[i] : kNode[i - 4];
      const double w = kWeight[i < 4 ? i : i - 4] * h / 2;
      const double r = mid + x * h / 2;
      double j0, j1;
      bessel_j01(chi * r, j0, j1);
      const double p_term = j1 / r;                  // J1(chi r) / r
      const double r_term = chi * j0 - j1 / r;       // chi J1'(chi r)
      const cplx phase = std::polar(1.0, -q * r * r);
      r_.push_back(r);
      sum_term_.push_back(w * r * phase * ((p_term + r_term) / 2));
      diff_term_.push_back(w * r * phase * ((r_term - p_term) / 2));
    }
  }
  cplx e, hh;
  conical(0, e, hh);
  axis_e_ = std::abs(e);
  axis_h_ = std::abs(hh);
  axis_e_field_ = e;
  axis_h_field_ = hh;
}

cplx FarField::pyramidal_e(double sin_theta, bool phase) const {
  const double beta = k_ * sin_theta;
  const double w = width_e_;
  if (q_e_ == 0) {
    const double u = beta * w / 2;
    return u == 0 ? w : w * std::sin(u) / u;
  }
  const cplx i = quadratic_integral(w, q_e_, beta);
  return phase ? std::polar(1.0, beta * beta / (4 * q_e_)) * i : i;
}

cplx FarField::pyramidal_h(double sin_theta, bool phase) const {
  const double beta = k_ * sin_theta;
  const double w = width_h_;
  const double shift = kPi / w;
  if (q_h_ == 0) {
    // integral of cos(pi x / w) exp(j beta x) over the aperture.
    const double u = beta * w / 2;
    const double den = kPi * kPi / 4 - u * u;
    if (std::fabs(den) < 1e-9) return w / 2;
    return (kPi * w / 2) * std::cos(u) / den;
  }
  // cos = (exp(j pi x / w) + exp(-j pi x / w)) / 2: two shifted integrals,
  // whose phase factors exp(j beta'^2 / (4 q)) differ by beta pi / (q w).
  const cplx up = quadratic_integral(w, q_h_, beta + shift);
  const cplx down = quadratic_integral(w, q_h_, beta - shift);
  const double relative = -beta * kPi / (q_h_ * w);
  const cplx sum = (up + std::polar(1.0, relative) * down) / 2.0;
  if (!phase) return sum;
  const double b = beta + shift;
  return std::polar(1.0, b * b / (4 * q_h_)) * sum;
}

void FarField::conical(double sin_theta, cplx& e, cplx& h) const {
  const double u = k_ * sin_theta;
  cplx s0 = 0, s2 = 0;
  for (std::size_t i = 0; i < r_.size(); ++i) {
    const double x = u * r_[i];
    double j0 = 1, j2 = 0;
    if (x != 0) {
      double j1;
      bessel_j01(x, j0, j1);
      j2 = 2 * j1 / x - j0;
    }
    s0 += sum_term_[i] * j0;
    s2 += diff_term_[i] * j2;
  }
  e = s0 + s2;
  h = s0 - s2;
}

PlaneAmplitudes FarField::at(double theta) const {
  const double s = std::sin(theta);
  const double obliquity = (1 + std::cos(theta)) / 2;
  PlaneAmplitudes a;
  if (kind_ == HornKind::pyramidal) {
    a.e = obliquity * std::abs(pyramidal_e(s)) / axis_e_;
    a.h = obliquity * std::abs(pyramidal_h(s)) / axis_h_;
  } else {
    cplx e, h;
    conical(s, e, h);
    a.e = obliquity * std::abs(e) / axis_e_;
    a.h = obliquity * std::abs(h) / axis_h_;
  }
  return a;
}

PlaneFields FarField::fields(double theta) const {
  const double s = std::sin(theta);
  const double obliquity = (1 + std::cos(theta)) / 2;
  cplx e, h;
  if (kind_ == HornKind::pyramidal) {
    e = pyramidal_e(s, true);
    h = pyramidal_h(s, true);
  } else {
    conical(s, e, h);
  }
  return {obliquity * e / axis_e_field_, obliquity * h / axis_h_field_};
}

SampledPattern sample_far_field(const FarField& f, std::optional<double> rim) {
  // As the dish integrals of old: twenty intervals to a lobe, and never
  // fewer than one to a quarter degree.
  const int per_half_pi =
      std::max(360, static_cast<int>(20 * f.aperture_wavelengths()));
  const int total = 2 * per_half_pi;
  SampledPattern p;
  p.wavelength_mm = f.wavelength_mm();
  auto add = [&](double theta) {
    const PlaneFields v = f.fields(theta);
    p.theta.push_back(theta);
    p.e.push_back(v.e);
    p.h.push_back(v.h);
  };
  if (rim && *rim > 0 && *rim < kPi) {
    const int before = std::max(
        2, static_cast<int>(std::ceil(total * *rim / kPi)));
    const int after = std::max(2, total - before + 1);
    for (int i = 0; i < before; ++i) add(*rim * i / before);
    for (int i = 0; i <= after; ++i)
      add(i == after ? kPi : *rim + (kPi - *rim) * i / after);
  } else {
    for (int i = 0; i <= total; ++i) add(i == total ? kPi : kPi * i / total);
  }
  return p;
}
