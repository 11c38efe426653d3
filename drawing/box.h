// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// An upright rectangle, mm: what a page draws, the window a sheet shows, the
// extent of a whole drawing. One type for all of them, grown a point or a
// box at a time.
#pragma once

#include <cmath>

#include "drawing/point.h"

struct Box {
  double xmin = HUGE_VAL, xmax = -HUGE_VAL;  ///< mm
  double ymin = HUGE_VAL, ymax = -HUGE_VAL;  ///< mm

  /// No point added yet (a default box), or an inverted one.
  bool empty() const { return !(xmin <= xmax) || !(ymin <= ymax); }

  /// Grows to hold (x, y). A NaN coordinate is not taken.
  void add(double x, double y) {
    xmin = std::fmin(xmin, x);
    xmax = std::fmax(xmax, x);
    ymin = std::fmin(ymin, y);
    ymax = std::fmax(ymax, y);
  }
  void add(const Point& p) { add(p.x(), p.y()); }

  /// Grows to hold `other` as well; an empty `other` changes nothing.
  void unite(const Box& other) {
    if (other.empty()) return;
    add(other.xmin, other.ymin);
    add(other.xmax, other.ymax);
  }

  /// The box widened by `by` mm on every side.
  Box grown(double by) const {
    return Box{xmin - by, xmax + by, ymin - by, ymax + by};
  }

  /// Shifted by (dx, dy) mm.
  Box moved(double dx, double dy) const {
    return Box{xmin + dx, xmax + dx, ymin + dy, ymax + dy};
  }
};
