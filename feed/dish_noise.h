// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The noise a prime-focus dish hears, and the system's temperature and G/T
// at the receiver's input.
//
// The feed's power pattern over the whole sphere is that of a BOR1 feed,
//   P(theta, phi) = |E(theta)|^2 sin^2 phi + |H(theta)|^2 cos^2 phi
// (its co- and cross-polar power together), phi from its H-plane. The
// power inside the rim angle falls on the dish and goes out in the main
// beam, which is taken to see the sky at every elevation (its sidelobes
// onto the ground are left out); the power past the rim goes where the
// feed sends it, onto the ground (a flat earth at one temperature) below
// the horizon and into the sky above it. With the dish's axis `elevation`
// above the horizon, the feed looks the other way, and with its E-plane
// vertical a direction (theta, phi) of the feed points below the horizon
// when
//   sin(theta) sin(phi) cos(elevation) < cos(theta) sin(elevation)
// (cos phi in place of sin phi with the E-plane horizontal). The share g
// of the feed's power spilled onto the ground is the integral of P over
// those directions past the rim, over the integral of P over the sphere:
// the integral over phi in closed form, over theta a trapezoid sum over the
// samples (radiation/sampled_pattern.h; within 1e-4 of the integral with
// samples a quarter degree apart). The antenna temperature is then
//   T_A = g T_ground + (1 - g) T_sky.
//
// At the receiver's input, through a line of loss L (a power ratio, 1 or
// more) at 290 K:
//   T_sys = T_A / L + 290 (1 - 1 / L) + T_receiver,
//   G/T = G - 10 log10(L) - 10 log10(T_sys)  dB/K,
// with G the dish's gain (less the surface's loss, where counted) and a
// receiver of noise figure F dB at 290 (10^(F/10) - 1) K (IEEE standard
// reference temperature).
#pragma once

#include "radiation/sampled_pattern.h"

struct NoiseScene {
  double elevation = 0;  ///< radians, 0 to pi/2
  double sky_k = 10, ground_k = 290;
  bool e_plane_vertical = true;
};

struct AntennaNoise {
  double ground_share = 0;  ///< g: the feed's power spilled onto the ground
  double spill_k = 0;       ///< g T_ground
  double antenna_k = 0;     ///< T_A
};

/// The antenna temperature of the dish whose rim is `rim` radians (above
/// 0, below pi) from the focus, fed by `p`. All zero when `p` holds no
/// power.
AntennaNoise antenna_noise(const SampledPattern& p, double rim,
                           const NoiseScene& scene);

/// Kelvin, for a noise figure `nf_db` (0 or more).
double receiver_temperature_k(double nf_db);

struct SystemNoise {
  double system_k = 0;      ///< T_sys at the receiver's input
  double gain_db = 0;       ///< the gain referred there, dBi
  double g_over_t_db = 0;   ///< dB/K
};

/// The figures at the receiver's input, for an antenna temperature
/// `antenna_k`, a receiver of `receiver_k`, a line loss `line_loss_db` (0
/// or more) and the antenna's gain `gain_dbi`.
SystemNoise system_noise(double antenna_k, double receiver_k,
                         double line_loss_db, double gain_dbi);
