// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Fitting the parent paraboloid of an offset dish to many measured points
// (menu entry T): a grid search over the focal length and the offset of the
// paraboloid's vertex from the dish's bottom edge.
#pragma once

#include <functional>

#include "antenna/antenna.h"
#include "dish/offset_design.h"

/// The measured points, in dish coordinates (mm): `xin` depths, `yin`
/// distances from the bottom edge along the large axis. Index 0 is the
/// bottom edge (0, 0), 1 the deepest point, 2 to off_num - 1 the further
/// points, off_num the top edge (0, L). So at most 20 further points.
struct FitPoints {
  double xin[kovris::max_pts] = {};
  double yin[kovris::max_pts] = {};
  int off_num = 2;  ///< further points + 2
};

/// The best trial of the search.
struct FitResult {
  bool found = false;        ///< some trial's error fell below 1000000 mm^2
  double min_error = 0;      ///< mm^2, sum of squared deviations
  double focal_length = 0;   ///< mm
  double y_offset = 0;       ///< mm, bottom edge from the vertex along y
  double tilt_angle = 0;     ///< rad
  long focal_lengths = 0;    ///< grid focal lengths tried (progress lines)
  long trials = 0;           ///< trials whose error was computed
};

/// Searches focal lengths f from 0.4 L to L (L = `large_diameter`, mm), each
/// step adding 0.1 mm; for each f the vertex offset y runs 0, 1, 2 ... mm,
/// with the bottom edge on the parabola at x = y^2 / 4f. The tilt of a trial
/// puts the top edge on the parabola too: cos(tilt) = (sqrt(4 f^2 + L^2) +
/// x - 2 f) / L. Its error is the sum over the points 0 .. off_num - 1 of
/// (x of the parabola at the point's y - the point's x)^2. The offset loop
/// of one f stops at the first of: y past L, the tilt at 0.1 rad or below,
/// the error rising in six trials running, or a trial whose cos(tilt)
/// exceeds 1 (no real tilt: that trial counts for nothing). The first trial
/// with the least error wins (smallest f, then smallest offset).
///
/// After each focal length it gives `progress` the last trial's error and
/// the least error so far (mm^2): the entry shows one progress line for
/// each (dish/fit_report.h) while the search runs. Accuracy: the grid's
/// 0.1 mm in focal length and 1 mm in vertex offset.
using FitProgress = std::function<void(double error, double min_error)>;
FitResult fit_offset_curve(const FitPoints& points, double large_diameter,
                           const FitProgress& progress);

/// The points of `measured` with the bottom edge, the deepest point and the
/// top edge in place and `further` points between them still to fill.
FitPoints fit_frame(const OffsetMeasurements& measured, int further);

/// Entry T's design: the grid search over `points` (from fit_frame, the
/// further points filled), then the paraboloid it found and the report's
/// figures.
struct OffsetFit {
  /// No trial fitted, in the dialogue's words; nullptr when one did.
  const char* refusal = nullptr;
  int surface_points = 0;   ///< the points on the surface: further + 1
  double fit_error_mm = 0;  ///< root-mean-square distance from the parabola
  /// The dish found; its own refusal when its figures are not finite.
  OffsetDish dish;
};
OffsetFit design_fitted_offset_dish(const OffsetMeasurements& measured,
                                    const FitPoints& points,
                                    const FitProgress& progress);
