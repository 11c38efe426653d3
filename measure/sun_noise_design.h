// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The quiet sun as the yardstick of a receiving system: the Y factor
// between the sun and the cold sky beside it that a system should show,
// and the G/T that a measured one means.
//
// A receiver of one polarisation takes half the sun's flux density S
// (solar flux units, 1e-22 W m^-2 Hz^-1) over the antenna's effective
// area G lambda^2 / (4 pi), so the sun raises the antenna temperature by
//   dT = S 1e-22 G lambda^2 / (8 pi k)  K,
// k Boltzmann's constant, for a sun small beside the beam. A sun of
// Ws = 0.5 deg in a beam Wa deg wide at -3 dB fills it less: dT / K with
//   K = 1 + 0.38 (Ws / Wa)^2
// (the usual allowance for a Gaussian beam over the solar disc; it grows
// past a tenth for a beam under 1 deg, where the disc's brightness, not
// uniform, matters).
// Then Y = 1 + dT / T_sys, and from a measured Y
//   T_sys = dT / (Y - 1),  G/T = 10 log10(8 pi k K (Y - 1) / (S 1e-22 lambda^2)),
// which the gain drops out of (it is G - 10 log10(T_sys)). The sky beside
// the sun is taken to be cold against the system's own noise.
#pragma once

#include <optional>

/// The rise of the antenna temperature, kelvin (dT above, before K), for
/// `flux_sfu`, `gain_dbi` and `wavelength_mm`.
double sun_temperature_rise_k(double flux_sfu, double gain_dbi,
                              double wavelength_mm);

/// K for a beam `beamwidth_deg` (> 0) wide at -3 dB.
double sun_size_factor(double beamwidth_deg);

/// A dish's -3 dB beamwidth as the rule of thumb has it, 70 lambda / D
/// degrees.
double dish_rule_beamwidth_deg(double diameter_mm, double wavelength_mm);

/// dBi of a dish `diameter_mm` across at aperture efficiency `efficiency`
/// (0 to 1): 10 log10(eta (pi D / lambda)^2).
double dish_rule_gain_dbi(double diameter_mm, double efficiency,
                          double wavelength_mm);

struct SunNoiseInput {
  double wavelength_mm = 0;
  double flux_sfu = 0;   ///< above 0
  double gain_dbi = 0;
  std::optional<double> beamwidth_deg;  ///< empty: K = 1
  std::optional<double> system_k;       ///< above 0: the Y to expect
  std::optional<double> y_db;           ///< above 0: what it means
};

struct SunNoiseResult {
  double size_factor = 1;   ///< K
  double sun_k = 0;         ///< dT / K
  double y_db = 0;          ///< expected, or as measured
  double system_k = 0;      ///< as given, or from the measured Y
  double g_over_t_db = 0;
};

/// The figures of `in`, which carries either `system_k` or `y_db`.
SunNoiseResult design_sun_noise(const SunNoiseInput& in);
