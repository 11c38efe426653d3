// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/sky_noise_design.h"

#include "console/console.h"
#include "measure/sky_ground.h"

const char kNoNoiseFigure[] =
    "no value (Y factor too large for these temperatures)";

SkyNoiseResult design_sky_noise(double y_db, double t_sky_k,
                                float t_ground_k) {
  SkyNoiseResult r;
  const double Y_factor = power_ratio(y_db);
  const std::optional<double> Te =
      receiver_temperature(Y_factor, t_sky_k, t_ground_k);
  if (!Te) {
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
  r.noise_temperature_k = *Te;
  r.noise_figure_db = noise_figure_db(*Te);
  return r;
}

std::string ground_temperature_problem(float fahrenheit) {
  if (fahrenheit_to_kelvin(fahrenheit) >= 0.0f) return "";
  return "The answer " + format_g(fahrenheit, 6) +
         " is not accepted here: it is below absolute zero; enter a "
         "temperature of at least " +
         format_g(kelvin_to_fahrenheit(0.0), 6) + " degrees Fahrenheit.";
}
