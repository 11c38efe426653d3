// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// PostScript path operations for coordinates in millimetres, the words the
// template code writes its files in. Each prints one operation, in the
// stream's current number format (%g with the stream's precision), without a
// line end: the caller ends the line. The word "mm" after each number is the
// template prologue's procedure that turns millimetres into PostScript
// points.
//
// Every name is the same operation, `PS_op`: its numbers, each followed by
// " mm", then the name's own ending. Only the endings differ.
//
// The dashed-line primitives call a procedure `lp` that no template defines:
// a template that draws with them must define it in its prologue.
#pragma once

#include <iosfwd>

#include "drawing/point.h"

/// Numbers (two or four), each printed as "v mm" and separated by blanks,
/// then `ending`.
class PS_op {
 public:
  PS_op(const char* ending, double x, double y);
  PS_op(const char* ending, double x1, double y1, double x2, double y2);
  void printOn(std::ostream& os) const;

 private:
  const char* ending_;
  double v_[4];
  int count_;
};

std::ostream& operator<<(std::ostream& os, const PS_op& op);

namespace ps_ending {
inline constexpr char kPoint[] = " ";
inline constexpr char kLineto[] = " lineto";
inline constexpr char kMoveto[] = " moveto";
inline constexpr char kTranslate[] = " translate ";
inline constexpr char kDash[] = " [8 4 8 4 3 3 3 3 3 15] lp";
}  // namespace ps_ending

/// An operation on one point.
template <const char* Ending>
struct PS_op1 : PS_op {
  PS_op1(double x, double y) : PS_op(Ending, x, y) {}
  explicit PS_op1(const Point& p) : PS_op(Ending, p.x(), p.y()) {}
};

/// An operation on two points.
template <const char* Ending>
struct PS_op2 : PS_op {
  PS_op2(double x1, double y1, double x2, double y2)
      : PS_op(Ending, x1, y1, x2, y2) {}
  PS_op2(const Point& a, const Point& b)
      : PS_op(Ending, a.x(), a.y(), b.x(), b.y()) {}
  PS_op2(const Point& a, double x2, double y2)
      : PS_op(Ending, a.x(), a.y(), x2, y2) {}
  PS_op2(double x1, double y1, const Point& b)
      : PS_op(Ending, x1, y1, b.x(), b.y()) {}
};

/// "x mm y mm ".
using PS_point = PS_op1<ps_ending::kPoint>;
/// "x mm y mm lineto".
using PS_lineto = PS_op1<ps_ending::kLineto>;
/// "x mm y mm moveto".
using PS_moveto = PS_op1<ps_ending::kMoveto>;
/// "x mm y mm translate " (with a trailing blank).
using PS_translate = PS_op1<ps_ending::kTranslate>;
/// "x mm y mm [8 4 8 4 3 3 3 3 3 15] lp".
using PS_dashline1 = PS_op1<ps_ending::kDash>;
/// "x1 mm y1 mm x2 mm y2 mm [8 4 8 4 3 3 3 3 3 15] lp".
using PS_dashline = PS_op2<ps_ending::kDash>;
