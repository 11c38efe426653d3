// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A plane point in millimetres, the unit every template is drawn in.
#pragma once

#include <iosfwd>

class Point {
 public:
  Point() : xc(0.0), yc(0.0) {}
  Point(double x, double y) : xc(x), yc(y) {}

  double x() const { return xc; }
  double y() const { return yc; }
  double x(double v) { return xc = v; }
  double y(double v) { return yc = v; }

  Point operator+(const Point& other) const {
    return Point(xc + other.xc, yc + other.yc);
  }
  void operator+=(const Point& other) {
    xc += other.xc;
    yc += other.yc;
  }

  /// Writes "(x,y)" in the stream's number format, no blanks, no line end.
  void printOn(std::ostream& os) const;

  double xc;  ///< mm
  double yc;  ///< mm
};

std::ostream& operator<<(std::ostream& os, const Point& p);
