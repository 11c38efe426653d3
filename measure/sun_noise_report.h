// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of `kovris sun-noise` from its design: the sun's noise, and
// the Y factor to expect or the system temperature and G/T a measured one
// means. Frequencies in MHz, flux in solar flux units, temperatures in
// kelvin, levels in dB.
#pragma once

#include <iosfwd>

#include "measure/sun_noise_design.h"

/// The report's lines for the design `in` at `freq_mhz` and its result
/// `r`; `dish_gain` says the gain is a dish's at its efficiency, not typed.
void write_sun_noise_report(std::ostream& out, double freq_mhz,
                            const SunNoiseInput& in, bool dish_gain,
                            const SunNoiseResult& r);
