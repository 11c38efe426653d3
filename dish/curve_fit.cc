// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/curve_fit.h"

#include <cmath>

#include "dish/rotate_point.h"

using kovris::max_pts;

// Grid-searches for the paraboloid that best fits the measured points, then turns the best trial
// into an offset dish. fit_frame lays out the points, with the top edge at index off_num, and the
// caller fills any gap before design_fitted_offset_dish hands them to fit_offset_curve. The search
// keeps its state in locals and returns the best trial, from which the dish's geometry is derived
// before complete_offset_dish runs.
FitResult fit_offset_curve(const FitPoints& points, double large_diameter,
                           const FitProgress& progress) {
  const double L = large_diameter;
  const int off_num = points.off_num;
  const double* xin = points.xin;
  const double* yin = points.yin;
  double xoff[max_pts];
  double yoff[max_pts];
  FitResult best;
  double last_error = 0;
  double min_error = 1000000.0;
  double error = 0;
  int wrong_way = 0;
  double f = 0.4 * L;
  // A large axis below the smallest double's reach has no grid at all.
  if (!(f * 4 > 0)) return best;
  while (f <= L) {
    double tilt_angle = 1.0;
    wrong_way = 0;
    double y_offset = 0;
    while (y_offset <= L && tilt_angle > 0.1 && wrong_way <= 5) {
      const double x_offset = y_offset * y_offset / (f * 4);
      // The slot at off_num holds the top edge's x, and the error sum stops before it. With f =
      // 240, L = 600 and offset 0 this is 768.4 - 480 = 288.4, so cos_tilt is 0.481 and the tilt
      // about 1.07 rad.
      xoff[off_num] = std::sqrt(4 * f * f + L * L) + (x_offset - 2 * f);
      const double cos_tilt = xoff[off_num] / L;
      // The negated test also stops on NaN, which a plain > 1.0 would let through.
      if (!(cos_tilt <= 1.0)) break;  // no real tilt
      tilt_angle = std::acos(cos_tilt);
      // Rotate_point for every point, its cos and sin taken once per trial.
      const Rotation turn(tilt_angle);
      error = 0;
      for (int i = 0; i < off_num; ++i) {
        turn.apply(xin[i] - x_offset, yin[i] - y_offset, xoff[i], yoff[i]);
        const double dy = yoff[i] - y_offset;
        const double xcalc = dy * dy / (f * 4) + x_offset;
        const double dx = xcalc - xoff[i];
        error += dx * dx;
      }
      ++best.trials;
      if (error > last_error)
        ++wrong_way;
      else
        wrong_way = 0;
      // Carried over to the next focal length, whose first trial is therefore compared with the
      // last one computed here.
      last_error = error;
      // A NaN error fails this test, so it can't become the best trial.
      if (error < min_error) {
        min_error = error;
        best.found = true;
        best.min_error = error;
        best.focal_length = f;
        best.y_offset = y_offset;
        best.tilt_angle = tilt_angle;
      }
      y_offset = y_offset + 1.0;
    }
    if (progress) progress(error, min_error);
    ++best.focal_lengths;
    f = f + 0.1;
  }
  return best;
}

FitPoints fit_frame(const OffsetMeasurements& measured, int further) {
  FitPoints points;
  // With further = 3 the top edge lands at index 5, leaving 2 to 4 at zero until filled.
  points.off_num = further + 2;
  points.xin[0] = 0;
  points.yin[0] = 0;
  points.xin[1] = measured.odepth;
  points.yin[1] = measured.odepth_position;
  points.xin[points.off_num] = 0;
  points.yin[points.off_num] = measured.large_diameter;
  return points;
}

OffsetFit design_fitted_offset_dish(const OffsetMeasurements& measured,
                                    const FitPoints& points,
                                    const FitProgress& progress) {
  OffsetFit result;
  result.dish.measured = measured;
  const double L = measured.large_diameter;
  const FitResult fit = fit_offset_curve(points, L, progress);
  // Without a fit the focal length is still 0, and the divisions below would use it.
  if (!fit.found) {
    result.refusal =
        "No fit was found: every trial of the search left a squared error of "
        "1000000 mm^2 or more over these points; no results are given.";
    return result;
  }
  OffsetDish& dish = result.dish;
  dish.focal_length = fit.focal_length;
  dish.tilt_angle = fit.tilt_angle;
  dish.ybot = fit.y_offset;
  dish.xbot = dish.ybot * dish.ybot / (dish.focal_length * 4);
  Rotate_point(0, L, dish.tilt_angle, dish.xtop, dish.ytop);
  // For the 600 mm example, 314.7 / (2 * (549.8 + 0)) gives about 0.29.
  dish.f_over_D = dish.focal_length / (2 * (dish.ytop + dish.ybot));
  // At least 1 for points from fit_frame with no further points, so the mean below has a nonzero
  // divisor.
  result.surface_points = points.off_num - 1;
  result.fit_error_mm = std::sqrt(fit.min_error / result.surface_points);
  complete_offset_dish(dish);
  return result;
}
