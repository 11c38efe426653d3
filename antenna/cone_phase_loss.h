// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The loss of a conical horn against a uniformly illuminated aperture of the
// same diameter, as a function of its aperture phase error.
#pragma once

/// What `Lc` returns for a phase error outside the fitted range: a sentinel,
/// never a loss to subtract from a gain.
constexpr double kLcOutOfRange = 999.0;

/// True when `s` lies in the range 0 to 1 that the loss polynomial fits
/// (false for NaN).
bool Lc_in_range(double s);

/// Loss in dB, taper and phase error together, of a smooth-walled conical
/// horn whose phase error at the aperture rim is `s` wavelengths:
/// the cubic 0.80375807 - 0.98591418 s + 19.893228 s^2 - 8.0330824 s^3,
/// a fit to the published conical-horn gain curves. Lc(0) = 0.80375807,
/// Lc(3/8) is about 2.81. Accuracy, measured against a direct integration
/// of the aperture field of the dominant TE11 mode with the quadratic phase
/// of that error (whose loss at s = 0 is the mode's 0.774 dB, an aperture
/// efficiency of 0.837): within 0.12 dB for 0 <= s <= 0.5, the range of the
/// optimum horn at s = 3/8; beyond that the cubic falls short of the
/// integral, by 0.34 dB at s = 0.6, 2.1 dB at 0.8 and 4.4 dB at 1.
/// Outside that range (or for NaN) it returns kLcOutOfRange; the caller
/// reports the phase error, this function prints nothing.
double Lc(double s);
