// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The W2IMU dual-mode feedhorn as the field solver builds it: the input
// guide of diameter d, a cone to the aperture diameter D at the flare
// half-angle (44.6 deg) lambda / D, and the cylindrical phasing section of
// diameter D in which TE11 and TM11 come 0.75 cycle apart:
//   L_phasing = 0.75 / (1 / lambda_g(TE11) - 1 / lambda_g(TM11)),
//   lambda_g = lambda / sqrt(1 - (lambda / (D k))^2), k = 1.70646 (TE11)
//   and 0.81983 (TM11),
// the design entry W's own formulas and constants (the phasing section
// comes out within 0.07 % of the exact Bessel-zero ratios). The flare's
// axial length is (D - d) / 2 / tan(half-angle).
//
// Lengths in mm, frequency in MHz.
#pragma once

#include <optional>
#include <string>

struct W2imuGeometry {
  double flare_half_angle = 0;  ///< radians
  double flare_length = 0;      ///< along the axis, throat to the cone's end
  double phasing_length = 0;    ///< the cylinder after it
};

/// The geometry of the feed of input diameter `guide` and aperture
/// `aperture` at `freq_mhz`; empty with `why` (one sentence) when the input
/// guide is cut off, the aperture no wider than it, or too small to carry
/// TM11.
std::optional<W2imuGeometry> w2imu_geometry(double freq_mhz, double guide, double aperture,
                                            std::string& why);
