// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The true-scale PostScript cutting template of a rectangular horn.
//
// One page holds the whole flat pattern (outline solid, folding edges and
// solder flap dashed) when it is less than 260 mm tall and its pieces do
// not lie over one another; otherwise the file holds one E-plane side plate
// on the first page and one H-plane side plate on the second, each labelled
// to be cut twice, and the SVG and DXF, which a cutter takes whole, all
// four plates side by side.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "antenna/phase_center.h"
#include "drawing/drawing.h"
#include "drawing/drawing_limit.h"
#include "drawing/label_font.h"
#include "drawing/overlap.h"
#include "horn/horn.h"
#include "horn/horn_report.h"
#include "postscript/canvas.h"
#include "postscript/template_file.h"
#include "postscript/template_skeleton.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

namespace {

// Page constants, mm.
constexpr double kOnePageHeight = 260.0;  // a pattern this tall takes two pages
constexpr double kLeftMargin = 25.0;
constexpr double kMouthHeight = 254.0;     // first mouth edge above page bottom
constexpr double kCentreAbove = 190.0;     // H aperture that centres page 2
constexpr double kCentringWidth = 215.0;

void comment_phase_center(std::ostream& os, const char* plane, double pc) {
  os << "%   " << plane << "-Plane phase center is ";
  if (phase_center_known(pc))
    os << pc << " wavelengths inside horn mouth\n";
  else
    os << kNoPhaseCenter << "\n";
}

/// What a page's lines cover, mm, without their width: the corners of the
/// pattern as placed on the page.
Box corners_of(const Page& page) {
  const Box b = drawn_box(page);
  return b.empty() ? b : b.grown(-0.5 * kLineWidthMM);
}

/// One dashed line in the file: "newpath", the dash, the line, "stroke";
/// recorded in `role`, or, with `over`, left to the outline beneath it.
void dashed(Canvas& canvas, const Point& from, const Point& to, LineKind role,
            bool over = false) {
  canvas.newpath();
  canvas.ps() << "[10 10] 0 setdash\n";
  canvas.moveto(from);
  canvas.lineto(to);
  if (over)
    canvas.stroke_over();
  else
    canvas.stroke(role);
}

/// A plate's outline from the origin through `points` and back, solid.
void plate_outline(Canvas& canvas, const std::vector<Point>& points) {
  canvas.newpath();
  canvas.moveto(Point(0.0, 0.0));
  for (const Point& p : points) canvas.lineto(p);
  canvas.stroke(LineKind::Cut);
}

/// Room kept between a plate's name and its cut outline, mm.
constexpr double kNameClearance = 2.0;

/// Whether the box `b` of a plate's name, with kNameClearance round it,
/// meets the cut outline `plate` (an edge crossing or touching it, or a
/// corner inside it): a name inside a large plate stays clear of it, one
/// laid across a small plate would be engraved over the cut.
bool name_meets_outline(const Box& b, const Outline& plate) {
  const Box g = b.grown(kNameClearance);
  const Point corner[4] = {Point(g.xmin, g.ymin), Point(g.xmax, g.ymin),
                           Point(g.xmax, g.ymax), Point(g.xmin, g.ymax)};
  for (size_t i = 0; i < plate.size(); ++i) {
    const Point& p0 = plate[i];
    const Point& p1 = plate[(i + 1) % plate.size()];
    if (p0.x() >= g.xmin && p0.x() <= g.xmax && p0.y() >= g.ymin &&
        p0.y() <= g.ymax)
      return true;
    for (int k = 0; k < 4; ++k)
      if (segment_distance(corner[k], corner[(k + 1) % 4], p0, p1) == 0.0)
        return true;
  }
  return false;
}

/// Where a plate's name `name` stands clear of the plate's cut outline
/// `plate` (same coordinates, y up): where it is when it meets nothing,
/// otherwise centred under the outline's lowest point, its tallest letters
/// kNameClearance below it, where nothing else of the plate is drawn.
Point clear_name_position(const Label& name, const Outline& plate) {
  if (plate.empty() || !name_meets_outline(label_extent(name), plate))
    return name.at;
  double xmin = plate[0].x(), xmax = xmin, ymin = plate[0].y();
  for (const Point& p : plate) {
    xmin = std::min(xmin, p.x());
    xmax = std::max(xmax, p.x());
    ymin = std::min(ymin, p.y());
  }
  double bottom_left = xmax, bottom_right = xmin;  // the lowest edge's span
  for (const Point& p : plate)
    if (p.y() <= ymin + kSamePointMM) {
      bottom_left = std::min(bottom_left, p.x());
      bottom_right = std::max(bottom_right, p.x());
    }
  const double size_mm = name.size_pt * 25.4 / 72.0;
  return Point(0.5 * (bottom_left + bottom_right) - 0.5 * label_width_mm(name),
               ymin - kNameClearance - size_mm * kLabelAscender / 1000.0);
}

/// The cut outline of a page of one plate: the corners of its cut lines.
Outline page_outline(const Page& page) {
  Outline outline;
  for (const Polyline& line : page.lines)
    if (line.kind == LineKind::Cut)
      for (const Point& p : line.points)
        if (outline.empty() || std::hypot(p.x() - outline.back().x(),
                                          p.y() - outline.back().y()) >
                                   kSamePointMM)
          outline.push_back(p);
  return outline;
}

/// `from` plus a step of `length` turned clockwise by `angle` (rad) from the
/// x direction.
Point step(const Point& from, double length, double angle) {
  return Point(from.x() + length * std::cos(angle),
               from.y() - length * std::sin(angle));
}

/// The plate names of the two-page template, where each page shows one
/// plate of a pair, and on the cutter's bed, where each plate stands.
constexpr char kEPlatePair[] = "E-plane: cut two";
constexpr char kHPlatePair[] = "H-plane: cut two";
constexpr char kEPlate[] = "E-plane";
constexpr char kHPlate[] = "H-plane";

/// The four plates as a cutter takes them, from the two pages of one plate
/// each: every plate twice, the copy without the title, each labelled with
/// its plane alone.
std::vector<Page> four_plates(const std::vector<Page>& pages) {
  std::vector<Page> bed;
  for (const Page& page : pages) {
    Page plate = page;
    plate.postscript.clear();
    const Outline outline = page_outline(plate);
    for (Label& l : plate.labels) {
      if (l.text == kEPlatePair) l.text = kEPlate;
      if (l.text == kHPlatePair) l.text = kHPlate;
      // A cutter engraves or scores the names: none may lie over a cut.
      if (l.text == kEPlate || l.text == kHPlate)
        l.at = clear_name_position(l, outline);
    }
    bed.push_back(plate);
    Page copy = plate;
    copy.labels.clear();
    for (const Label& l : plate.labels)
      if (l.text == kEPlate || l.text == kHPlate) copy.labels.push_back(l);
    bed.push_back(copy);
  }
  return bed;
}

}  // namespace

