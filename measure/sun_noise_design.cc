// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/sun_noise_design.h"

#include <cmath>

namespace {

// Computes what a sun of given flux adds to an antenna's temperature and relates that rise to Y
// factor, system temperature and G/T. design_sun_noise first divides the rise by the beam's size
// factor, then solves for whichever of Y factor and system temperature was not given.
constexpr double kPi = 3.14159265358979323846;
constexpr double kBoltzmann = 1.380649e-23;  // J/K, exact since 2019
constexpr double kSunDeg = 0.5;

}  // namespace

double sun_temperature_rise_k(double flux_sfu, double gain_dbi,
                              double wavelength_mm) {
  const double lambda = wavelength_mm / 1000;
  const double gain = std::pow(10, gain_dbi / 10);
  return flux_sfu * 1e-22 * gain * lambda * lambda / (8 * kPi * kBoltzmann);
}

double sun_size_factor(double beamwidth_deg) {
  const double r = kSunDeg / beamwidth_deg;
  return 1 + 0.38 * r * r;
}

double dish_rule_beamwidth_deg(double diameter_mm, double wavelength_mm) {
  return 70 * wavelength_mm / diameter_mm;
}

double dish_rule_gain_dbi(double diameter_mm, double efficiency,
                          double wavelength_mm) {
  const double x = kPi * diameter_mm / wavelength_mm;
  return 10 * std::log10(efficiency * x * x);
}

SunNoiseResult design_sun_noise(const SunNoiseInput& in) {
  SunNoiseResult r;
  if (in.beamwidth_deg) r.size_factor = sun_size_factor(*in.beamwidth_deg);
  r.sun_k = sun_temperature_rise_k(in.flux_sfu, in.gain_dbi, in.wavelength_mm) /
            r.size_factor;
  if (in.system_k) {
    r.system_k = *in.system_k;
    r.y_db = 10 * std::log10(1 + r.sun_k / r.system_k);
  } else {
    // Needs y_db whenever system_k is empty, and above 0, since at 0 dB the divisor below is 0. At
    // 10 dB the divisor is 9, so a rise of 1492.8 K means 165.9 K.
    r.y_db = *in.y_db;
    r.system_k = r.sun_k / (std::pow(10, r.y_db / 10) - 1);
  }
  r.g_over_t_db = in.gain_dbi - 10 * std::log10(r.system_k);
  return r;
}
