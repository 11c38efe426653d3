// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/curve_fit.h"
#include "dish/entries.h"

#include <cmath>
#include <ostream>
#include <string>

#include "dish/offset_dish.h"
#include "dish/rotate_point.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

using kovris::max_pts;

FitResult fit_offset_curve(const FitPoints& points, double large_diameter,
                           std::ostream& progress) {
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
      xoff[off_num] = std::sqrt(4 * f * f + L * L) + (x_offset - 2 * f);
      const double cos_tilt = xoff[off_num] / L;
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
      last_error = error;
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
    progress << " Curve fitting, error = " << error
             << ",  minimum error = " << min_error << "\n";
    ++best.focal_lengths;
    f = f + 0.1;
  }
  return best;
}

FitPoints OffsetDish::fit_frame(int further) const {
  FitPoints points;
  points.off_num = further + 2;
  points.xin[0] = 0;
  points.yin[0] = 0;
  points.xin[1] = odepth;
  points.yin[1] = odepth_position;
  points.xin[points.off_num] = 0;
  points.yin[points.off_num] = large_diameter;
  return points;
}

void OffsetDish::curve_fit(Console& con) {
  const int further = con.integer(
      "\nNumber of additional points for curve fitting: ",
      Range::between(0, max_pts - 3));
  FitPoints points = fit_frame(further);
  // A measured point lies on the dish: between its edges, and no deeper
  // than it is long. That also keeps every trial's error a finite number.
  const Range on_dish = on_dish_range(typed_large_);
  for (int i = 2; i < points.off_num; ++i) {
    points.xin[i] = ask_length(
        con, std::string("\nDepth of dish at next point in") + units + ": ",
        on_dish, Overflow::kLength);
    points.yin[i] = ask_length(
        con,
        std::string("\nDistance of next point from bottom edge along large "
                    "axis  in") +
            units + ": ",
        on_dish, Overflow::kLength);
  }
  fit(con, points, con.out);
}

void OffsetDish::fit(Console& con, const FitPoints& points,
                     std::ostream& out) {
  bad = 0;
  const int off_num = points.off_num;
  const FitResult fit = fit_offset_curve(points, large_diameter, out);
  if (!fit.found) {
    con.refuse(
        "No fit was found: every trial of the search left a squared error of "
        "1000000 mm^2 or more over these points; no results are given.");
    bad = 4;
    return;
  }
  focal_length = fit.focal_length;
  tilt_angle = fit.tilt_angle;
  ybot = fit.y_offset;
  xbot = ybot * ybot / (focal_length * 4);
  Rotate_point(0, large_diameter, tilt_angle, xtop, ytop);
  f_over_D = focal_length / (2 * (ytop + ybot));
  fit_error_ = std::sqrt(fit.min_error / (off_num - 1));
  out << "Average surface error for " << off_num - 1
      << " points on surface = " << fit_error_ / metric << units;
}

void o_curfit(Console& con) {
  con.out << "\n\nTRIAL CURVE_FITTING FOR OFFSET PARABOLIC DISH ANTENNA \n\n";
  OffsetDish dish;
  dish.get_freq(con);
  dish.offset_init2(con, true);
  dish.curve_fit(con);
  if (dish.bad_input() >= 3) return;
  dish.report(con);
}
