// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The design of entry N: one Y factor between cold sky and warm ground
// gives the receiver's noise temperature and noise figure, by the
// arithmetic of measure/sky_ground.h, or the entry's refusal of it.
#pragma once

#include <optional>
#include <string>

/// The figures of one Y factor, or the refusal in the dialogue's words.
struct SkyNoiseResult {
  /// Why no noise temperature can be computed; "" when there is one.
  std::string refusal;
  double noise_temperature_k = 0;
  /// dB; empty when the noise temperature has no logarithm (kNoNoiseFigure).
  std::optional<double> noise_figure_db;
};

/// The receiver noise for a Y factor `y_db` (dB, greater than 0) between a
/// sky at `t_sky_k` and ground at `t_ground_k`, kelvin. A Y factor that
/// would put the receiver below 0 K is refused (y_factor_beyond_bound).
SkyNoiseResult design_sky_noise(double y_db, double t_sky_k,
                                float t_ground_k);

/// The refusal, one line, of a Y factor `y_db` larger than sky at `t_sky_k`
/// and ground at `t_ground_k` can give (see largest_y_factor_db), naming
/// that bound.
std::string y_factor_beyond_bound(double y_db, double t_sky_k,
                                  float t_ground_k);

/// Said in place of a noise figure that has no logarithm.
extern const char kNoNoiseFigure[];

/// The refusal of a ground temperature typed in degrees Fahrenheit that
/// lies below absolute zero; "" when it is accepted.
std::string ground_temperature_problem(float fahrenheit);
