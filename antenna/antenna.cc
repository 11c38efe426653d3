// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/antenna.h"

#include <ostream>

#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

using kovris::c;

Antenna::Antenna()
    : wavelength(0.0),
      freq(0.0),
      H_wg(0.0),
      E_wg(0.0),
      axial_length(0.0),
      H_aperture(0.0),
      E_aperture(0.0),
      horn_gain(0.0),
      E_phase_center(0.0),
      H_phase_center(0.0),
      E_flare_angle(0.0),
      H_flare_angle(0.0),
      E_side(0.0),
      E_ang(0.0),
      H_side(0.0),
      H_ang(0.0),
      aperture(0.0),
      efficiency(0.0),
      rayleigh_dist(0.0),
      directivity(0.0),
      fod(0.0),
      bad(0) {}

const Range& frequency_range() {
  static const Range range = Range::between(kMinFreqMHz, kMaxFreqMHz);
  return range;
}

void Antenna::get_freq(Console& con) {
  set_freq(con.number("\nFrequency in MHz: ", frequency_range()));
}

void Antenna::set_freq(double mhz) {
  freq = mhz;
  wavelength = c / (freq * 1000.0);
}

bool Antenna::waveguide_suits() const {
  return !(0.98 * H_wg > wavelength) && !(2.0 * H_wg < wavelength);
}

void Antenna::get_wg(Console& con) {
  con.out << "         ____________     \n"
          << "        |     E      |   waveguide  \n"
          << "        |     ^ -->H |             Hint: for WR-90\n"
          << "        |     |      |               H = 22.86 mm. = 0.9 in.,\n"
          << "         ------------                E = 10.16 mm. = 0.4 in. \n\n";
  bad = 1;
  while (bad >= 1) {
    // A broad side too large to hold is refused below, as out of range.
    H_wg = ask_length(
        con,
        std::string("\nEnter H-plane inside dimension of waveguide in ") +
            units + ": ",
        Range::any(), Overflow::kPassOn);
    // The narrow side sets no cutoff, but it is drawn in the templates: a
    // side of 0 or less is no waveguide, and one beyond the horn dimensions'
    // range gives numbers no PostScript interpreter can draw.
    E_wg = ask_length(
        con,
        std::string("\nEnter E-plane inside dimension of waveguide in ") +
            units + ": ",
        Range::between(kMinHornDimension, kMaxHornDimension),
        Overflow::kLength);
    if (waveguide_suits()) {
      bad = 0;
    } else {
      con.out << kGuideOutOfRange;
      ++bad;
      if (bad > 3) return;
    }
  }
}

