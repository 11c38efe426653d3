// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The parent paraboloid of an offset dish from three measured points: the
// bottom edge, the deepest point and the top edge.
#pragma once

enum class ThreePointOutcome {
  kConverged,   ///< the bottom edge lies within 0.01 mm of the axis
  kFailed,      ///< 500 trials without that; the 501st trial's values are set
  kNoTilt,      ///< small axis longer than the large one: no tilt estimate
  kNoParabola,  ///< the three points give no parabola (on one line, or a
                ///< focal length of zero): nothing to report
};

struct ThreePointFit {
  double tilt_angle = 0;    ///< rad, large axis against the paraboloid axis
  double focal_length = 0;  ///< mm
  double xbot = 0, ybot = 0;  ///< mm, bottom edge in parabola coordinates
  double xtop = 0, ytop = 0;  ///< mm, the large axis as a vector
  double f_over_D = 0;      ///< f / (2 (ytop + ybot)), of the full paraboloid
  int tries = 0;            ///< trials run
  ThreePointOutcome outcome = ThreePointOutcome::kConverged;
};

/// Searches the tilt at which the parabola y^2 = 4 f x through the bottom
/// edge (xb, yb), the deepest point and the top edge has its vertex at the
/// bottom edge (|yb| <= 0.01 mm). All lengths in mm: `large_diameter` L and
/// `small_diameter` of the rim, `odepth` the depth of the deepest point and
/// `odepth_position` its distance from the bottom edge along the large axis.
///
/// For a tilt t the deepest point lies at (xd, yd) and the top edge at
/// (xt, yt) from the bottom edge; with Den = 8 xd yt - 8 xt yd the parabola
/// has f = (2 yd^2 yt - 2 yt^2 yd) / Den and yb = -(4 yt^2 xd - 4 yd^2 xt) /
/// Den, xb = yb^2 / 4f. The search starts at 0.9 asin(small / L), steps the
/// tilt up by 0.05 rad while yb > 0.01 and, each time yb < -0.01, steps back
/// and halves the step. At most 501 trials. Accuracy: the bottom edge within
/// 0.01 mm of the vertex.
ThreePointFit three_point_fit(double large_diameter, double small_diameter,
                              double odepth, double odepth_position);
