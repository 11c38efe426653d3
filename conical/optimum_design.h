// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The optimum conical horn for a gain: the horn that reaches the gain with
// the least material. Its slant length is D^2 / (3 lambda), which puts the
// phase error at the aperture rim at s = 3/8 wavelength, where the horn loses
// Lc(3/8), about 2.81 dB, against a uniform aperture; the aperture is sized
// for the gain plus 2.82 dB.
//
// Lengths in mm, angles in radians, gains in dBi.
#pragma once

/// Loss of the optimum horn, dB, added to the requested gain.
constexpr double kOptimumLoss = 2.82;
/// Requested gains the design accepts, dBi, ends included.
constexpr double kOptimumMinGain = 10.0;
constexpr double kOptimumMaxGain = 25.0;

struct OptimumDesign {
  double circum;        ///< mm, aperture circumference
  double aperture_dia;  ///< mm
  double slant_length;  ///< mm, apex to aperture rim
  double flare_sine;    ///< sin(theta) = 1.5 lambda / D
  double flare_angle;   ///< radians, asin(flare_sine) when at most 1
  double axial_length;  ///< mm
};

/// circum = lambda 10^((gain + 2.82) / 20), D = circum / pi,
/// l = D^2 / (3 lambda), theta = asin(0.5 D / l), L = 0.5 (D - d) / tan(theta).
/// When flare_sine exceeds 1 there is no flare angle, and flare_angle and
/// axial_length are left 0.
OptimumDesign optimum_design(double gain, double wavelength, double wg_dia);

/// True when the requested gain gives an aperture wide enough for a flare
/// angle (at least 1.5 wavelengths, a gain of about 10.645 dBi or more).
bool has_flare_angle(const OptimumDesign& d);

/// True when every value of the design is finite and the flare is not 0:
/// false for gains so large that the horn overflows.
bool computable(const OptimumDesign& d);

/// The smallest gain with a flare angle, 20 log10(1.5 pi) - 2.82 dBi
/// (10.6448...).
double least_gain_with_flare();
