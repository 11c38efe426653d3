// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The SVG drawing of a template: SVG 1.1 with its width and height in
// millimetres and a viewBox in millimetres, so a browser, Inkscape or a laser
// cutter's software shows it at true size.
//
// The canvas is a sheet 210 by 279.4 mm with page 1 on it as on the
// PostScript page (x from the left edge, y up from the bottom edge) and page
// 2 of a two-page template 20 mm right of page 1's drawn extent, labels
// included (page_shifts). A template whose pages show one plate of a pair
// draws each plate as often as it is cut, side by side in the same way
// (cutter_bed), so the file cuts the whole item as it stands. SVG counts y down from the top, so a page point
// (x, y) of a page shifted by dx is drawn at (x + dx, 279.4 - y). A drawing
// that runs off that canvas widens the viewBox outward to hold it, with every
// coordinate unchanged, so nothing is cut off.
//
// Laser cutters' software picks its operations by colour: cut lines are pure
// red, fold lines pure blue (and dashed, for the eye and for a printer),
// labels black.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "drawing/forms.h"
#include "drawing/measure.h"
#include "drawing/vector_text.h"

namespace {

/// The canvas is the default sheet's height.
constexpr double kCanvasHeightMM = kDefaultPaperHeightMM;

/// The colours a cutter's software tells the roles apart by.
constexpr char kCutColour[] = "#ff0000";
constexpr char kFoldColour[] = "#0000ff";
constexpr char kLabelColour[] = "#000000";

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
  const double rad = radians(deg);
  const std::string r = vector_number(a.radius);
  d += "A " + r + " " + r + " 0 " + (large ? "1" : "0") + " 0 ";
  d += vector_number(a.centre.x() + a.radius * std::cos(rad) + dx) + " ";
  d += vector_number(kCanvasHeightMM -
                     (a.centre.y() + a.radius * std::sin(rad))) +
       " ";
}

std::string arc_path(const Arc& a, double dx) {
  std::string d;
  const double rad = radians(a.start_deg);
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
  for (std::size_t i = 0; i < l.points.size(); ++i) {
    const Point& p = l.points[i];
    // A point that repeats the one before adds a segment of no length (the
    // dish profile's first "0 0 lineto"), which a cutter may burn as a dot:
    // left out, as the DXF leaves it out.
    if (i > 0 && p.x() == l.points[i - 1].x() && p.y() == l.points[i - 1].y())
      continue;
    point(d, i == 0 ? 'M' : 'L', dx, p.x(), p.y());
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
    os << "<g id=\"cut\" fill=\"none\" stroke=\""
       << (d.for_cutting ? kCutColour : kLabelColour)
       << "\" stroke-width=\"" << width << "\">\n";
  } else {
    const std::string dash = vector_number(kFoldDashMM);
    os << "<g id=\"fold\" fill=\"none\" stroke=\""
       << (d.for_cutting ? kFoldColour : kLabelColour)
       << "\" stroke-width=\"" << width << "\" stroke-dasharray=\"" << dash << " " << dash << "\">\n";
  }
  const std::vector<double> shift = page_shifts(d);
  for (std::size_t i = 0; i < d.pages.size(); ++i) {
    const double dx = shift[i];
    for (const Polyline& l : d.pages[i].lines)
      if (l.kind == kind && l.points.size() >= 2) path(os, polyline_path(l, dx));
    for (const Arc& a : d.pages[i].arcs)
      if (a.kind == kind && a.radius > 0) path(os, arc_path(a, dx));
  }
  os << "</g>\n";
}

}  // namespace

void write_svg(std::ostream& os, const Drawing& drawing,
               const DesignNotes& notes) {
  // A cutter's bed holds every piece of the item.
  const Drawing d = cutter_bed(drawing);
  // The sheet-sized canvas, widened where the drawing runs off it.
  Box canvas{0, kDefaultPaperWidthMM, 0, kCanvasHeightMM};  // page y
  const Box all = drawing_box(d, true);
  if (!all.empty())
    canvas.unite(Box{std::floor(all.xmin - 1.0), std::ceil(all.xmax + 1.0),
                     std::floor(all.ymin - 1.0), std::ceil(all.ymax + 1.0)});
  const double x0 = canvas.xmin, x1 = canvas.xmax;
  const double y0 = canvas.ymin, y1 = canvas.ymax;
  const std::string w = vector_number(x1 - x0), h = vector_number(y1 - y0);
  os << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
     << "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
     << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
     << w << "mm\" height=\"" << h << "mm\" viewBox=\"" << vector_number(x0)
     << " " << vector_number(kCanvasHeightMM - y1) << " " << w << " " << h
     << "\">\n";
  if (notes.empty()) {
    os << "<desc>Template drawn by KOVRIS at true size, in millimetres: cut "
          "along the solid lines, fold along the dashed ones.</desc>\n";
  } else {
    // The design as the PostScript template's comments give it, a line
    // each, so that it can be read back as from that file.
    os << "<title>" << xml_text(notes.title) << "</title>\n<desc>";
    for (std::size_t i = 0; i < notes.comments.size(); ++i)
      os << (i ? "\n" : "") << xml_text(notes.comments[i]);
    os << "</desc>\n";
  }
  group(os, d, LineKind::Cut);
  group(os, d, LineKind::Fold);
  bool labels = false;
  for (const Page& p : d.pages) labels = labels || !p.labels.empty();
  if (labels) {
    os << "<g id=\"text\" font-family=\"Helvetica, Arial, sans-serif\" "
          "font-weight=\"bold\" fill=\""
       << kLabelColour << "\">\n";
    const std::vector<double> shift = page_shifts(d);
    for (std::size_t i = 0; i < d.pages.size(); ++i)
      for (const Label& l : d.pages[i].labels)
        os << "<text x=\"" << vector_number(l.at.x() + shift[i])
           << "\" y=\"" << vector_number(kCanvasHeightMM - l.at.y())
           << "\" font-size=\"" << vector_number(mm_of_points(l.size_pt))
           << "\">" << xml_text(l.text) << "</text>\n";
    os << "</g>\n";
  }
  os << "</svg>\n";
}
