// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/painter_postscript.h"

#include <ostream>

#include "drawing/forms.h"
#include "drawing/measure.h"
#include "drawing/pdf_file.h"
#include "drawing/postscript_string.h"
#include "drawing/vector_text.h"

namespace {

std::string num(double v) { return vector_number(v); }

/// A string in parentheses: PostScript escapes strings as PDF does
/// (parentheses and backslashes, octal for anything but printable ASCII).
std::string paren_string(const std::string& text) {
  return "(" + pdf_string(text) + ")";
}

}  // namespace

// A sheet file is written to the stream as it is painted, beginning with the prolog here. The
// stream is held by reference and must outlive the painter.
PostScriptPainter::PostScriptPainter(std::ostream& os, const Paper& paper,
                                     const std::vector<std::string>& comments)
    : style_(Style::SheetFile), os_(os) {
  // Kept as text because every page repeats it. A4's 210 mm come to about 595.28 points.
  page_size_ = "<< /PageSize [" + num(paper.width_mm * kPointsPerMM) + " " +
               num(paper.height_mm * kPointsPerMM) + "] >> setpagedevice\n";
  os_ << "%! PostScript \n";
  // Each comment is copied, so blanking its line ends leaves the caller's list as it was.
  for (std::string c : comments) {
    // A line end inside a comment would let the rest run as code.
    for (char& ch : c)
      if (ch == '\r' || ch == '\n' || ch == '\f') ch = ' ';
    os_ << c << "\n";
  }
  os_ << page_size_;
  write_printer_correction(os_);
  // The matrix is captured after the page size and the printer correction have been written, so it
  // holds what they leave in force; begin_page returns to it. The font is looked up once and
  // scaled for each label.
  os_ << "/sheetmatrix matrix currentmatrix def\n"
      << "/Helvetica-Bold findfont /sheetfont exch def\n";
}

// Template pages are meant for a file that already defines `mm`, which nothing here writes.
// Numbers go out with six significant digits, so 123.4567 becomes 123.457.
PostScriptPainter::PostScriptPainter(std::ostream& os)
    : style_(Style::TemplatePage), os_(os) {
  page_.precision(6);
}

void PostScriptPainter::begin_page(const PageStart& start) {
  if (style_ == Style::TemplatePage) {
    // str("") empties the text but keeps the stream's precision. The dash and font are forgotten
    // because the last page's grestore undid them; no label has size -1, so the first one sets its
    // font.
    page_.str("");
    dash_known_ = false;
    font_mm_ = -1.0;
    if (!start.comment.empty()) page_ << start.comment << "\n";
    page_ << "gsave\n";
    return;
  }
  if (!start.comment.empty()) os_ << start.comment << "\n";
  // setpagedevice resets the matrix, so the saved one has to be set after it. Starting from that
  // matrix also keeps the scale to millimetres from piling up page after page.
  os_ << page_size_ << "sheetmatrix setmatrix\n"
      << "2.834646 2.834646 scale 1 setlinejoin\n";
}

void PostScriptPainter::end_page() {
  if (style_ == Style::TemplatePage) {
    page_ << "grestore\n";
    // The page reaches the stream only here, in one piece and without a showpage: ejecting the
    // sheet is left to the file around it.
    os_ << page_.str();
    return;
  }
  os_ << "showpage\n";
}

void PostScriptPainter::save() {
  (style_ == Style::TemplatePage ? page_ : os_) << "gsave\n";
}

void PostScriptPainter::restore() {
  (style_ == Style::TemplatePage ? page_ : os_) << "grestore\n";
}

// Translating before scaling leaves the offset unscaled: x = 5 at scale 2 and offset 10 lands at
// 20. Both styles let PostScript's matrix do the placing, so save and restore cover it.
void PostScriptPainter::place(const Placement& p) {
  if (style_ == Style::TemplatePage) {
    page_ << p.dx << " mm " << p.dy << " mm translate " << p.scale
          << " dup scale\n";
    return;
  }
  os_ << num(p.dx) << " " << num(p.dy) << " translate " << num(p.scale)
      << " dup scale\n";
}

// rectclip wants a width and a height, so a window from 10 to 60 is written as 10 and 50.
void PostScriptPainter::clip(const Window& w) {
  if (style_ == Style::TemplatePage) {
    page_ << w.xmin << " mm " << w.ymin << " mm " << w.xmax - w.xmin << " mm "
          << w.ymax - w.ymin << " mm rectclip\n";
    return;
  }
  os_ << num(w.xmin) << " " << num(w.ymin) << " " << num(w.xmax - w.xmin)
      << " " << num(w.ymax - w.ymin) << " rectclip\n";
}

