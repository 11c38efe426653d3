// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of entry N from its design: the lines of one Y factor, as the
// dialogue prints them after each answer and the `sky-noise` command prints
// them one after another.
#pragma once

#include <iosfwd>

#include "measure/sky_noise_design.h"

/// The noise temperature (4 digits) and the noise figure (3 digits, or
/// kNoNoiseFigure) of a result without a refusal. Leaves 3 digits in force.
void write_sky_noise(std::ostream& out, const SkyNoiseResult& result);
