// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// How much of a prime-focus dish a feed uses, from its sampled far field
// with a chosen point at the focus, factored as feed designers read it
// (P.-S. Kildal, "Factorization of the feed efficiency of paraboloids and
// Cassegrain antennas", IEEE Trans. Antennas Propagat. AP-33, 1985). The
// feed is taken to be a BOR1 feed, as a horn on the fundamental mode is:
// its field is E(theta) sin(phi) theta^ + H(theta) cos(phi) phi^ with E
// and H the E- and H-plane patterns, whose co- and cross-polar parts are
//   CO = (E + H) / 2,   XP = (E - H) / 2,
// both referred to the focus (times exp(j k d cos theta) for a focus d
// behind the mouth). With t0 the rim angle and all integrals over theta:
//   spillover     = int_0^t0 (|CO|^2 + |XP|^2) sin / int_0^pi (|CO|^2 + |XP|^2) sin
//   polarisation  = int_0^t0 |CO|^2 sin / int_0^t0 (|CO|^2 + |XP|^2) sin
//   illumination  = 2 cot^2(t0/2) (int_0^t0 |CO| tan(theta/2))^2 / int_0^t0 |CO|^2 sin
//   phase         = |int_0^t0 CO tan(theta/2)|^2 / (int_0^t0 |CO| tan(theta/2))^2
// and their product is the aperture efficiency
//   2 cot^2(t0/2) |int_0^t0 CO tan(theta/2)|^2 / int_0^pi (|CO|^2 + |XP|^2) sin,
// the dish's gain over that of its aperture uniformly lit (blockage,
// surface error and losses not counted). The integrals are trapezoid sums
// over the samples (radiation/sampled_pattern.h): with samples a quarter
// degree apart or finer, and twenty to a lobe, each factor is within 1e-4
// of its integral.
#pragma once

#include "radiation/pattern_summary.h"
#include "radiation/sampled_pattern.h"


/// The factors for a dish whose rim is `rim` radians from the focus (above
/// 0 and below pi), with the point `focus_mm` behind the mouth (negative:
/// in front of it) at the focus. All zero when the pattern holds no power.
FeedEfficiency feed_efficiency(const SampledPattern& p, double rim,
                               double focus_mm);

/// The pattern referred to the point `focus_mm` behind the mouth instead of
/// the mouth's centre: each sample times exp(j k focus_mm cos theta).
SampledPattern referred_to(const SampledPattern& p, double focus_mm);