const char kPlatesApart[] =
    "The flare is too wide for this horn's length to fold from one sheet "
    "(its flat pattern would lie over itself), so the template gives the "
    "plates apart: cut two E-plane and two H-plane plates and solder them "
    "together at the corners.";

void Horn::coords() {
  const double fold_ang = E_ang + H_ang;
  inner[1] = step(inner[0], E_wg, 0.0);
  inner[2] = step(inner[1], H_wg, fold_ang);
  inner[3] = step(inner[2], E_wg, 2 * fold_ang);
  inner[4] = step(inner[3], H_wg, 3 * fold_ang);
  outer[0] = Point(-(E_aperture - E_wg) * 0.5, E_side);
  outer[1] = step(outer[0], E_aperture, 0.0);
  outer[2] = step(outer[1], H_aperture, fold_ang);
  outer[3] = step(outer[2], E_aperture, 2 * fold_ang);
  outer[4] = step(outer[3], H_aperture, 3 * fold_ang);
  inner[5] = step(inner[4], 7.0, H_ang + 3 * fold_ang - 0.7854);
  outer[5] = step(outer[4], 7.0, H_ang + 3 * fold_ang + 0.7854);
}

std::vector<Outline> Horn::pattern_pieces() const {
  std::vector<Outline> pieces;
  for (int k = 0; k < 4; ++k)
    pieces.push_back({inner[k], inner[k + 1], outer[k + 1], outer[k]});
  pieces.push_back({inner[4], inner[5], outer[5], outer[4]});
  return pieces;
}

bool Horn::pattern_overlaps() const { return any_overlap(pattern_pieces()); }

