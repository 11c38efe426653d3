// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The marks a plot page is drawn with (the feed's pattern plot and the
// dish's): a straight line, a dotted line and a label, in page mm.
#pragma once

#include <string>

#include "drawing/drawing.h"

/// The straight line from `a` to `b` in the line kind `kind`.
Polyline plot_line(LineKind kind, Point a, Point b);

/// A dotted line from `a` to `b` on `page`: short solid pieces, 0.8 mm on
/// and 1.6 mm off; nothing for a line of no length.
void plot_dotted(Page& page, Point a, Point b);

/// A label on `page` at (x, y) mm, `size_pt` points.
void plot_label(Page& page, double x, double y, const std::string& text,
                double size_pt = 10);
