// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The one surface every template is drawn on. Each path operation writes its
// PostScript text, byte for byte as the template files have always had it,
// and records the same line, arc or label in a Drawing (drawing/drawing.h)
// with its role, so that the PDF, SVG, DXF and sheets draw exactly what the
// PostScript draws, from the design's own numbers (the file prints them in
// its %g format; the drawing keeps them whole).
//
// The text that is no geometry (comments, gsave, the dash, the font) goes to
// `ps()` directly. All numbers go through that one stream, so each keeps the
// precision the lines before it set, as in a file written in one pass.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "drawing/point.h"

/// A coordinate as the file writes it: in the stream's %g format, or, for
/// the few the templates have always written with a decimal point (the horn
/// plate name's "-10.0"), as that text. The value is what the drawing keeps.
struct PsNumber {
  PsNumber(double v) : value(v) {}  // NOLINT: a plain number converts
  PsNumber(double v, const char* as_written) : value(v), text(as_written) {}
  double value;
  const char* text = nullptr;
};

class Canvas {
 public:
  /// How path coordinates are written: millimetres, each followed by the
  /// file's "mm" procedure, or bare PostScript points (the dish curve),
  /// which the drawing turns into millimetres at 72 to the inch.
  enum class Unit { kMillimetre, kPoint };

  Canvas();

  /// The file's text so far, for everything that draws nothing.
  std::ostream& ps() { return text_; }

  /// Ends the file's header (everything before the first page).
  void end_header();
  /// Ends the current page's text (the file adds its showpage) and starts
  /// the next page. Its cut lines that meet end to end are joined, so each
  /// piece's outline is one line, closed where it comes back to its start.
  void end_page();
  /// The text after the last page; returns the drawing.
  Drawing finish();

  void unit(Unit u) { unit_ = u; }

  /// "x mm y mm translate": the page origin moves to `offset` (mm); what is
  /// drawn after it on this page lies there.
  void origin(const Point& offset);

  /// "newpath": starts an empty path.
  void newpath();
  /// "x mm y mm moveto" (or "x y moveto" in points).
  void moveto(const Point& p, const char* tail = "\n");
  void moveto(PsNumber x, PsNumber y, const char* tail = "\n");
  /// "x mm y mm lineto": a straight segment to `p`.
  void lineto(const Point& p, const char* tail = "\n");
  /// A segment of this path that the drawing holds in another line's role
  /// (the PostScript outline crosses the solder flap's hinge, which is a
  /// fold line of its own): written, not recorded with this path.
  void lineto_elsewhere(const Point& p, const char* tail = "\n");
  /// "0 0 r mm a0 a1 arc": the arc about the page origin, counter-clockwise
  /// from a0 to a1 degrees, joined to the current point by a segment.
  void arc(double radius, double a0, double a1, const char* tail = "\n");
  /// "0 0 r mm a0 a1 arcn": the same, clockwise.
  void arcn(double radius, double a0, double a1, const char* tail = "\n");
  /// "closepath": the segment back to where the path began.
  void closepath();
  /// "stroke": the path is drawn, and recorded in `role`.
  void stroke(LineKind role, const char* tail = "\n");
  /// "stroke" of a smooth curve traced by its points (the dish profile),
  /// recorded in `role` as one traced line (drawing/drawing.h).
  void stroke_traced(LineKind role, const char* tail = "\n");
  /// "stroke" of a path the drawing already holds in another role (a dashed
  /// line over the outline: the outline wins): written only.
  void stroke_over(const char* tail = "\n");
  /// "(text) show" at the current point (the last moveto): a label.
  void show(const std::string& text);

 private:
  void number(PsNumber v);
  double mm(double v) const;
  Point page_point(const Point& p) const;
  void segment_to(const Point& page_p);
  void break_run();
  void record_arc(double radius, double a0, double a1, bool clockwise);
  void record(LineKind role, bool traced);
  void clear_path();

  std::ostringstream text_;
  Drawing drawing_;
  Page page_;
  Unit unit_ = Unit::kMillimetre;
  Point offset_;
  // The path being built, in page mm: finished runs of segments and arcs,
  // the run being drawn, where the path began and the current point.
  std::vector<std::vector<Point>> runs_;
  std::vector<Point> run_;
  std::vector<Arc> arcs_;
  Point start_, current_;
  bool has_current_ = false;
};
