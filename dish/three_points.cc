// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/three_points.h"

#include <cmath>

// Each trial turns the deepest point and top edge by the current tilt, solves the parabola through
// them and the bottom edge, and lets the sign of yb choose the next tilt.
ThreePointFit three_point_fit(double large_diameter, double small_diameter,
                              double odepth, double odepth_position) {
  ThreePointFit fit;
  // Negated so that a NaN diameter is refused too.
  if (!(small_diameter <= large_diameter)) {
    fit.outcome = ThreePointOutcome::kNoTilt;
    return fit;
  }
  const double est_tilt_angle = std::asin(small_diameter / large_diameter);
  double tilt_angle = 0.9 * est_tilt_angle;
  double tilt_inc = 0.05;
  int tries = 0;
  bool searching = true;
  double focal_length = 0, xb = 0, yb = 0, xt = 0, yt = 0;
  while (searching) {
    ++tries;
    const double t = tilt_angle;
    const double xd = std::cos(t) * odepth_position - std::sin(t) * odepth;
    const double yd = std::sin(t) * odepth_position + std::cos(t) * odepth;
    xt = std::cos(t) * large_diameter;
    yt = std::sin(t) * large_diameter;
    const double Den = 8 * xd * yt - 8 * xt * yd;
    const double D1 = 2 * yd * yd * yt - 2 * yt * yt * yd;
    const double D2 = 4 * yt * yt * xd - 4 * yd * yd * xt;
    // Den is -8 L depth for any tilt; it is zero only when the depth is lost
    // against the axes (the three points on one line).
    if (Den == 0) {
      fit.outcome = ThreePointOutcome::kNoParabola;
      fit.tries = tries;
      return fit;
    }
    focal_length = D1 / Den;
    yb = -D2 / Den;
    if (focal_length == 0) {
      fit.outcome = ThreePointOutcome::kNoParabola;
      fit.tries = tries;
      return fit;
    }
    xb = yb * yb / (4 * focal_length);
    // Tested before the tolerance, so a 501st trial fails whatever its yb.
    if (tries > 500) {
      fit.outcome = ThreePointOutcome::kFailed;
      searching = false;
    } else if (yb > 0.01) {
      tilt_angle = tilt_angle + tilt_inc;
    } else if (yb < -0.01) {
      tilt_angle = tilt_angle - tilt_inc;
      // For 600 by 540, 55 deep at 270, the fifth trial at 1.208 rad overshoots; the sixth repeats
      // 1.158 and the seventh adds only 0.025. All steps down total about 0.1 rad at most, so a
      // start farther above the solution cannot reach it.
      tilt_inc = tilt_inc * 0.5;
    } else {
      searching = false;
    }
  }
  fit.tilt_angle = tilt_angle;
  fit.focal_length = focal_length;
  fit.xbot = xb;
  fit.ybot = yb;
  fit.xtop = xt;
  fit.ytop = yt;
  fit.tries = tries;
  // yt is measured from the bottom edge, so adding yb gives the top edge's distance from the axis.
  const double full_diameter = 2 * (yt + yb);
  if (full_diameter == 0) {
    fit.outcome = ThreePointOutcome::kNoParabola;
    return fit;
  }
  fit.f_over_D = focal_length / full_diameter;
  return fit;
}