// PostScript has one current colour for lines and text alike, so one operator serves both.
void PostScriptPainter::colour(const double rgb[3]) {
  if (style_ == Style::TemplatePage) {
    page_ << rgb[0] << " " << rgb[1] << " " << rgb[2] << " setrgbcolor\n";
    return;
  }
  os_ << num(rgb[0]) << " " << num(rgb[1]) << " " << num(rgb[2])
      << " setrgbcolor\n";
}

void PostScriptPainter::width(double mm) {
  if (style_ == Style::TemplatePage) {
    // The round join goes with the width here, since begin_page sets it only for sheets.
    page_ << mm << " mm setlinewidth 1 setlinejoin\n";
    return;
  }
  os_ << num(mm) << " setlinewidth\n";
}

// Writes a dash only when it differs from the last one: lines of cut, cut, fold, cut give three
// setdash. The first line of a page always writes one, even if solid, as the dash in force before
// the page is not known.
void PostScriptPainter::flush_role() {
  if (dash_known_ && dash_ == role_) return;
  dash_known_ = true;
  dash_ = role_;
  if (role_ == LineKind::Fold)
    page_ << "[" << kFoldDashMM << " mm " << kFoldDashMM << " mm] 0 setdash\n";
  else
    page_ << "[] 0 setdash\n";
}

void PostScriptPainter::role(LineKind kind) {
  if (style_ == Style::TemplatePage) {
    // Only remembered until a line or arc draws, so a role that nothing follows leaves no trace in
    // the file.
    role_ = kind;
    return;
  }
  if (kind == LineKind::Fold)
    os_ << "[" << num(kFoldDashMM) << " " << num(kFoldDashMM)
        << "] 0 setdash\n";
  else
    os_ << "[] 0 setdash\n";
}

void PostScriptPainter::polyline(const std::vector<Point>& pts, bool closed,
                                 bool) {
  // Checked before flush_role, so a line that draws nothing does not write a dash either.
  if (pts.size() < 2) return;
  if (style_ == Style::TemplatePage) {
    flush_role();
    // Breaks fall before points 4, 8 and so on; the moveto and the first three linetos share the
    // first line.
    page_ << "newpath " << pts[0].x() << " mm " << pts[0].y() << " mm moveto";
    // Four points to a line of the file.
    for (std::size_t i = 1; i < pts.size(); ++i)
      page_ << (i % 4 == 0 ? "\n" : " ") << pts[i].x() << " mm " << pts[i].y()
            << " mm lineto";
    // closepath joins the last corner to the first, where a lineto back would leave two open ends.
    page_ << (closed ? " closepath stroke\n" : " stroke\n");
    return;
  }
  os_ << "newpath " << num(pts[0].x()) << " " << num(pts[0].y())
      << " moveto\n";
  for (std::size_t i = 1; i < pts.size(); ++i)
    os_ << num(pts[i].x()) << " " << num(pts[i].y()) << " lineto\n";
  os_ << (closed ? "closepath stroke\n" : "stroke\n");
}

void PostScriptPainter::arc(const Arc& a) {
  if (style_ == Style::TemplatePage) {
    // Only the centre and radius are lengths and take `mm`; the angles stay in degrees, which
    // PostScript's arc runs counter-clockwise.
    flush_role();
    page_ << "newpath " << a.centre.x() << " mm " << a.centre.y() << " mm "
          << a.radius << " mm " << a.start_deg << " " << a.end_deg
          << " arc stroke\n";
    return;
  }
  os_ << "newpath " << num(a.centre.x()) << " " << num(a.centre.y()) << " "
      << num(a.radius) << " " << num(a.start_deg) << " " << num(a.end_deg)
      << " arc stroke\n";
}

void PostScriptPainter::text(double x, double y, double size_mm,
                             const std::string& s) {
  if (style_ == Style::TemplatePage) {
    // The font is written only when the size changes, so labels of 5, 5 and 3 mm set it twice. The
    // size goes out in points, the template page's own unit, while positions go through `mm`.
    if (size_mm != font_mm_) {
      font_mm_ = size_mm;
      page_ << "/Helvetica-Bold findfont " << size_mm * kPointsPerMM
            << " scalefont setfont\n";
    }
    page_ << x << " mm " << y << " mm moveto (" << ps_string(s) << ") show\n";
    return;
  }
  // Each label scales the unscaled sheetfont afresh, so sizes never compound. The sheet's unit is
  // the millimetre, so the size is written as it comes.
  os_ << "sheetfont " << num(size_mm) << " scalefont setfont " << num(x) << " "
      << num(y) << " moveto " << paren_string(s) << " show\n";
}
