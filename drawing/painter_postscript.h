// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The PostScript painter. Two styles, each the bytes its files have always
// had:
//  - The tiled sheets' file: every page sets its page size and works in
//    millimetres ("2.834646 2.834646 scale"), lengths to 0.0001 mm, each
//    state change written as it is asked for, strings escaped as PDF does.
//    The file's head carries the comments, the page size and the printer
//    correction, which every page takes back after setpagedevice (that
//    resets the graphics state, and with it the correction).
//  - A page of a template file (the pattern plot's): the page's text only,
//    between "gsave" and "grestore", every length in the file's own "mm"
//    procedure (%g, 6 digits), the dash and the font written only where
//    they change, strings as the template canvas writes them (ps_string).
//    The file's header and showpage are the drawing's (write_postscript).
#pragma once

#include <iosfwd>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/painter.h"
#include "drawing/paper.h"

class PostScriptPainter : public PrintPainter {
 public:
  /// The tiled sheets' file: writes its head to `os` at once: "%!
  /// PostScript", the `comments` (a line end inside one written as a
  /// blank), the page size of `paper`, the printer correction and the
  /// procedures the pages use.
  PostScriptPainter(std::ostream& os, const Paper& paper,
                    const std::vector<std::string>& comments);
  /// Pages of a template file: each page's text goes to `os` as the page
  /// ends.
  explicit PostScriptPainter(std::ostream& os);

  void begin_page(const PageStart& start) override;
  void end_page() override;
  /// On a template page with round joins, as every template line has.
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
  enum class Style { SheetFile, TemplatePage };
  /// A template page writes the role's dash with the next line drawn,
  /// where it differs from the dash in force.
  void flush_role();

  Style style_;
  std::ostream& os_;
  std::string page_size_;
  /// A template page: its text, 6 digits a number.
  std::ostringstream page_;
  LineKind role_ = LineKind::Cut;
  bool dash_known_ = false;
  LineKind dash_ = LineKind::Cut;
  double font_mm_ = -1.0;
};
