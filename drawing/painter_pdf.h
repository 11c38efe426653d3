// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The PDF painter: each page's content stream gathered as it is painted,
// the whole file written at the end as the PDF file format has it
// (drawing/pdf_file.h) on pages the size of the paper.
//
// Two page styles, each the bytes its files have always had:
//  - Template pages (the PDF of a template and of the pattern plot): no
//    matrix; every length written in PostScript points to 0.001 pt
//    (0.35 micrometres), a line's dash written with the line it applies to.
//  - Sheet pages (the tiled sheets): the page opens with a millimetre
//    matrix ("2.8346 0 0 2.8346 0 0 cm"); every length written in mm to
//    0.0001 mm, each state change as it is asked for.
// Arcs are cubic Bezier curves of at most 22.5 degrees (drawing/bezier_arc.h).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "drawing/painter.h"
#include "drawing/paper.h"
#include "drawing/pdf_file.h"

class PdfPainter : public PrintPainter {
 public:
  enum class Style { TemplatePage, SheetPage };
  PdfPainter(Style style, const Paper& paper, const PdfMeta& meta = PdfMeta());

  void begin_page(const PageStart& start) override;
  void end_page() override;
  void width(double mm) override;
  void role(LineKind kind) override;
  void polyline(const std::vector<Point>& points, bool closed,
                bool traced) override;
  void arc(const Arc& a) override;
  void text(double x, double y, double size_mm, const std::string& s) override;
  void save() override;
  void restore() override;
  /// On a sheet page a matrix ("cm"); on a template page the placement is
  /// worked into the numbers, which stay in points (lengths scaled with
  /// it, kept and taken back by save and restore as a matrix would be;
  /// one given before a page holds for the pages that follow).
  void place(const Placement& p) override;
  void clip(const Window& w) override;
  void colour(const double rgb[3]) override;

  /// The pages painted so far.
  const std::vector<PdfPage>& pages() const { return pages_; }
  /// Writes the whole file of the pages painted.
  void finish(std::ostream& os) const;

 private:
  /// A length (line width, dash, font size) in the style's numbers.
  void length(double mm);
  /// A point in the style's numbers: "x y".
  void point(double x, double y);
  void dash_now(LineKind kind);
  /// A template page writes the role's dash with the next line drawn.
  void flush_role();

  Style style_;
  Paper paper_;
  PdfMeta meta_;
  Placement place_{1.0, 0.0, 0.0};
  std::vector<Placement> saved_;
  std::string content_;
  bool role_pending_ = false;
  LineKind role_ = LineKind::Cut;
  std::vector<PdfPage> pages_;
};
