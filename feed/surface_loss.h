// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// What a reflector's surface error costs in gain: Ruze's loss for a
// surface whose deviations along its normal are random with an rms of
// epsilon and correlated over patches much larger than a wavelength,
//   loss = 10 log10(e) (4 pi epsilon / lambda)^2  dB,
// the gain times exp(-(4 pi epsilon / lambda)^2) (J. Ruze, "Antenna
// tolerance theory - a review", Proc. IEEE 54, 1966, eq. 1, in the
// small-f/D form that counts the path error at twice the surface error).
// Exact for the model; the model overstates the loss somewhat for a deep
// dish (f/D under 0.35), whose rays meet the rim obliquely. The power lost
// from the beam is scattered into a wide, low pedestal around it, which
// the dish's computed pattern (a perfect surface) does not show.
#pragma once

/// dB (0 or more) for an rms surface error `rms_mm` (0 or more) at
/// `wavelength_mm` (above 0).
double ruze_loss_db(double rms_mm, double wavelength_mm);
