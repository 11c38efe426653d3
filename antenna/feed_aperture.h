// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The aperture of a rectangular feed horn that lights a dish of a given f/D
// evenly in both planes, after G3RPE's published feed-horn design curves.
//
// The curves are replaced by straight lines in f/D (apertures in
// wavelengths): H = 2.864 f/D - 0.575, E = 1.727 f/D - 0.129. The lines
// follow the curves to about 2 % for f/D below 0.8 and about 6 % above.
// Below f/D 0.2 (H at 0.575 / 2.864 = 0.201 and less) the H line gives no
// aperture at all; a feed horn is then impossible and the callers refuse it
// through the waveguide check.
#pragma once

/// Feed-horn aperture, mm.
struct FeedAperture {
  double H;  ///< H-plane (broad) side
  double E;  ///< E-plane (narrow) side
};

/// The G3RPE lines at `f_over_D` for `wavelength` (mm); the arithmetic is
/// (f/D * slope - offset) * wavelength in double.
FeedAperture g3rpe_feed_aperture(double f_over_D, double wavelength);
