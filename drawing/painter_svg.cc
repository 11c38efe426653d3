// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/painter_svg.h"

#include <cmath>
#include <ostream>

#include "drawing/measure.h"
#include "drawing/paper.h"
#include "drawing/vector_text.h"

namespace {

/// The canvas is the default sheet's height.
constexpr double kCanvasHeightMM = kDefaultPaperHeightMM;

/// The colours a cutter's software tells the roles apart by.
constexpr char kCutColour[] = "#ff0000";
constexpr char kFoldColour[] = "#0000ff";
constexpr char kLabelColour[] = "#000000";

// Index into paths_ and used_: Cut is 0 and every other kind shares 1, the fold entry.
int slot(LineKind k) { return k == LineKind::Cut ? 0 : 1; }

}  // namespace

SvgPainter::SvgPainter(const Box& canvas, bool for_cutting)
    : canvas_(canvas), for_cutting_(for_cutting), width_(kLineWidthMM) {}

// Keeps only the shift. Paths, labels, role and width are not reset, so they run on from one page
// to the next until finish() writes them.
void SvgPainter::begin_page(const PageStart& start) { dx_ = start.dx; }

void SvgPainter::end_page() {}

// Each group carries one stroke-width, read when finish() writes it, so the last width set holds
// for the lines drawn before it too.
void SvgPainter::width(double mm) { width_ = mm; }

void SvgPainter::role(LineKind kind) { role_ = kind; }

// Shift and flip are applied here, so callers pass plain page points: with dx_ at 220, the point
// (10, 20) lands at x 230, y 259.4. The blank left at the end separates it from the next command.
void SvgPainter::point(std::string& d, char op, double x, double y) const {
  d += op;
  d += ' ';
  append_vector_number(d, x + dx_);
  d += ' ';
  append_vector_number(d, kCanvasHeightMM - y);
  d += ' ';
}

/// The SVG arc command to the point at `deg` on the circle: counter-clockwise
/// on the page is clockwise on the y-down canvas (sweep flag 0).
void SvgPainter::arc_to(std::string& d, const Arc& a, double deg,
                        bool large) const {
  // The command names only the end point; the arc starts wherever the path stands, so the caller
  // must have moved there first. The 0 after the radii is the axis rotation, which makes no
  // difference to a circle.
  const double rad = radians(deg);
  const std::string r = vector_number(a.radius);
  d += "A " + r + " " + r + " 0 " + (large ? "1" : "0") + " 0 ";
  d += vector_number(a.centre.x() + a.radius * std::cos(rad) + dx_) + " ";
  d += vector_number(kCanvasHeightMM -
                     (a.centre.y() + a.radius * std::sin(rad))) +
       " ";
}

void SvgPainter::polyline(const std::vector<Point>& pts, bool closed, bool) {
  used_[slot(role_)] = true;
  if (pts.size() < 2) return;
  std::string d;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Point& p = pts[i];
    // The comparison is exact, so only true repeats go: (0,0), (0,0), (5,0) gives one M and one L.
    // The first point is always kept, so the path opens with its M.
    if (i > 0 && p.x() == pts[i - 1].x() && p.y() == pts[i - 1].y()) continue;
    point(d, i == 0 ? 'M' : 'L', p.x(), p.y());
  }
  if (closed) d += "Z ";
  paths_[slot(role_)] += "<path d=\"" + d.substr(0, d.size() - 1) + "\"/>\n";
}

void SvgPainter::arc(const Arc& a) {
  used_[slot(role_)] = true;
  // Written as a negation so that a NaN radius is refused along with zero and negative ones.
  if (!(a.radius > 0)) return;
  std::string d;
  const double rad = radians(a.start_deg);
  point(d, 'M', a.centre.x() + a.radius * std::cos(rad),
        a.centre.y() + a.radius * std::sin(rad));
  // The angles are not wrapped: an arc across the zero direction has to come as 350 to 370, a turn
  // of 20, not as 350 to 10.
  const double turn = a.end_deg - a.start_deg;
  if (turn >= 359.999) {
    // One SVG arc cannot close on itself: two halves.
    arc_to(d, a, a.start_deg + 180.0, false);
    // Ends a full turn from the start, so a turn of 359.9995 is closed as well.
    arc_to(d, a, a.start_deg + 360.0, false);
  } else {
    // From 0 to 270 the large flag is 1. With 0, the same two ends would be joined by the short
    // arc of another circle.
    arc_to(d, a, a.end_deg, turn > 180.0);
  }
  paths_[slot(role_)] += "<path d=\"" + d.substr(0, d.size() - 1) + "\"/>\n";
}

void SvgPainter::text(double x, double y, double size_mm,
                      const std::string& s) {
  any_label_ = true;
  labels_ += "<text x=\"" + vector_number(x + dx_) + "\" y=\"" +
             vector_number(kCanvasHeightMM - y) + "\" font-size=\"" +
             vector_number(size_mm) + "\">" + xml_text(s) + "</text>\n";
}

void SvgPainter::group(std::ostream& os, LineKind kind) const {
  if (!used_[slot(kind)]) return;
  const std::string width = vector_number(width_);
  if (kind == LineKind::Cut) {
    os << "<g id=\"cut\" fill=\"none\" stroke=\""
       << (for_cutting_ ? kCutColour : kLabelColour) << "\" stroke-width=\""
       << width << "\">\n";
  } else {
    const std::string dash = vector_number(kFoldDashMM);
    os << "<g id=\"fold\" fill=\"none\" stroke=\""
       << (for_cutting_ ? kFoldColour : kLabelColour) << "\" stroke-width=\""
       << width << "\" stroke-dasharray=\"" << dash << " " << dash << "\">\n";
  }
  os << paths_[slot(kind)] << "</g>\n";
}

void SvgPainter::finish(std::ostream& os, const DesignNotes& notes) const {
  const double x0 = canvas_.xmin, x1 = canvas_.xmax;
  const double y0 = canvas_.ymin, y1 = canvas_.ymax;
  // The same numbers serve as the size in mm and as the extent of the viewBox, which makes one
  // user unit one millimetre. The top of the viewBox is the flipped ymax: 300 gives -20.6.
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
  group(os, LineKind::Cut);
  group(os, LineKind::Fold);
  if (any_label_) {
    os << "<g id=\"text\" font-family=\"Helvetica, Arial, sans-serif\" "
          "font-weight=\"bold\" fill=\""
       << kLabelColour << "\">\n"
       << labels_ << "</g>\n";
  }
  os << "</svg>\n";
}
