// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The marks a plot page is drawn with (the feed's pattern plot and the
// dish's): a straight line, a dotted line, a label, and a sampled curve
// clipped to the plot's scale, in page mm.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "drawing/drawing.h"

/// A plot's scale: its frame on the page (mm) and the angle and the levels
/// at the frame's edges; 0 degrees at the left edge.
struct PlotScale {
  double left, right, bottom, top;  ///< the frame, mm on the page
  double to_deg;                    ///< the angle at the right edge
  double floor_db, top_db;          ///< the levels at the bottom and top edges
  double x(double deg) const { return left + (right - left) * deg / to_deg; }
  double y(double db) const {
    return bottom + (top - bottom) * (db - floor_db) / (top_db - floor_db);
  }
};

/// The curve through the samples (degrees, dB), in order, clipped to the
/// levels of `scale`: one polyline in `kind` for each run of it within
/// them, from and to the points where it crosses the floor or the top
/// (straight between samples, as it is drawn), so that nothing is drawn
/// outside the frame and nothing within it is left out. A sample on an
/// edge is within.
void plot_curve(Page& page, LineKind kind, const PlotScale& scale,
                const std::vector<std::pair<double, double>>& samples);

/// The straight line from `a` to `b` in the line kind `kind`.
Polyline plot_line(LineKind kind, Point a, Point b);

/// A dotted line from `a` to `b` on `page`: short solid pieces, 0.8 mm on
/// and 1.6 mm off; nothing for a line of no length.
void plot_dotted(Page& page, Point a, Point b);

/// A label on `page` at (x, y) mm, `size_pt` points.
void plot_label(Page& page, double x, double y, const std::string& text,
                double size_pt = 10);
