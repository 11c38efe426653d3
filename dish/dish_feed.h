// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Feed geometry of a prime-focus dish: the angle the rim subtends at the
// focus, the extra spreading loss on the way to the rim, the feed taper that
// gives 10 dB edge illumination, and the simple horn that has that taper.
#pragma once

enum class DishFeedStatus {
  kOk,             ///< every value below is real
  kNoTaper,        ///< space attenuation >= 10 dB (f/D below about 0.17):
                   ///< no positive feed taper, so BW3 and the horn are unset
  kRimUnbounded,   ///< the rim distance is beyond a double (an f/D so small
                   ///< that the rim lies almost straight behind the focus,
                   ///< or a focal length near 1e308): only `feedangle` is set
  kHornUnbounded,  ///< f/D so large (about 1e307) that the beamwidth is zero
                   ///< and the horn diameter beyond a double: BW3 is set
};

struct DishFeed {
  double feedangle = 0;             ///< rad, full angle of the rim at the focus
  double R_edge = 0;                ///< mm, focus to rim
  double space_attn = 0;            ///< dB, 20 log10(R_edge / f)
  double desired_taper = 0;         ///< dB, 10 - space_attn
  double BW3 = 0;                   ///< rad, 3 dB beamwidth of the simple horn
  double simple_horn_diameter = 0;  ///< wavelengths, 66 / (BW3 in degrees)
  DishFeedStatus status = DishFeedStatus::kOk;
};

/// The feed of a dish with focal length `focal_length` mm and ratio
/// `f_over_D` (both positive and finite):
///   feedangle = 2 atan2(1, 2 f/D - 1 / (8 f/D))   (past 180 degrees when the
///               focus lies inside the dish, f/D < 0.25)
///   R_edge    = 2 f / (1 + cos(feedangle / 2))
///   BW3       = feedangle sqrt(3 / desired_taper), for a feed whose pattern
///               falls off as 3 dB (angle / BW3)^2
///   horn      = 66 / BW3 (degrees), the usual beamwidth of a horn of that
///               many wavelengths.
/// Geometry exact for a paraboloid; the taper and horn size are the usual
/// engineering approximations. The 66: an in-phase aperture of the TE11
/// mode D wavelengths across has a 3 dB beamwidth of 59.0 / D degrees in
/// the E-plane and 74.3 / D in the H-plane (small angles, from its pattern
/// worked numerically); 66 is close to their geometric mean, 66.2, and
/// about 12 % off either plane.
DishFeed dish_feed(double f_over_D, double focal_length);
