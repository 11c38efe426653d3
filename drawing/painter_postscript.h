// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The PostScript painter of the tiled sheets: every page sets its page size
// and works in millimetres ("2.834646 2.834646 scale"), lengths to 0.0001
// mm, each state change written as it is asked for. The file's head carries
// the comments, the page size and the printer correction, which every page
// takes back after setpagedevice (that resets the graphics state, and with
// it the correction).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "drawing/painter.h"
#include "drawing/paper.h"

class PostScriptPainter : public PrintPainter {
 public:
  /// Writes the file's head to `os`: "%! PostScript", the `comments` (a
  /// line end inside one written as a blank), the page size of `paper`, the
  /// printer correction and the procedures the pages use.
  PostScriptPainter(std::ostream& os, const Paper& paper,
                    const std::vector<std::string>& comments);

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
  void place(const Placement& p) override;
  void clip(const Window& w) override;
  void colour(const double rgb[3]) override;

 private:
  std::ostream& os_;
  std::string page_size_;
};
