// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// What every written form of a drawing is painted through: pages of
// polylines, circular arcs and labels in millimetres, x to the right and y
// up from the page's lower left corner, each line in the role it has on the
// template (cut or fold). One painter a form: PostScript and PDF
// (drawing/painter_postscript.h, painter_pdf.h), SVG and DXF
// (painter_svg.h, painter_dxf.h). A painter writes its numbers and its text
// in its form's own words; the walks that drive it (drawing/paint_page.h
// for the forms of a template, drawing/sheets.cc for the tiled sheets, the
// pattern plot) say only what to draw.
//
// The PostScript template itself is not painted: its canvas writes the
// file's operations as they have always been written (postscript/canvas.h).
#pragma once

#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "drawing/tiling.h"

/// What starts a page.
struct PageStart {
  /// One comment line naming the page (beginning with "%"), in a form that
  /// keeps comments with its pages; empty: none.
  std::string comment;
  /// How far right of its own place the page is drawn, mm: the SVG and DXF
  /// draw every page on one canvas, side by side (page_shifts); a form of
  /// one sheet a page leaves it at 0.
  double dx = 0.0;
};

class Painter {
 public:
  virtual ~Painter() = default;
  virtual void begin_page(const PageStart& start) = 0;
  virtual void end_page() = 0;
  /// The width of the lines that follow, mm.
  virtual void width(double mm) = 0;
  /// The role of the lines and arcs that follow: a printed form draws a
  /// fold dashed (kFoldDashMM on and off) and a cut solid, the SVG gives
  /// each role its colour and the DXF its layer.
  virtual void role(LineKind kind) = 0;
  /// Straight segments through `points`; `closed` back to the first;
  /// `traced`: a smooth curve traced by its points (drawing/drawing.h).
  virtual void polyline(const std::vector<Point>& points, bool closed,
                        bool traced) = 0;
  /// A circular arc in the current role (`a.kind` is not read).
  virtual void arc(const Arc& a) = 0;
  /// One line of Helvetica-Bold `size_mm` high (its font size), baseline
  /// from (x, y).
  virtual void text(double x, double y, double size_mm,
                    const std::string& s) = 0;
};

/// The printed forms, PostScript and PDF, that also keep a graphics state:
/// what the tiled sheets need to place, clip and colour a window of the
/// drawing on each sheet.
class PrintPainter : public Painter {
 public:
  virtual void save() = 0;
  virtual void restore() = 0;
  /// Draws what follows at page = scale * drawing + (dx, dy), mm.
  virtual void place(const Placement& p) = 0;
  virtual void clip(const Window& w) = 0;
  /// Red, green, blue from 0 to 1 for the lines and text that follow.
  virtual void colour(const double rgb[3]) = 0;
};
