// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Full beamwidths of the aperture method's far field at a level below
// boresight (levels in dB: radiation/sampled_pattern.h).
#pragma once

#include <optional>

#include "pattern/far_field.h"

/// The full width, degrees, between the first angles either side of the
/// axis where the plane's level has fallen `drop_db` (> 0) below boresight;
/// empty when it does not fall that far within 90 degrees of the axis (a
/// beam wider than 180 degrees). The pattern is searched in steps finer than
/// its lobes, then the crossing is found by bisection to 1e-6 degree.
std::optional<double> beamwidth_deg(const FarField& f, Plane plane,
                                    double drop_db);
