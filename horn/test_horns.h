// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The optimum horns the horn tests and the template benchmark start from,
// designed as entry H designs them.
#pragma once

#include <cstdlib>
#include <string>

#include "console/units.h"
#include "horn/horn.h"
#include "horn/horn_design.h"

/// 10000 MHz on WR-90 (22.86 by 10.16 mm), the wavelength as the
/// frequency question sets it.
inline HornGuide wr90_at_10ghz() { return horn_guide(10000.0, 22.86, 10.16); }

/// The optimum horn of `gain` dB (as typed) at 10000 MHz on WR-90,
/// evaluated: lengths, apertures, gains and phase centres, in metric units.
inline Horn optimum_horn(const std::string& gain) {
  reset_units();
  return design_optimum_horn(wr90_at_10ghz(),
                             std::strtod(gain.c_str(), nullptr))
      .horn;
}

/// The same horn with its flat pattern laid out, ready for its template.
inline Horn laid_out_horn(const std::string& gain) {
  Horn h = optimum_horn(gain);
  h.coords();
  return h;
}
