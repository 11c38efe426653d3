// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/painter_pdf.h"

#include <ostream>

#include "console/number_text.h"
#include "drawing/bezier_arc.h"
#include "drawing/measure.h"
#include "drawing/vector_text.h"

// The style is fixed for the painter's life and decides where placement happens: in the numbers on
// a template page, in the page's matrix on a sheet page. A page gathers in content_ between
// begin_page and end_page, and only ended pages reach finish().
PdfPainter::PdfPainter(Style style, const Paper& paper, const PdfMeta& meta)
    : style_(style), paper_(paper), meta_(meta) {}

// A length takes the scale but not the offset. On a template page 25.4 mm at scale 1 is 72 points.
void PdfPainter::length(double mm) {
  if (style_ == Style::SheetPage)
    append_vector_number(content_, mm);
  else
    append_trimmed_fixed(content_, mm * place_.scale * kPointsPerMM, 3);
}

// The placement is applied in mm before turning to points: x = 5 at scale 2 and offset 10 is 20
// mm, or 56.693 points. On a sheet page the matrices in the content do this.
void PdfPainter::point(double x, double y) {
  if (style_ == Style::SheetPage) {
    append_vector_number(content_, x);
    content_ += ' ';
    append_vector_number(content_, y);
    return;
  }
  append_trimmed_fixed(content_, (place_.scale * x + place_.dx) * kPointsPerMM, 3);
  content_ += ' ';
  append_trimmed_fixed(content_, (place_.scale * y + place_.dy) * kPointsPerMM, 3);
}

void PdfPainter::begin_page(const PageStart& start) {
  content_.clear();
  // A PDF page starts with solid lines, so a role left over from the last page must not be written
  // here. The saved placements go too, while place_ itself carries over.
  role_pending_ = false;
  saved_.clear();
  if (!start.comment.empty()) content_ += start.comment + "\n";
  if (style_ == Style::SheetPage) {
    // Millimetres from here on, and round joins at the corners.
    append_vector_number(content_, kPointsPerMM);
    content_ += " 0 0 ";
    append_vector_number(content_, kPointsPerMM);
    content_ += " 0 0 cm 1 j\n";
  }
}

void PdfPainter::end_page() {
  flush_role();
  pages_.push_back({paper_.width_mm, paper_.height_mm, content_});
}

void PdfPainter::width(double mm) {
  length(mm);
  content_ += " w\n";
}

// The dash goes through length(), so on a template page it shrinks or grows with the placement in
// force when it is written, not when the role was set.
void PdfPainter::dash_now(LineKind kind) {
  if (kind == LineKind::Fold) {
    content_ += '[';
    length(kFoldDashMM);
    content_ += ' ';
    length(kFoldDashMM);
    content_ += "] 0 d\n";
  } else {
    content_ += "[] 0 d\n";
  }
}

// Of several roles set in a row only the last is written. The role is not compared with the one
// before, so setting it again writes its dash again.
void PdfPainter::flush_role() {
  if (!role_pending_) return;
  role_pending_ = false;
  dash_now(role_);
}

void PdfPainter::role(LineKind kind) {
  if (style_ == Style::SheetPage) {
    // Nothing is left pending in this style, which makes flush_role do nothing on sheet pages.
    dash_now(kind);
    return;
  }
  role_ = kind;
  role_pending_ = true;
}

void PdfPainter::polyline(const std::vector<Point>& pts, bool closed, bool) {
  // Leaving before flush_role keeps the role pending for the next line that does draw.
  if (pts.size() < 2) return;
  flush_role();
  // The 24 bytes a point are an estimate to spare reallocations; a longer text still fits.
  content_.reserve(content_.size() + 24 * pts.size());
  point(pts[0].x(), pts[0].y());
  content_ += " m\n";
  for (std::size_t i = 1; i < pts.size(); ++i) {
    point(pts[i].x(), pts[i].y());
    content_ += " l\n";
  }
  // "s" closes the path before stroking, which joins the last corner; "S" leaves the ends open.
  content_ += closed ? "s\n" : "S\n";
}

void PdfPainter::arc(const Arc& a) {
  // A template page leaves out an arc that draws nothing.
  if (style_ == Style::TemplatePage &&
      (!(a.end_deg - a.start_deg > 0.0) || !(a.radius > 0.0)))
    return;
  flush_role();
  const std::vector<Point> p = bezier_arc(a);
  point(p[0].x(), p[0].y());
  content_ += " m\n";
  // After the start point each curve takes three points, two controls and an end: 13 points make
  // four curves, at i = 1, 4, 7 and 10.
  for (std::size_t i = 1; i + 2 < p.size(); i += 3) {
    point(p[i].x(), p[i].y());
    content_ += ' ';
    point(p[i + 1].x(), p[i + 1].y());
    content_ += ' ';
    point(p[i + 2].x(), p[i + 2].y());
    content_ += " c\n";
  }
  content_ += "S\n";
}

void PdfPainter::text(double x, double y, double size_mm,
                      const std::string& s) {
  flush_role();
  content_ += "BT /F1 ";
  length(size_mm);
  content_ += " Tf ";
  point(x, y);
  content_ += " Td (" + pdf_string(s) + ") Tj ET\n";
}

void PdfPainter::save() {
  // "q" saves the graphics state in the file, but a template page's placement lives only in
  // place_, so it is stacked alongside.
  saved_.push_back(place_);
  content_ += "q\n";
}

void PdfPainter::restore() {
  if (!saved_.empty()) {
    place_ = saved_.back();
    saved_.pop_back();
  }
  content_ += "Q\n";
}

void PdfPainter::place(const Placement& p) {
  // With scale 2 and offset 10 in force, placing at scale 3 and offset 5 gives scale 6 and offset
  // 2 * 5 + 10 = 20. All three values are worked out from the old placement before it is replaced.
  if (style_ == Style::TemplatePage) {
    // Placed within the placement in force, as a matrix would be.
    place_ = {place_.scale * p.scale, place_.scale * p.dx + place_.dx,
              place_.scale * p.dy + place_.dy};
    return;
  }
  append_vector_number(content_, p.scale);
  content_ += " 0 0 ";
  append_vector_number(content_, p.scale);
  content_ += ' ';
  point(p.dx, p.dy);
  content_ += " cm\n";
}

// "re" takes a corner, a width and a height, and "n" ends the path unpainted. A clip only narrows
// the one in force, so a wider window needs a restore() first.
void PdfPainter::clip(const Window& w) {
  point(w.xmin, w.ymin);
  content_ += ' ';
  length(w.xmax - w.xmin);
  content_ += ' ';
  length(w.ymax - w.ymin);
  content_ += " re W n\n";
}

void PdfPainter::colour(const double rgb[3]) {
  std::string c;
  for (int i = 0; i < 3; ++i) {
    if (i) c += ' ';
    append_vector_number(c, rgb[i]);
  }
  // PDF keeps two colours: RG for stroked lines, rg for filled shapes, which text is.
  content_ += c + " RG " + c + " rg\n";
}

void PdfPainter::finish(std::ostream& os) const {
  write_pdf_pages(os, pages_, meta_);
}
