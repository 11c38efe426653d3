// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The SVG drawing of a template: SVG 1.1 with its width and height in
// millimetres and a viewBox in millimetres, so a browser, Inkscape or a laser
// cutter's software shows it at true size.
//
// The canvas is a sheet 279.4 mm tall with page 1 on it as on the PostScript
// page (x from the left edge, y up from the bottom edge) and page 2 of a
// two-page template 230 mm to the right. SVG counts y down from the top, so a
// page point (x, y) of page p is drawn at (x + 230 (p - 1), 279.4 - y). A
// drawing that runs off that canvas widens the viewBox outward to hold it,
// with every coordinate unchanged, so nothing is cut off.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "drawing/forms.h"
#include "drawing/vector_text.h"

namespace {

/// The canvas is the default sheet's height.
constexpr double kCanvasHeightMM = kDefaultPaperHeightMM;

/// "M x y" or "L x y" for a page point of the page shifted by `dx`.
void point(std::string& d, char op, double dx, double x, double y) {
  d += op;
  d += ' ';
  append_vector_number(d, x + dx);
  d += ' ';
  append_vector_number(d, kCanvasHeightMM - y);
  d += ' ';
}

void path(std::ostream& os, const std::string& d) {
  os << "<path d=\"" << d.substr(0, d.size() - 1) << "\"/>\n";
}

/// The SVG arc command to the point at `deg` on the circle: counter-clockwise
/// on the page is clockwise on the y-down canvas (sweep flag 0).
void arc_to(std::string& d, const Arc& a, double dx, double deg, bool large) {
  const double rad = deg * std::acos(-1.0) / 180.0;
  const std::string r = vector_number(a.radius);
  d += "A " + r + " " + r + " 0 " + (large ? "1" : "0") + " 0 ";
  d += vector_number(a.centre.x() + a.radius * std::cos(rad) + dx) + " ";
  d += vector_number(kCanvasHeightMM -
                     (a.centre.y() + a.radius * std::sin(rad))) +
       " ";
}

std::string arc_path(const Arc& a, double dx) {
  std::string d;
  const double rad = a.start_deg * std::acos(-1.0) / 180.0;
  point(d, 'M', dx, a.centre.x() + a.radius * std::cos(rad),
        a.centre.y() + a.radius * std::sin(rad));
  const double turn = a.end_deg - a.start_deg;
  if (turn >= 359.999) {
    // One SVG arc cannot close on itself: two halves.
    arc_to(d, a, dx, a.start_deg + 180.0, false);
    arc_to(d, a, dx, a.start_deg + 360.0, false);
  } else {
    arc_to(d, a, dx, a.end_deg, turn > 180.0);
  }
  return d;
}

std::string polyline_path(const Polyline& l, double dx) {
  std::string d;
  bool first = true;
  for (const Point& p : l.points) {
    point(d, first ? 'M' : 'L', dx, p.x(), p.y());
    first = false;
  }
  if (l.closed) d += "Z ";
  return d;
}

void group(std::ostream& os, const Drawing& d, LineKind kind) {
  bool any = false;
  for (const Page& p : d.pages)
    any = any || std::any_of(p.lines.begin(), p.lines.end(),
                             [&](const Polyline& l) { return l.kind == kind; }) ||
          std::any_of(p.arcs.begin(), p.arcs.end(),
                      [&](const Arc& a) { return a.kind == kind; });
  if (!any) return;
  const std::string width = vector_number(kLineWidthMM);
  if (kind == LineKind::Cut) {
    os << "<g id=\"cut\" fill=\"none\" stroke=\"#000000\" stroke-width=\""
       << width << "\">\n";
  } else {
    const std::string dash = vector_number(kFoldDashMM);
    os << "<g id=\"fold\" fill=\"none\" stroke=\"#000000\" stroke-width=\""
       << width << "\" stroke-dasharray=\"" << dash << " " << dash << "\">\n";
  }
  for (std::size_t i = 0; i < d.pages.size(); ++i) {
    const double dx = kPageSpacingMM * static_cast<double>(i);
    for (const Polyline& l : d.pages[i].lines)
      if (l.kind == kind && l.points.size() >= 2) path(os, polyline_path(l, dx));
    for (const Arc& a : d.pages[i].arcs)
      if (a.kind == kind && a.radius > 0) path(os, arc_path(a, dx));
  }
  os << "</g>\n";
}

}  // namespace

void write_svg(std::ostream& os, const Drawing& d) {
  const std::size_t n = std::max<std::size_t>(d.pages.size(), 1);
  // The sheet-sized canvas, widened where the drawing runs off it.
  double x0 = 0, x1 = kDefaultPaperWidthMM + kPageSpacingMM * (n - 1);
  double y0 = 0, y1 = kCanvasHeightMM;  // page y
  const Box all = drawing_box(d, true);
  if (!all.empty()) {
    x0 = std::min(x0, std::floor(all.xmin - 1.0));
    x1 = std::max(x1, std::ceil(all.xmax + 1.0));
    y0 = std::min(y0, std::floor(all.ymin - 1.0));
    y1 = std::max(y1, std::ceil(all.ymax + 1.0));
  }
  const std::string w = vector_number(x1 - x0), h = vector_number(y1 - y0);
  os << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
     << "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
     << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
     << w << "mm\" height=\"" << h << "mm\" viewBox=\"" << vector_number(x0)
     << " " << vector_number(kCanvasHeightMM - y1) << " " << w << " " << h
     << "\">\n"
     << "<desc>Template drawn by KOVRIS at true size, in millimetres: cut "
        "along the solid lines, fold along the dashed ones.</desc>\n";
  group(os, d, LineKind::Cut);
  group(os, d, LineKind::Fold);
  bool labels = false;
  for (const Page& p : d.pages) labels = labels || !p.labels.empty();
  if (labels) {
    os << "<g id=\"text\" font-family=\"Helvetica, Arial, sans-serif\" "
          "font-weight=\"bold\" fill=\"#000000\">\n";
    for (std::size_t i = 0; i < d.pages.size(); ++i)
      for (const Label& l : d.pages[i].labels)
        os << "<text x=\"" << vector_number(l.at.x() + kPageSpacingMM * i)
           << "\" y=\"" << vector_number(kCanvasHeightMM - l.at.y())
           << "\" font-size=\"" << vector_number(l.size_pt * 25.4 / 72.0)
           << "\">" << xml_text(l.text) << "</text>\n";
    os << "</g>\n";
  }
  os << "</svg>\n";
}
