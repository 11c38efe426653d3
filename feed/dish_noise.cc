// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/dish_noise.h"

#include <cmath>

#include "drawing/measure.h"

namespace {

/// The integrals of sin^2 phi (`s`) and cos^2 phi (`c`) over the phi of
/// [0, 2 pi) where a sin(phi) < b (a >= 0).
struct PhiShare {
  double s = 0, c = 0;
};
PhiShare below(double a, double b) {
  if (a < 1e-12) {
    // Every phi or none; on the horizon itself half (a step's midpoint,
    // which keeps the trapezoid sum exact across it).
    const double all = b > 1e-12 ? kPi : b < -1e-12 ? 0.0 : kPi / 2;
    return {all, all};
  }
  if (b >= a) return {kPi, kPi};
  if (b <= -a) return {0, 0};
  // sin(phi) < sin(alpha) on (pi - alpha, 2 pi + alpha).
  const double alpha = std::asin(b / a);
  const double base = (kPi + 2 * alpha) / 2, swing = std::sin(2 * alpha) / 2;
  return {base - swing, base + swing};
}

/// sin(theta) times P integrated over the phi below the horizon.
double ground_density(double theta, double e2, double h2,
                      const NoiseScene& scene) {
  const PhiShare w = below(std::sin(theta) * std::cos(scene.elevation),
                           std::cos(theta) * std::sin(scene.elevation));
  // With the E-plane horizontal the vertical lies in the feed's H-plane:
  // the roles of sin^2 and cos^2 change over.
  const double ws = scene.e_plane_vertical ? w.s : w.c;
  const double wc = scene.e_plane_vertical ? w.c : w.s;
  return std::sin(theta) * (e2 * ws + h2 * wc);
}

}  // namespace

AntennaNoise antenna_noise(const SampledPattern& p, double rim,
                           const NoiseScene& scene) {
  const Quadrature all = quadrature_to(p, p.theta.back());
  const Quadrature dish = quadrature_to(p, rim);
  double total = 0, ground = 0;
  for (std::size_t i = 0; i < all.count; ++i) {
    const double e2 = std::norm(p.e[i]), h2 = std::norm(p.h[i]);
    total += all.w[i] * std::sin(p.theta[i]) * kPi * (e2 + h2);
    ground += all.w[i] * ground_density(p.theta[i], e2, h2, scene);
  }
  // Less the part up to the rim, which falls on the dish.
  for (std::size_t i = 0; i < dish.count; ++i)
    ground -= dish.w[i] * ground_density(p.theta[i], std::norm(p.e[i]),
                                         std::norm(p.h[i]), scene);
  if (dish.tail_weight > 0)
    ground -= dish.tail_weight *
              ground_density(rim, std::norm(field_at(p, Plane::e, rim)),
                             std::norm(field_at(p, Plane::h, rim)), scene);
  AntennaNoise n;
  if (!(total > 0)) return n;
  n.ground_share = std::fmax(ground / total, 0.0);
  n.spill_k = n.ground_share * scene.ground_k;
  n.antenna_k = n.spill_k + (1 - n.ground_share) * scene.sky_k;
  return n;
}

double receiver_temperature_k(double nf_db) {
  return 290 * (std::pow(10, nf_db / 10) - 1);
}

SystemNoise system_noise(double antenna_k, double receiver_k,
                         double line_loss_db, double gain_dbi) {
  const double loss = std::pow(10, line_loss_db / 10);
  SystemNoise s;
  s.system_k = antenna_k / loss + 290 * (1 - 1 / loss) + receiver_k;
  s.gain_db = gain_dbi - line_loss_db;
  s.g_over_t_db = s.gain_db - 10 * std::log10(s.system_k);
  return s;
}
