// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The design of an offset-fed dish (menu entries O and T): a section of a
// larger paraboloid whose rim is an ellipse. From the measured rim axes and
// deepest point the three-point search (dish/three_points.h) finds the
// parent paraboloid; entry T finds it by the curve fit (dish/curve_fit.h).
// Then where the focus lies, the tilt for a beam on the horizon, the feed
// angles and beamwidth (dish/offset_feed.h) and the gain. Lengths in mm,
// angles in radians.
#pragma once

#include "antenna/feed_aperture.h"
#include "dish/offset_feed.h"

struct Range;

/// The answers entry T accepts, in the user's unit: a large axis of at most
/// 10000 mm (the grid search has about 6 x L focal lengths), a deepest point
/// no deeper than the large axis is long, and points that lie on the dish,
/// from 0 to the large axis `typed_large` (as typed).
Range fitted_large_axis_range();
Range fitted_depth_range(double typed_large);
Range on_dish_range(double typed_large);

/// The warning of entry T for a large axis shorter than the small one,
/// said on the error stream (with its line end); it goes on.
extern const char kAxesSwapped[];

/// Said in place of the feed beamwidth when the small axis has no positive
/// taper.
extern const char kOffsetNoBeamwidth[];

/// The four measurements of an offset dish and the wavelength, mm.
struct OffsetMeasurements {
  double wavelength = 0;
  double large_diameter = 0;   ///< large axis of the rim
  double small_diameter = 0;   ///< small axis of the rim
  double odepth = 0;           ///< depth at the deepest point
  double odepth_position = 0;  ///< deepest point from the bottom edge
};

/// An offset dish: what was measured, the parent paraboloid found, and the
/// report's figures.
struct OffsetDish {
  OffsetMeasurements measured;
  double tilt_angle = 0;    ///< rad, large axis against the paraboloid axis
  double focal_length = 0;  ///< mm, of the parent paraboloid
  double xbot = 0, ybot = 0;  ///< mm, bottom edge in parabola coordinates
  double xtop = 0, ytop = 0;  ///< mm, the large axis as a vector
  double f_over_D = 0;      ///< of the full parent paraboloid
  OffsetAim aim;            ///< focus to the edges, the feed angles
  OffsetTaper taper;        ///< equivalent f/D and the feed beamwidth
  double gain_50_dbi = 0;   ///< over the small-axis circle, 50 % efficiency
  double gain_60_dbi = 0;   ///< and 60 %
  /// A G3RPE feed horn for the equivalent f/D (not reported by the entries).
  FeedAperture feed_horn{0, 0};
  /// Why no results are given, in the dialogue's words; nullptr when they
  /// are.
  const char* refusal = nullptr;
};

/// The diameter of the full parent paraboloid, mm: 2 (ytop + ybot).
double parabola_diameter(const OffsetDish& dish);

/// Entry O's refusal of axes the wrong way round (the small longer than the
/// large: its tilt estimate needs small <= large); nullptr otherwise.
const char* offset_axes_refusal(double large_diameter, double small_diameter);

/// Entry T's warning (kAxesSwapped) for the same axes; nullptr otherwise.
const char* offset_axes_warning(double large_diameter, double small_diameter);

/// Entry O: the three-point search, then the report's figures.
OffsetDish design_offset_dish(const OffsetMeasurements& measured);

/// The report's figures of a dish whose paraboloid is set (by either
/// search): the aim, the taper, the gains and the feed horn; the refusal
/// when any figure the report shows is not finite.
void complete_offset_dish(OffsetDish& dish);
