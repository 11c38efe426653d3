// The true-scale PostScript cutting template of a rectangular horn.
//
// One page holds the whole flat pattern (outline solid, folding edges and
// solder flap dashed) when it is less than 260 mm tall; otherwise the file
// holds one E-plane side plate on the first page and one H-plane side plate
// on the second, each to be cut twice.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "antenna/phase_center.h"
#include "drawing/drawing.h"
#include "drawing/drawing_limit.h"
#include "horn/horn.h"
#include "postscript/primitives.h"
#include "postscript/template_file.h"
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

/// The extent, on its own sheet, of the points of one page drawn at `offset`.
PageExtent extent_of(const std::vector<Point>& points, const Point& offset) {
  PageExtent e = {offset.x(), offset.x(), offset.y(), offset.y()};
  for (const Point& p : points) {
    const Point q = p + offset;
    e.xmin = std::min(e.xmin, q.x());
    e.xmax = std::max(e.xmax, q.x());
    e.ymin = std::min(e.ymin, q.y());
    e.ymax = std::max(e.ymax, q.y());
  }
  return e;
}

bool on_sheet(const PageExtent& e) { return off_sheet_warning(e).empty(); }

/// "newpath", the dash, the line and "stroke": one fold line, in the
/// file and in the drawing.
void stroke_dashed(std::ostream& os, Page& page, const Point& offset,
                   const Point& from, const Point& to) {
  os << "newpath\n"
     << "[10 10] 0 setdash\n"
     << PS_moveto(from) << "\n"
     << PS_lineto(to) << "\n"
     << "stroke\n";
  page.lines.push_back({LineKind::Fold, {from + offset, to + offset}, false});
}

/// A solid path from the origin through `points`, in the file and in the
/// drawing.
void stroke_outline(std::ostream& os, Page& page, const Point& offset,
                    const std::vector<Point>& points) {
  os << "newpath\n" << PS_moveto(0.0, 0.0) << "\n";
  Polyline line{LineKind::Cut, {offset}, false};
  for (const Point& p : points) {
    os << PS_lineto(p) << "\n";
    line.points.push_back(p + offset);
  }
  os << "stroke\n";
  page.lines.push_back(line);
}

}  // namespace

double Horn::template_span() const {
  // Laid out on a copy: the two-page layout replaces plate 1 in the record.
  Horn copy(*this);
  std::string warning;
  const Drawing d = copy.template_drawing("", warning);
  double span = 0.0;
  for (const Page& page : d.pages) {
    double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
    for (const Polyline& line : page.lines)
      for (const Point& p : line.points) {
        xmin = std::min(xmin, p.x());
        xmax = std::max(xmax, p.x());
        ymin = std::min(ymin, p.y());
        ymax = std::max(ymax, p.y());
      }
    // A NaN, once in, stays in the result, so that it is refused.
    for (double size : {xmax - xmin, ymax - ymin})
      if (std::isnan(size) || size > span) span = size;
  }
  return span;
}

