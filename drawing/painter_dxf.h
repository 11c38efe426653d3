// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The DXF painter: AutoCAD R12 ASCII, the oldest form every CAD and CNC
// program still reads, in millimetres ($INSUNITS 4, metric $MEASUREMENT 1).
// Every page is drawn in one model space, each shifted right by its
// PageStart::dx.
//
// Three layers, each of its own colour, that a cutter's software assigns its
// operations by: CUT (red, continuous), FOLD (blue, the file's own DASHED
// line type, 10 points on and 10 off as the printed template has it) and
// TEXT (white on black, black on white). Straight edges are LINE entities,
// circular arcs ARC (or CIRCLE) entities, and a curve traced by its points
// (the dish profile) one POLYLINE however many points it has, so a machine
// follows it in one pass. A DXF line has no width: the cutter's kerf is its
// own.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "drawing/box.h"
#include "drawing/painter.h"

class DxfPainter : public Painter {
 public:
  void begin_page(const PageStart& start) override;
  void end_page() override;
  void width(double mm) override;
  void role(LineKind kind) override;
  /// A point of a traced curve that repeats the one before adds a segment
  /// of no length: it is left out.
  void polyline(const std::vector<Point>& points, bool closed,
                bool traced) override;
  void arc(const Arc& a) override;
  /// TEXT of the height of a capital: 0.72 of the font size.
  void text(double x, double y, double size_mm, const std::string& s) override;

  /// Writes the whole file in one piece: the `comments` (group 999, one
  /// line each), the header with `extent` as $EXTMIN and $EXTMAX (what a
  /// CAD program's first view shows), the tables and the entities painted.
  void finish(std::ostream& os, const std::vector<std::string>& comments,
              const Box& extent) const;

 private:
  std::string entities_;
  double dx_ = 0.0;
  LineKind role_ = LineKind::Cut;
};

/// DXF text is one line of printable characters: line ends and other
/// control characters become blanks.
std::string dxf_text(const std::string& text);
