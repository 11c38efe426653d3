// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The worked lens the lens room's tests start from: 10 GHz, 300 mm asked
// at a plate spacing of 20 mm, fed by a 100 mm horn with apertures of 80
// (H) and 60 (E) mm on WR-90.
#pragma once

#include "lens/lens_design.h"

/// The free-space wavelength at 10 GHz by the program's speed of light, mm.
inline constexpr double kWavelength10GHz = 299792456.0 / 1e7;

inline LensInput worked_lens_input() {
  LensInput in;
  in.wavelength = kWavelength10GHz;
  in.diameter = 300.0;
  in.spacing = 20.0;
  in.feed.H_wg = 22.86;
  in.feed.E_wg = 10.16;
  in.feed.axial_length = 100.0;
  in.feed.H_aperture = 80.0;
  in.feed.E_aperture = 60.0;
  in.feed.gain_dbi = 17.25;
  in.feed.E_phase_center = 0.5;
  in.feed.H_phase_center = 0.45;
  return in;
}
