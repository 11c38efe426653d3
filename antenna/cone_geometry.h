// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Geometry and gain of a smooth-walled conical horn fed by a circular
// waveguide: the cone between the waveguide (diameter d) and the aperture
// (diameter D), of axial length L and flare half-angle theta (axis to wall).
//
// Lengths in mm, angles in radians, gains in dBi. The formulas are the
// program's own, with its constants pi and crad; results agree with exact
// arithmetic to the last printed digit.
#pragma once

/// Aperture efficiency assumed for a conical horn (0.52 is 52 %).
constexpr double kConeEfficiency = 0.52;

/// Cutoff wavelength / diameter of a circular waveguide: the dominant TE11
/// mode, and TM01, the next mode (above it the guide is over-moded). A mode
/// whose Bessel-function zero is x cuts off at pi D / x: TE11 has x = 1.8412
/// (the first zero of J1'), 1.7063 rounded to 1.706; TM01 has x = 2.4048
/// (the first zero of J0), 1.3064 rounded to 1.306.
constexpr double kTE11Cutoff = 1.706;
constexpr double kTM01Cutoff = 1.306;

/// theta = atan(0.5 (D - d) / L), radians. 0 for a straight tube (D == d).
double flare_from_length(double aperture_dia, double wg_dia,
                         double axial_length);

/// L = 0.5 (D - d) / tan(theta), mm. theta must be neither 0 nor so small
/// that the length overflows; the result is then not finite.
double length_from_flare(double aperture_dia, double wg_dia,
                         double flare_angle);

/// Uncorrected gain, dBi: 10 log10(0.52 pi r^2 4 pi / lambda^2), r = D / 2.
/// Not finite when the aperture is too large to compute with.
double simple_gain_dBi(double aperture_dia, double wavelength);

/// Gain of a uniformly illuminated aperture, dBi: 20 log10(pi D / lambda).
/// The corrected gain is this less Lc(s).
double uniform_gain_dBi(double aperture_dia, double wavelength);

/// Phase error at the aperture rim, wavelengths: s = D^2 / (8 lambda l),
/// where l = 0.5 D / sin(theta) is the slant length from the apex to the rim.
/// 0 when sin(theta) or D is 0, the limit of a vanishing flare or aperture.
/// NaN or infinite
/// for apertures too large to compute with (Lc then refuses it).
double cone_phase_error(double aperture_dia, double flare_angle,
                        double wavelength);