bool Horn::plates_apart_for_overlap() const {
  return outer[0].y() - outer[4].y() < kOnePageHeight && pattern_overlaps();
}

double Horn::template_span() const {
  const Drawing d = template_drawing("");
  double span = 0.0;
  for (const Page& page : d.pages) {
    // A corner that could not be computed makes the pattern unusable.
    for (const Polyline& line : page.lines)
      for (const Point& p : line.points)
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return NAN;
    const Box e = corners_of(page);
    if (e.empty()) continue;
    span = std::max({span, e.xmax - e.xmin, e.ymax - e.ymin});
  }
  return span;
}

Drawing Horn::template_drawing(const std::string& descriptor) const {
  const double height = outer[0].y() - outer[4].y();
  int pages;
  Point offset;
  if (height < kOnePageHeight && !pattern_overlaps()) {
    pages = 1;
    if (outer[4].x() < outer[0].x())
      offset = Point(kLeftMargin - outer[4].x(), kMouthHeight - outer[0].y());
    else
      offset = Point(kLeftMargin - outer[0].x(), kMouthHeight - outer[0].y());
  } else {
    pages = 2;
    offset = Point(kLeftMargin - outer[0].x(), kMouthHeight - outer[0].y());
  }

  Canvas canvas;
  std::ostream& outfil = canvas.ps();
  outfil << "%! PostScript \n";
  write_unit_procs(outfil, true);
  write_printer_correction(outfil);
  outfil.precision(3);
  outfil << "% Template for " << horn_gain << " dBi pyramidal horn for ";
  outfil.precision(5);
  outfil << freq << " MHz\n";
  outfil << kGeneratedByLine
         << "%\n";
  write_description(outfil, descriptor);
  outfil << "\n";
  outfil.precision(4);
  outfil << "%   Axial length of horn is " << in_user_unit(axial_length)
         << "\n"
         << "%   H-plane aperture of horn is " << in_user_unit(H_aperture)
         << "\n"
         << "%   E-plane aperture of horn is " << in_user_unit(E_aperture)
         << "\n";
  outfil.precision(3);
  comment_phase_center(outfil, "H", H_phase_center);
  comment_phase_center(outfil, "E", E_phase_center);
  outfil << "\n"
         << "% Print on PostScript printer\n"
         << "% stick to flashing copper% and cut out pieces.\n"
         << "% Then fold up and solder horn% then solder it to waveguide "
            "flange.\n";
  outfil.precision(4);
  outfil << "% Waveguide size is " << in_user_unit(H_wg) << " x "
         << in_user_unit(E_wg) << "\n"
         << "%\n"
         << "%\n";
  canvas.end_header();
  outfil << "gsave\n"
         << "% HORN **********************************************\n"
         << "%\n";
  canvas.origin(offset);
  outfil << "%\n"
         << "%\n"
         << "% HORN\n"
         << "%\n";
  write_label_font(outfil);
  // The whole MHz below the frequency, as the label has always shown it.
  const long whole_mhz = static_cast<long>(freq);
  // The title 10 mm right of the plate's left mouth corner and 12 mm above
  // its mouth edge; the plate's name 10 mm left of the origin, 7 mm below.
  // A pattern laid out as plates because it would lie over itself has small
  // plates: the name goes where it lies over no cut (clear_name_position).
  const bool small_plates = pages == 2 && plates_apart_for_overlap();
  auto labels = [&](const Point& mouth_left, const Point& mouth_right,
                    const char* plate, const Outline& outline) {
    std::ostringstream text;
    text.precision(outfil.precision());
    text << "Template for " << horn_gain << " dBi horn for " << whole_mhz
         << " MHz";
    canvas.moveto(Point(mouth_left.x() + 10.0, mouth_right.y() + 12.0));
    canvas.show(text.str());
    const Label name{Point(-10.0, mouth_right.y() - 7.0), plate,
                     kLabelFontPt};
    const Point at = small_plates ? clear_name_position(name, outline)
                                  : name.at;
    if (at.x() == name.at.x() && at.y() == name.at.y())
      canvas.moveto(PsNumber(-10.0, "-10.0"), mouth_right.y() - 7.0);
    else
      canvas.moveto(at);
    canvas.show(plate);
  };
  labels(outer[0], outer[1], pages == 1 ? kEPlate : kEPlatePair,
         {Point(0.0, 0.0), outer[0], outer[1], inner[1]});

  if (pages == 1) {
    // The file strokes the outline straight across the solder flap's hinge
    // and dashes the flap; the hinge is a fold line, and the flap's outer
    // edge and ends are the outline's.
    canvas.newpath();
    canvas.moveto(Point(0.0, 0.0));
    for (int k = 0; k <= 4; ++k) canvas.lineto(outer[k]);
    canvas.lineto_elsewhere(inner[4]);
    for (int k = 3; k >= 0; --k) canvas.lineto(inner[k]);
    canvas.stroke(LineKind::Cut);
    outfil << "%\n"
           << "% fold lines\n";
    // k = 0 is the free edge of plate 1, dashed over the outline; 1 to 3
    // the folding edges; 4 the flap's hinge; 5 the flap's outer edge.
    for (int k = 0; k <= 5; ++k)
      dashed(canvas, inner[k], outer[k],
             k == 5 ? LineKind::Cut : LineKind::Fold, k == 0);
    outfil << "% finish solder flap\n";
    dashed(canvas, inner[4], inner[5], LineKind::Cut);
    dashed(canvas, outer[4], outer[5], LineKind::Cut);
    outfil << "% END HORN ***************************************\n"
           << "grestore\n";
    canvas.end_page();
  } else {
    outfil << "% E-plane side of HORN ***************************************\n";
    plate_outline(canvas, {outer[0], outer[1], inner[1], inner[0]});
    outfil << "%\n";
    outfil << "% END E-plane side of HORN ****************************\n"
           << "grestore\n";
    canvas.end_page();
    outfil << "%\n"
           << "gsave\n"
           << "% H-plane side of HORN ***************************************\n"
           << "%\n";

    // The H-plane plate, laid out as plate 1 is.
    const Point h_inner1(H_wg, 0.0);
    const Point h_outer0(-(H_aperture - H_wg) * 0.5, H_side);
    const Point h_outer1 = h_outer0 + Point(H_aperture, 0.0);
    if (H_aperture > kCentreAbove)
      offset = Point((kCentringWidth - H_aperture) * 0.5 - h_outer0.x(),
                     kMouthHeight - h_outer0.y());
    canvas.origin(offset);
    outfil << "%\n";
    plate_outline(canvas, {h_outer0, h_outer1, h_inner1, inner[0]});
    outfil << "%\n";
    outfil << "% END H-plane side of HORN ****************************\n";
    write_label_font(outfil);
    labels(h_outer0, h_outer1, kHPlatePair,
           {Point(0.0, 0.0), h_outer0, h_outer1, h_inner1});
    outfil << "grestore\n";
    canvas.end_page();
    outfil << "%\n";
  }
  Drawing d = canvas.finish();
  if (pages == 2) d.cutter_pages = four_plates(d.pages);
  return d;
}

