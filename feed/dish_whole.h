// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The dish as a whole, after the feed's summary: its own far field
// (feed/dish_pattern.h), what its surface costs (feed/surface_loss.h),
// the noise it hears at an elevation and the system's G/T
// (feed/dish_noise.h); and the comment lines `kovris pattern` and
// `kovris simulate` print for them below the dish's gain.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "feed/dish_noise.h"
#include "feed/dish_pattern.h"
#include "radiation/sampled_pattern.h"

/// What was asked beyond the dish's gain.
struct DishWholeRequest {
  std::optional<double> surface_rms_mm;
  std::optional<double> elevation_deg;  ///< 0 to 90
  double sky_k = 10, ground_k = 290;
  bool e_plane_vertical = true;
  /// The receiver: its temperature, or its noise figure (dB); with either,
  /// the system's temperature and G/T.
  std::optional<double> receiver_k, receiver_nf_db;
  double line_loss_db = 0;
  bool inches = false;  ///< the surface error is shown in inches
};

struct DishWhole {
  DishWholeRequest request;
  DishPattern pattern;
  std::optional<double> ruze_db;
  double gain_dbi = 0;  ///< the dish's gain less the surface's loss
  std::optional<AntennaNoise> noise;
  std::optional<double> receiver_k;
  std::optional<SystemNoise> system;
};

/// The figures for the dish whose rim is `rim` radians from the focus and
/// `diameter_mm` across, with the feed's point `focus_mm` behind its mouth
/// at the focus, fed by `p`.
DishWhole dish_whole(const SampledPattern& p, double rim, double focus_mm,
                     double diameter_mm, const DishWholeRequest& request);

/// An angle of the dish's pattern, degrees, as its line and plot show it:
/// two decimals, or three significant figures below 0.1 degree.
std::string dish_angle_text(double deg);

/// The lines: the dish's pattern always; the surface, the noise and the
/// system when asked (the system needs the noise, which needs an
/// elevation).
void write_dish_whole_lines(std::ostream& os, const DishWhole& d);
