// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The optimum horns the horn tests and the template benchmark start from,
// designed through the same steps as entry H on typed answers.
#pragma once

#include <sstream>
#include <string>

#include "console/console.h"
#include "console/units.h"
#include "horn/horn.h"

/// The optimum horn of `gain` dB (as typed) at 10000 MHz on WR-90
/// (22.86 by 10.16 mm), evaluated: lengths, apertures, gains and phase
/// centres, in metric units.
inline Horn optimum_horn(const std::string& gain) {
  reset_units();
  std::istringstream in("10000 22.86 10.16 " + gain + "\n");
  std::ostringstream out, err;
  Console con(in, out, err);
  Horn h;
  h.get_freq(con);
  h.get_wg(con);
  h.lookup(con);
  h.simple_gain();
  h.horn_angles();
  h.horn_calcgain(con);
  h.horn_phasecenters(con);
  return h;
}

/// The same horn with its flat pattern laid out, ready for its template.
inline Horn laid_out_horn(const std::string& gain) {
  Horn h = optimum_horn(gain);
  h.coords();
  return h;
}
