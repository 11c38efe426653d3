// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The SVG painter: SVG 1.1 with its width and height in millimetres and a
// viewBox in millimetres, so a browser, Inkscape or a laser cutter's
// software shows it at true size. Every page is drawn on one canvas, each
// shifted right by its PageStart::dx. SVG counts y down from the top of the
// default sheet (279.4 mm), so a page point (x, y) of a page shifted by dx is
// drawn at (x + dx, 279.4 - y).
//
// The lines are gathered by role and written as two groups, cut lines then
// fold lines, and the labels as a third: a laser cutter's software picks
// its operations by colour, and on a template to cut the cut lines are pure
// red, the fold lines pure blue (and dashed, for the eye and for a
// printer), the labels black. A drawing that is no template (a plot) is
// drawn all in black.
#pragma once

#include <iosfwd>
#include <string>

#include "drawing/box.h"
#include "drawing/design_notes.h"
#include "drawing/painter.h"

class SvgPainter : public Painter {
 public:
  /// `canvas`: what the viewBox shows, page mm (y up); `for_cutting`:
  /// the roles in the cutter's colours.
  SvgPainter(const Box& canvas, bool for_cutting);

  void begin_page(const PageStart& start) override;
  void end_page() override;
  void width(double mm) override;
  void role(LineKind kind) override;
  /// A point that repeats the one before adds a segment of no length
  /// (the dish profile's first "0 0 lineto"), which a cutter may burn as
  /// a dot: it is left out.
  void polyline(const std::vector<Point>& points, bool closed,
                bool traced) override;
  void arc(const Arc& a) override;
  void text(double x, double y, double size_mm, const std::string& s) override;

  /// Writes the whole file: its head, its <title> and <desc> from `notes`
  /// (a line saying that it is a template when there are none), the groups
  /// of the roles that were drawn in, and the labels.
  void finish(std::ostream& os, const DesignNotes& notes) const;

 private:
  /// "M x y " or "L x y " of a page point.
  void point(std::string& d, char op, double x, double y) const;
  void arc_to(std::string& d, const Arc& a, double deg, bool large) const;
  void group(std::ostream& os, LineKind kind) const;

  Box canvas_;
  bool for_cutting_;
  double dx_ = 0.0;
  double width_;
  LineKind role_ = LineKind::Cut;
  /// The paths of each role, cut then fold, and whether the role was
  /// drawn in at all (a group is written for a role used by a line or arc,
  /// even one that draws nothing, as it always has been).
  std::string paths_[2];
  bool used_[2] = {false, false};
  std::string labels_;
  bool any_label_ = false;
};
