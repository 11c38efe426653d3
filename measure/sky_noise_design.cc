// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/sky_noise_design.h"

#include "console/console.h"
#include "measure/sky_ground.h"

// Turns a measured Y factor in dB into a receiver's noise temperature and noise figure, or into a
// sentence saying why none can be given. The dB value becomes a power ratio, the ratio becomes a
// temperature, and a refusal ends the work before any figure is stored.
const char kNoNoiseFigure[] =
    "no value (Y factor too large for these temperatures)";

SkyNoiseResult design_sky_noise(double y_db, double t_sky_k,
                                float t_ground_k) {
  SkyNoiseResult r;
  const double Y_factor = power_ratio(y_db);
  const std::optional<double> Te =
      receiver_temperature(Y_factor, t_sky_k, t_ground_k);
  if (!Te) {
    // The comparison is exact because the temperature divides by Y - 1: 1e-20 dB rounds to a ratio
    // of exactly 1, while 4000 dB means 10^400, beyond a double.
    if (Y_factor == 1.0)
      r.refusal = "No noise temperature can be computed for a Y factor of " +
                  format_g(y_db) +
                  " dB: its power ratio rounds to 1. Enter a larger Y factor.";
    else
      r.refusal = "No noise temperature can be computed for a Y factor of " +
                  format_g(y_db) +
                  " dB: the numbers are too large to compute with.";
    return r;
  }
  if (*Te < 0.0) {
    r.refusal = y_factor_beyond_bound(y_db, t_sky_k, t_ground_k);
    return r;
  }
  r.noise_temperature_k = *Te;
  r.noise_figure_db = noise_figure_db(*Te);
  return r;
}

std::string y_factor_beyond_bound(double y_db, double t_sky_k,
                                  float t_ground_k) {
  const std::string said =
      "A Y factor of " + format_g(y_db) + " dB is more than sky at " +
      format_g(t_sky_k, 6) + " K and ground at " + format_g(t_ground_k, 6) +
      " K can give: the receiver's noise temperature would be below 0 K. ";
  const std::optional<double> bound = largest_y_factor_db(t_sky_k, t_ground_k);
  // With sky and ground both at 290 K the bound is 0 dB, which leaves no positive Y factor to
  // name, so the closing sentence is given instead.
  if (bound && *bound > 0.0)
    return said + "The Y factor is at most 10 log10(" +
           format_g(t_ground_k, 6) + " / " + format_g(t_sky_k, 6) + ") = " +
           format_g(*bound, 5) + " dB.";
  return said + "Only ground warmer than the sky gives a Y factor above 0 dB.";
}

std::string ground_temperature_problem(float fahrenheit) {
  // -460 gives (-460 - 32) / 1.8 + 273 = -0.33 K and is refused; 0 K itself passes.
  if (fahrenheit_to_kelvin(fahrenheit) >= 0.0f) return "";
  return "The answer " + format_g(fahrenheit, 6) +
         " is not accepted here: it is below absolute zero; enter a "
         "temperature of at least " +
         format_g(kelvin_to_fahrenheit(0.0), 6) + " degrees Fahrenheit.";
}
