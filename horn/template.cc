// The true-scale PostScript cutting template of a rectangular horn.
//
// One page holds the whole flat pattern (outline solid, folding edges and
// solder flap dashed) when it is less than 260 mm tall; otherwise the file
// holds one E-plane side plate on the first page and one H-plane side plate
// on the second, each to be cut twice.
#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "antenna/phase_center.h"
#include "horn/horn.h"
#include "postscript/primitives.h"
#include "postscript/template_file.h"
#include "console/console.h"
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

void stroke_dashed(std::ostream& os, const Point& from, const Point& to) {
  os << "newpath\n"
     << "[10 10] 0 setdash\n"
     << PS_moveto(from) << "\n"
     << PS_lineto(to) << "\n"
     << "stroke\n";
}

}  // namespace

void Horn::PS_template(Console& con) {
  std::string descriptor;
  std::ofstream outfil;
  if (!open_template(con, kHornTemplate, descriptor, outfil)) return;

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
  outfil << "%   Axial length of horn is " << axial_length / metric << " "
         << units << "\n"
         << "%   H-plane aperture of horn is " << H_aperture / metric << " "
         << units << "\n"
         << "%   E-plane aperture of horn is " << E_aperture / metric << " "
         << units << "\n";
  outfil.precision(3);
  comment_phase_center(outfil, "H", H_phase_center);
  comment_phase_center(outfil, "E", E_phase_center);
  outfil << "\n"
         << "% Print on PostScript printer\n"
         << "% stick to flashing copper% and cut out pieces.\n"
         << "% Then fold up and solder horn% then solder it to waveguide "
            "flange.\n";
  outfil.precision(4);
  outfil << "% Waveguide size is " << H_wg / metric << " " << units << " x "
         << E_wg / metric << " " << units << "\n"
         << "%\n"
         << "%\n"
         << "gsave\n"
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
  auto labels = [&](const char* plate) {
    outfil << outer[0].x() + 10.0 << " mm " << outer[1].y() + 12.0
           << " mm moveto\n"
           << "(Template for " << horn_gain << " dBi horn for " << whole_mhz
           << " MHz) show\n"
           << "-10.0 mm " << outer[1].y() - 7.0 << " mm moveto\n"
           << "(" << plate << ") show\n";
  };
  labels("E-plane");

  // What each page draws, for the check that it fits the sheet.
  std::vector<PageExtent> drawn;
  if (pages == 1) {
    outfil << "newpath\n" << PS_moveto(0.0, 0.0) << "\n";
    for (int k = 0; k <= 4; ++k) outfil << PS_lineto(outer[k]) << "\n";
    for (int k = 4; k >= 0; --k) outfil << PS_lineto(inner[k]) << "\n";
    outfil << "stroke\n"
           << "%\n"
           << "% fold lines\n";
    for (int k = 0; k <= 5; ++k) stroke_dashed(outfil, inner[k], outer[k]);
    outfil << "% finish solder flap\n";
    stroke_dashed(outfil, inner[4], inner[5]);
    stroke_dashed(outfil, outer[4], outer[5]);
    outfil << "% END HORN ***************************************\n"
           << "grestore\n"
           << "showpage\n";
    drawn.push_back(extent_of({inner[0], inner[1], inner[2], inner[3], inner[4],
                               inner[5], outer[0], outer[1], outer[2], outer[3],
                               outer[4], outer[5]},
                              offset));
  } else {
    auto plate = [&]() {
      outfil << "newpath\n"
             << PS_moveto(0.0, 0.0) << "\n"
             << PS_lineto(outer[0]) << "\n"
             << PS_lineto(outer[1]) << "\n"
             << PS_lineto(inner[1]) << "\n"
             << PS_lineto(inner[0]) << "\n"
             << "stroke\n"
             << "%\n";
    };
    outfil << "% E-plane side of HORN ***************************************\n";
    plate();
    outfil << "% END E-plane side of HORN ****************************\n"
           << "grestore\n"
           << "showpage\n"
           << "%\n"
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
    plate();
    outfil << "% END H-plane side of HORN ****************************\n";
    write_label_font(outfil);
    labels("H-plane");
    outfil << "grestore\n"
           << "showpage\n"
           << "%\n";
    drawn.push_back(extent_of({inner[0], inner[1], outer[0], outer[1]}, offset));
  }
  outfil.close();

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
  const std::string warning = off_sheet_warning(all, advice);
  if (!warning.empty()) {
    con.out.flush();
    con.err << warning << "\n";
  }
}
