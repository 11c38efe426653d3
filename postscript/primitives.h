// PostScript path operations for coordinates in millimetres. Each prints one
// operation, in the stream's current number format (%g with the stream's
// precision), without a line end: the caller ends the line. The word "mm"
// after each number is the template prologue's procedure that turns
// millimetres into PostScript points.
//
// The dashed-line primitives call a procedure `lp` that no template defines:
// a template that draws with them must define it in its prologue.
#pragma once

#include <iosfwd>

#include "drawing/point.h"

/// Prints "x mm y mm ".
class PS_point : public Point {
 public:
  PS_point(double x, double y) : xl(x), yl(y) {}
  explicit PS_point(const Point& p) : xl(p.x()), yl(p.y()) {}
  void printOn(std::ostream& os) const;
  double xl, yl;
};

/// Prints "x mm y mm lineto".
class PS_lineto : public Point {
 public:
  PS_lineto(double x, double y) : xl(x), yl(y) {}
  explicit PS_lineto(const Point& p) : xl(p.x()), yl(p.y()) {}
  void printOn(std::ostream& os) const;
  double xl, yl;
};

/// Prints "x mm y mm moveto".
class PS_moveto : public Point {
 public:
  PS_moveto(double x, double y) : xl(x), yl(y) {}
  explicit PS_moveto(const Point& p) : xl(p.x()), yl(p.y()) {}
  void printOn(std::ostream& os) const;
  double xl, yl;
};

/// Prints "x mm y mm translate " (with a trailing blank).
class PS_translate : public Point {
 public:
  PS_translate(double x, double y) : xl(x), yl(y) {}
  explicit PS_translate(const Point& p) : xl(p.x()), yl(p.y()) {}
  void printOn(std::ostream& os) const;
  double xl, yl;
};

/// Prints "x mm y mm [8 4 8 4 3 3 3 3 3 15] lp".
class PS_dashline1 : public Point {
 public:
  PS_dashline1(double x, double y) : xl(x), yl(y) {}
  explicit PS_dashline1(const Point& p) : xl(p.x()), yl(p.y()) {}
  void printOn(std::ostream& os) const;
  double xl, yl;
};

/// Prints "x1 mm y1 mm x2 mm y2 mm [8 4 8 4 3 3 3 3 3 15] lp".
class PS_dashline : public Point {
 public:
  PS_dashline(double x1_, double y1_, double x2_, double y2_)
      : x1(x1_), y1(y1_), x2(x2_), y2(y2_) {}
  PS_dashline(const Point& a, const Point& b)
      : x1(a.x()), y1(a.y()), x2(b.x()), y2(b.y()) {}
  PS_dashline(const Point& a, double x2_, double y2_)
      : x1(a.x()), y1(a.y()), x2(x2_), y2(y2_) {}
  PS_dashline(double x1_, double y1_, const Point& b)
      : x1(x1_), y1(y1_), x2(b.x()), y2(b.y()) {}
  void printOn(std::ostream& os) const;
  double x1, y1, x2, y2;
};

std::ostream& operator<<(std::ostream& os, const PS_point& p);
std::ostream& operator<<(std::ostream& os, const PS_lineto& p);
std::ostream& operator<<(std::ostream& os, const PS_moveto& p);
std::ostream& operator<<(std::ostream& os, const PS_translate& p);
std::ostream& operator<<(std::ostream& os, const PS_dashline1& p);
std::ostream& operator<<(std::ostream& os, const PS_dashline& p);