Drawing Horn::template_drawing(const std::string& descriptor,
                               std::string& warning) {
  const double height = outer[0].y() - outer[4].y();
  int pages;
  Point offset;
  if (height < kOnePageHeight) {
    pages = 1;
    if (outer[4].x() < outer[0].x())
      offset = Point(kLeftMargin - outer[4].x(), kMouthHeight - outer[0].y());
    else
      offset = Point(kLeftMargin - outer[0].x(), kMouthHeight - outer[0].y());
  } else {
    pages = 2;
    offset = Point(kLeftMargin - outer[0].x(), kMouthHeight - outer[0].y());
  }

  Drawing d;
  d.pages.resize(pages);
  // One stream for the whole file, so that each number keeps the format the
  // lines before it set, as in a file written in one pass.
  std::ostringstream outfil;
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
  take_text(outfil, d.postscript_header);
  outfil << "gsave\n"
         << "% HORN **********************************************\n"
         << "%\n";
  write_origin(outfil, offset);
  outfil << "%\n"
         << "%\n"
         << "% HORN\n"
         << "%\n";
  write_label_font(outfil);
  // The whole MHz below the frequency, as the label has always shown it.
  const long whole_mhz = static_cast<long>(freq);
  auto labels = [&](Page& page, const char* plate) {
    const Point title(outer[0].x() + 10.0, outer[1].y() + 12.0);
    const Point name(-10.0, outer[1].y() - 7.0);
    std::ostringstream text;
    text.precision(outfil.precision());
    text << "Template for " << horn_gain << " dBi horn for " << whole_mhz
         << " MHz";
    outfil << title.x() << " mm " << title.y() << " mm moveto\n"
           << "(" << text.str() << ") show\n"
           << "-10.0 mm " << name.y() << " mm moveto\n"
           << "(" << plate << ") show\n";
    page.labels.push_back({title + offset, text.str(), kLabelFontPt});
    page.labels.push_back({name + offset, plate, kLabelFontPt});
  };
  labels(d.pages[0], "E-plane");

  // What each page draws, for the check that it fits the sheet.
  std::vector<PageExtent> drawn;
  if (pages == 1) {
    Page& page = d.pages[0];
    std::vector<Point> outline;
    for (int k = 0; k <= 4; ++k) outline.push_back(outer[k]);
    for (int k = 4; k >= 0; --k) outline.push_back(inner[k]);
    stroke_outline(outfil, page, offset, outline);
    outfil << "%\n"
           << "% fold lines\n";
    for (int k = 0; k <= 5; ++k)
      stroke_dashed(outfil, page, offset, inner[k], outer[k]);
    outfil << "% finish solder flap\n";
    stroke_dashed(outfil, page, offset, inner[4], inner[5]);
    stroke_dashed(outfil, page, offset, outer[4], outer[5]);
    outfil << "% END HORN ***************************************\n"
           << "grestore\n";
    take_text(outfil, page.postscript);
    drawn.push_back(extent_of({inner[0], inner[1], inner[2], inner[3], inner[4],
                               inner[5], outer[0], outer[1], outer[2], outer[3],
                               outer[4], outer[5]},
                              offset));
  } else {
    auto plate = [&](Page& page) {
      stroke_outline(outfil, page, offset,
                     {outer[0], outer[1], inner[1], inner[0]});
      outfil << "%\n";
    };
    outfil << "% E-plane side of HORN ***************************************\n";
    plate(d.pages[0]);
    outfil << "% END E-plane side of HORN ****************************\n"
           << "grestore\n";
    take_text(outfil, d.pages[0].postscript);
    outfil << "%\n"
           << "gsave\n"
           << "% H-plane side of HORN ***************************************\n"
           << "%\n";
    drawn.push_back(extent_of({inner[0], inner[1], outer[0], outer[1]}, offset));

    // The H-plane plate takes the place of plate 1 in the record.
    inner[1] = Point(H_wg, 0.0);
    outer[0] = Point(-(H_aperture - H_wg) * 0.5, H_side);
    outer[1] = outer[0] + Point(H_aperture, 0.0);
    if (H_aperture > kCentreAbove)
      offset = Point((kCentringWidth - H_aperture) * 0.5 - outer[0].x(),
                     kMouthHeight - outer[0].y());
    write_origin(outfil, offset);
    outfil << "%\n";
    plate(d.pages[1]);
    outfil << "% END H-plane side of HORN ****************************\n";
    write_label_font(outfil);
    labels(d.pages[1], "H-plane");
    outfil << "grestore\n";
    take_text(outfil, d.pages[1].postscript);
    d.postscript_trailer = "%\n";
    drawn.push_back(extent_of({inner[0], inner[1], outer[0], outer[1]}, offset));
  }

  // A drawing that runs off the sheet would otherwise be found only after
  // printing and cutting.
  PageExtent all = drawn[0];
  for (const PageExtent& e : drawn) {
    all.xmin = std::min(all.xmin, e.xmin);
    all.xmax = std::max(all.xmax, e.xmax);
    all.ymin = std::min(all.ymin, e.ymin);
    all.ymax = std::max(all.ymax, e.ymax);
  }
  std::string advice;
  if (pages == 2) {
    const bool first_off = !on_sheet(drawn[0]);
    const bool second_off = !on_sheet(drawn[1]);
    if (first_off && second_off)
      advice = "Both pages run off.";
    else if (first_off)
      advice = "It is page 1, the E-plane side.";
    else if (second_off)
      advice = "It is page 2, the H-plane side.";
  }
  warning = off_sheet_warning(all, advice);
  return d;
}

namespace {

/// The refusal of a pattern that cannot be drawn, said before the naming
/// dialogue (after the rest of the "Yes" line); false when it was said.
bool drawable_template(const Horn& h, Console& con) {
  const double span = h.template_span();
  if (!std::isfinite(span)) {
    con.discard_line();
    con.refuse(
        "The flat pattern of this horn is too large to compute: no template "
        "is written.");
    return false;
  }
  if (span > kMaxDrawnMM) {
    con.discard_line();
    con.refuse("No template: the flat pattern of the horn spans " +
               length_text(span, UnitWord::kName) +
               " on its page, more than PostScript interpreters can draw (at "
               "most " +
               length_text(kMaxDrawnMM, UnitWord::kName) +
               "); no file is written.");
    return false;
  }
  return true;
}

}  // namespace

void Horn::PS_template(Console& con) {
  if (!drawable_template(*this, con)) return;
  std::string descriptor;
  TemplateFile file;
  if (!file.open(con, kHornTemplate, descriptor)) return;
  std::string warning;
  const Drawing d = template_drawing(descriptor, warning);
  file.finish(con, d, warning);
}

TemplateOutcome Horn::PS_template_named(Console& con, const std::string& name,
                                        const std::string& descriptor) {
  if (!drawable_template(*this, con)) return TemplateOutcome::kRefused;
  TemplateFile file;
  if (!file.open_named(con, name)) return TemplateOutcome::kNotWritten;
  std::string warning;
  const Drawing d = template_drawing(descriptor, warning);
  return file.finish(con, d, warning) ? TemplateOutcome::kWritten
                                      : TemplateOutcome::kNotWritten;
}
