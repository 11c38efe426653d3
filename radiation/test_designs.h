// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The horn designs the pattern tests and the pattern benchmark start from.
#pragma once

#include "radiation/horn_design.h"

/// A pyramidal horn at `mhz` on an `a` by `b` mm waveguide, with an `A` by
/// `B` mm aperture `L` mm from the waveguide's end.
inline HornDesign pyramidal_design(double mhz, double a, double b, double A,
                                   double B, double L) {
  HornDesign d;
  d.kind = HornKind::pyramidal;
  d.freq_mhz = mhz;
  d.guide_h = a;
  d.guide_e = b;
  d.aperture_h = A;
  d.aperture_e = B;
  d.axial_length = L;
  return d;
}

/// A conical horn at `mhz` on a round waveguide of `g` mm inside, with an
/// aperture of `D` mm across `L` mm from the waveguide's end.
inline HornDesign conical_design(double mhz, double g, double D, double L) {
  HornDesign d;
  d.kind = HornKind::conical;
  d.freq_mhz = mhz;
  d.guide_h = g;
  d.aperture_h = D;
  d.axial_length = L;
  return d;
}

/// Entry H's 15 dB horn at 10 GHz on WR-90, as its template file gives it.
inline HornDesign horn15() {
  return pyramidal_design(10000, 22.86, 10.16, 78.81, 58.38, 37.47);
}

/// Entry G's 20 dB cone at 10 GHz.
inline HornDesign cone20() { return conical_design(10000, 20, 132, 155); }
