// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The flat pattern of a cone wall: unrolled, a cone of flare half-angle theta
// is an annular sector of opening angle 360 sin(theta) degrees, whose radii
// are the slant distances from the apex to the waveguide end and to the
// aperture. This is what the conical horn template draws.
#pragma once

#include "drawing/drawing.h"
#include "drawing/drawing_limit.h"
#include "drawing/point.h"
#include "postscript/template_file.h"

struct FlatPattern {
  double inner_radius;        ///< mm, 0.5 d / sin(theta)
  double outer_radius;        ///< mm, 0.5 D / sin(theta)
  double rotation_angle_deg;  ///< degrees, 360 sin(theta)
  Point offset;               ///< mm, page position of the apex
};

/// The pattern of a cone from waveguide diameter d to aperture diameter D
/// (mm) at flare half-angle theta (radians), with the apex placed at
/// (outer_radius + 25, 140) mm on the page. Exact to rounding. A flare of 0
/// has no pattern: the radii are then infinite and `drawable` is false.
FlatPattern flat_pattern(double wg_dia, double aperture_dia,
                         double flare_angle);

/// The largest outer radius drawn, mm: the largest length any template
/// draws (drawing/drawing_limit.h). PostScript interpreters stop with a
/// limitcheck on arcs much larger (Ghostscript's bounding-box device fails
/// near 30 m; the apex then lies one radius in from the page edge, so the
/// sector spans up to two).
constexpr double kMaxOuterRadiusMM = kMaxDrawnMM;

/// False when the pattern has no size or a negative one (sin(theta) 0 or
/// less) or a value is too large to compute with.
bool drawable(const FlatPattern& p);

/// Sectors under 269 degrees start at 90 degrees (first straight edge
/// pointing up from the apex), wider ones at 0 degrees, so that they stay
/// on the page as far as possible. Degrees.
double sector_start_deg(const FlatPattern& p);
