// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// How a horn feeds a prime-focus dish of a given f/D: the rim angle, the
// levels the feed puts on the rim, and the aperture efficiency.
//
// Efficiency (Balanis, Antenna Theory, eq. 15-28, the co-polar part of a
// feed whose pattern is A_E(theta) sin^2 phi + A_H(theta) cos^2 phi in
// power terms, as a horn's is), with the feed's power normalised over the
// whole sphere:
//   eta = cot^2(t0/2) |integral 0..t0 of (A_E + A_H)/2 tan(theta/2) d theta|^2
//         x 2 / integral 0..pi of (A_E^2 + A_H^2)/2 sin theta d theta
// = illumination times spillover; t0 the rim angle. A_E and A_H are the
// amplitude patterns relative to boresight: the feed's phase centre is taken
// to be at the focus, so no phase error is counted. (The pattern command
// gives the efficiency from the complex patterns, factored, by
// feed/feed_efficiency.h; this figure, which leaves the phase out, is
// never below that one, since |E + H| <= |E| + |H|.) Both integrals by
// Simpson's rule with steps finer than the pattern's lobes (error below
// 1e-4 in eta).
#pragma once

#include <functional>

#include "radiation/sampled_pattern.h"

/// Rim angle seen from the focus, radians: 2 atan(1 / (4 f/D)).
double rim_angle(double f_over_d);

/// The space attenuation at `theta` from the focus, dB (negative):
/// 20 log10((1 + cos theta) / 2).
double space_attenuation_db(double theta);

/// Aperture efficiency, 0 to 1, of the dish whose rim is `rim` radians
/// (0 to pi) from the focus, fed by `pattern(theta)` (both planes'
/// amplitudes relative to boresight, theta 0 to pi). `lobe_count` is about
/// how many lobes the pattern has over the half sphere (the aperture in
/// wavelengths does): the integration steps are finer than those.
double aperture_efficiency(
    const std::function<PlaneAmplitudes(double)>& pattern, double rim,
    double lobe_count);
