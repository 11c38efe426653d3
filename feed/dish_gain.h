// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The gain and -3 dB beamwidth of a prime-focus dish lit by a sampled feed
// pattern (radiation/sampled_pattern.h), with a chosen point of the feed at
// the focus.
//
// Gain: 10 log10(eta_ap (pi D / lambda)^2), eta_ap the aperture efficiency
// of feed/feed_efficiency.h.
//
// Beamwidth: the far field of the dish's aperture, the plane across its
// rim, lit by the feed's co-polar field CO = (E + H)/2 (referred to the
// focus) spread over it by the reflector: a ray leaving the focus at theta
// meets the aperture at rho = 2 f tan(theta/2) with the field CO(theta) / r,
// r = f / cos^2(theta/2) its path from the focus, all rays with the same
// path length 2 f to the aperture. The rotationally symmetric part of that
// field radiates
//   S(psi) = int_0^t0 CO(theta) rho(theta) J0(k rho(theta) sin psi) d theta
// (d rho = r d theta), and the -3 dB beamwidth is 2 psi where |S| has
// fallen to |S(0)| / sqrt(2), found by bisection to 1e-6 degree. The rest of
// the aperture field, (E - H)/2 cos(2 phi), narrows the dish's beam in one
// plane and widens it in the other; the figure is about their mean (the 15
// dB horn on a 600 mm dish of f/D 0.5: 3.46 degrees, where a direct 2-D
// integral of the whole aperture field gives 3.36 in the dish's E-plane and
// 3.57 in its H-plane). The integral is a trapezoid sum over the pattern's
// samples up to the rim (within 0.01 degree for samples a quarter degree
// apart).
#pragma once

#include "radiation/sampled_pattern.h"

/// dBi, for an aperture efficiency `eta` (> 0) and a dish `diameter_mm`
/// across.
double dish_gain_dbi(double eta, double diameter_mm, double wavelength_mm);

/// Degrees, for a dish `diameter_mm` across whose rim is `rim` radians from
/// the focus, with the feed's point `focus_mm` behind its mouth at the
/// focus. NaN when the aperture is not lit.
double dish_beamwidth_deg(const SampledPattern& p, double rim,
                          double focus_mm, double diameter_mm);
