// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Gain loss of a pyramidal horn from the phase error across its aperture.
//
// The aperture of a flared horn is not a plane of equal phase: the wave at
// its edge has travelled the slant distance rho from the flare's apex, not
// the axial one, and lags by about aperture^2 / (8 wavelength rho)
// wavelengths. The losses for that error in each plane are tenth-degree
// polynomial fits through the E- and H-plane loss curves of the pyramidal
// horn as Balanis (Antenna Theory, the chapter on horns) gives them with
// the gain 10 (1.008 + log10(a b / wavelength^2)) - (LE + LH) dB that
// corrected_horn_gain (antenna/horn_figures.h) uses. The fits are exact to 1e-6 dB at the tenths 0, 0.1,
// ... 1.0 of a wavelength, where the curves were read to three digits (0,
// 0.2, 0.55, 1.3, 2.5, 4.05, 5.9, 8.1, 10.1, 10.9, 11.0 dB in the E-plane;
// 0, 0.1, 0.3, 0.7, 1.25, 1.8, 2.5, 3.3, 4.0, 4.7, 5.3 dB in the H-plane).
//
// Accuracy, measured against a direct numerical integration of the aperture
// field the curves describe (uniform across the E-plane, half-cosine across
// the H-plane, with that quadratic phase): the E-plane fit is within 0.15 dB
// from 0 to 0.9 wavelength and 0.5 dB high at 1.0 (the integral falls again
// past 0.9, the curve does not); the H-plane fit is within 0.17 dB from 0 to
// 1.0. Between the tenths the fits wiggle: near 0.03 wavelength the H-plane
// loss comes out about -0.16 dB (a small gain) and the E-plane one 0.15 dB
// too high. Losses in dB, phase errors in wavelengths.
#pragma once

#include <iosfwd>

/// Phase error at the aperture edge, in wavelengths, for one plane of the
/// horn: aperture^2 / (8 wavelength rho), rho = aperture / (2 sin(flare)).
/// A flare angle of exactly zero (walls parallel to the axis) has no phase
/// error and gives 0 (so does an aperture of 0). Lengths in mm, angle in radians.
double phase_error(double aperture, double flare_angle, double wavelength);

/// E-plane gain loss in dB for the phase error `s` (wavelengths). Outside
/// 0..1 (or NaN) it writes "ERROR: excessive phase error in Le\n\n" to `err`
/// and counts the loss as 1.0 dB.
double Le(double s, std::ostream& err);

/// H-plane gain loss in dB for the phase error `t`, as `Le` (message
/// "ERROR: excessive phase error in Lh\n\n").
double Lh(double t, std::ostream& err);
