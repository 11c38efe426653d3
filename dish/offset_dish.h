// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// An offset-fed dish (menu entries O and T): a section of a larger
// paraboloid whose rim is an ellipse. From the measured rim axes and deepest
// point (and, in T, further points) the program finds the parent paraboloid,
// where the focus lies, how far to tilt the dish for a beam on the horizon,
// the feed angles and beamwidth, and the gain.
#pragma once

#include <iosfwd>

#include "antenna/antenna.h"

class Console;
struct FitPoints;
struct Range;

/// The answers entry T accepts, in the user's unit: a large axis of at most
/// 10000 mm (the grid search has about 6 x L focal lengths), a deepest point
/// no deeper than the large axis is long, and points that lie on the dish,
/// from 0 to the large axis `typed_large` (as typed).
Range fitted_large_axis_range();
Range fitted_depth_range(double typed_large);
Range on_dish_range(double typed_large);

/// The warning, on the error stream, for a large axis shorter than the
/// small one (with its line end and a blank line).
extern const char kAxesSwapped[];

/// Said in place of the feed beamwidth when the small axis has no positive
/// taper.
extern const char kOffsetNoBeamwidth[];

class OffsetDish : public Antenna {
 public:
  OffsetDish();

  /// A second frequency that hides Antenna's; it stays 0.
  double freq;
  double diameter;           ///< not used by the offset dish
  double small_diameter;     ///< mm, small axis of the rim
  double large_diameter;     ///< mm, large axis of the rim
  double depth;              ///< not used by the offset dish
  double odepth;             ///< mm, depth at the deepest point
  double odepth_position;    ///< mm, deepest point from the bottom edge
  double tilt_angle;         ///< rad, large axis against the paraboloid axis
  double focal_length;       ///< mm, of the parent paraboloid
  double equiv_f_over_D;     ///< f/D of the conventional dish with this feed
  double f_over_D;           ///< f/D of the full parent paraboloid
  double feedangle;          ///< not used by the offset dish
  double feedang_deg;        ///< not used by the offset dish
  double small_feedangle;    ///< rad, feed angle across the small axis
  double small_feedang_deg;  ///< degrees
  double large_feedangle;    ///< rad, feed angle along the large axis
  double large_feedang_deg;  ///< degrees
  double R_edge;             ///< mm, edge distance for the feed taper
  double R_aim;              ///< mm, focus to dish along the feed's aim
  double space_attn;         ///< dB; stays 0 (a local is used)
  double desired_taper;      ///< dB; stays 0 (a local is used)
  double BW3;                ///< rad, 3 dB beamwidth of the feed
  double simple_horn_diameter;  ///< stays 0
  double dish_gain;          ///< dBi
  double xbot, ybot;         ///< mm, bottom edge in parabola coordinates
  double xtop, ytop;         ///< mm, the large axis as a vector

  /// Asks the two axes (again while the large is shorter than the small and
  /// the user answers 1 to 3 to the retry question, whose answer goes to
  /// `bad`), then the depth and position of the deepest point, in the
  /// user's unit. Sizes of zero or less are refused at the prompt. With
  /// `for_fitting` (entry T) the large axis is at most 10000 mm (the grid
  /// search has about 6 x L focal lengths) and the deepest point lies on the
  /// dish: depth at most, and position from 0 to, the large axis. Without
  /// it (entry O), going on with the small axis longer than the large one
  /// is said to leave the tilt undefined, sets `bad` to 4 and asks no more.
  void offset_init2(Console& con, bool for_fitting = false);

  /// The large axis as typed, in the user's unit: sets `large_diameter`
  /// (mm) and keeps the typed value for the ranges of entry T.
  void set_large_axis(double typed);

  /// The closed-form three-point search (three_point_fit). Sets
  /// `bad` to 0, or to 4 with a message when there is nothing to report
  /// (small axis longer than the large one, or no parabola).
  void three_points(Console& con);

  /// The grid search over measured points of entry T (fit_offset_curve).
  /// Sets `bad` to 0, or to 4 with a message when no trial fitted.
  void curve_fit(Console& con);

  /// The fit itself, over `points` (the bottom edge, deepest point and top
  /// edge already in place): the progress lines and the average surface
  /// error on `out` (the console's output in the dialogue), the members as
  /// three_points leaves them. Sets `bad` to 0, or to 4 with a message on
  /// the console's error stream when no trial fitted.
  void fit(Console& con, const FitPoints& points, std::ostream& out);

  /// mm: the root-mean-square distance of the points from the fitted
  /// parabola, as `fit` shows it.
  double fit_error_mm() const { return fit_error_; }

  /// `points` with the bottom edge, the deepest point and the top edge of
  /// this dish in place and `further` points between them still to fill.
  FitPoints fit_frame(int further) const;

  /// True when every number of the reports below is finite; otherwise says
  /// so, sets `bad` to 4 and returns false.
  bool check_results(Console& con);

  /// Prints the focal length, the full paraboloid, where its vertex and the
  /// focus lie, and the tilt; sets `R_aim`, `large_feedangle` and
  /// `small_feedangle`.
  void display_results(Console& con);

  /// Prints the feed angles and the feed beamwidth (in words when no
  /// positive taper exists); sets the feed members and the G3RPE feed horn
  /// apertures for `equiv_f_over_D`.
  void offset_illumination(Console& con);

  /// Prints the gain at 50 % and 60 % efficiency over the small-axis circle.
  void offset_calc_gain(Console& con);

  /// The report of entries O and T once the dish is found: check_results,
  /// then (when it passes) display_results, offset_illumination and
  /// offset_calc_gain.
  void report(Console& con);

 private:
  double typed_large_ = 0;  ///< the large axis as typed, for the T ranges
  double fit_error_ = 0;    ///< mm, the average surface error of `fit`
};