std::string Horn::template_refusal() const {
  const double span = template_span();
  if (!std::isfinite(span))
    return "The flat pattern of this horn is too large to compute: no "
           "template is written.";
  if (span > kMaxDrawnMM)
    return "No template: the flat pattern of the horn spans " +
           length_text(span, UnitWord::kName) +
           " on its page, more than PostScript interpreters can draw (at "
           "most " +
           length_text(kMaxDrawnMM, UnitWord::kName) + "); no file is written.";
  return "";
}

void Horn::PS_template(Console& con) const {
  // A pattern that cannot be drawn is refused before the naming dialogue,
  // after the rest of the "Yes" line.
  const std::string refusal = template_refusal();
  if (!refusal.empty()) {
    con.discard_line();
    con.refuse(refusal);
    return;
  }
  std::string descriptor;
  TemplateFile file;
  if (!file.open(con, kHornTemplate, descriptor)) return;
  say_template_result(con, write_template(file, descriptor));
}

TemplateResult Horn::PS_template_named(const std::string& name,
                                       const std::string& descriptor) const {
  TemplateFile file;
  if (!file.open_named(name)) return file.result();
  return write_template(file, descriptor);
}

TemplateResult Horn::write_template(TemplateFile& file,
                                    const std::string& descriptor) const {
  if (plates_apart_for_overlap()) file.notice(kPlatesApart);
  return file.finish(template_drawing(descriptor));
}
