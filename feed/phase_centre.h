// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Phase centres from a sampled far field: for each plane, the point on the
// axis about which the far-field phase varies least across the beam. The
// plane's phase, unwrapped outward from the axis, is fitted by least squares
// to  const + k z0 cos(theta),  each sample weighted by the power it carries,
// |F|^2 sin(theta) times its trapezoid weight, over 0 to the range given;
// the phase centre is the point z0, given as its distance behind the mouth,
// d = -z0 (positive inside the horn). A point source d behind the mouth
// fits to d exactly (to rounding); for the aperture field of a horn the fit
// is as good as the samples (0.25 degree or finer: within 0.01 mm of a fit
// to samples four times as fine).
//
// The range: 0 to the dish's rim angle when the feed is for a dish, else 0
// to the plane's -10 dB angle (90 degrees when it never falls that far).
// A null within the range steps the phase by pi: the unwrapping counts it
// as a change of the field's sign, so the phase runs on across it (a flat
// front with sidelobes fits to the mouth). So between neighbouring samples
// the phase must turn by less than pi/2 away from a null: k |d| sin(theta)
// times the step, which at a quarter degree holds for phase centres up to
// 57 wavelengths from the mouth.
#pragma once

#include <optional>

#include "radiation/pattern_summary.h"
#include "radiation/sampled_pattern.h"

/// The plane's phase centre, mm behind the mouth (negative: in front of
/// it), fitted over theta from 0 to `to` radians (> 0). NaN when the range
/// holds no power to fit.
double phase_centre_mm(const SampledPattern& p, Plane plane, double to);


/// Both planes' phase centres over the ranges above: the rim angle when
/// given, else each plane's -10 dB angle or 90 degrees.
PhaseCentres phase_centres(const SampledPattern& p,
                           std::optional<double> rim);
