// The conical horn's template: the cone wall's flat pattern, true to scale.
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

#include "conical/conical_horn.h"
#include "conical/flat_pattern.h"
#include "drawing/drawing.h"
#include "postscript/primitives.h"
#include "postscript/template_file.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

namespace {

/// How a cone too large for one sheet is still made (the method the
/// information text gives).
const char kScalingAdvice[] =
    "To make it, print the template for a much higher frequency and scale it "
    "up with the dimensions shown for the frequency you want, as the "
    "information text (entry I) describes.";

/// The text of the first comment line and of the label, without "% " or
/// the parentheses: the gain and frequency, or the frequency alone when the
/// gain could not be estimated.
std::string title(const Conical_horn& horn) {
  std::ostringstream text;
  if (horn.gain_estimable) {
    text << "Template for " << std::setprecision(3) << horn.con_gain
         << " dBi conical horn for " << std::setprecision(5) << horn.freq
         << " MHz";
  } else {
    text << "Template for conical horn for " << std::setprecision(5)
         << horn.freq << " MHz (gain not estimable)";
  }
  return text.str();
}

}  // namespace

Drawing cone_drawing(const Conical_horn& horn, const FlatPattern& p,
                     const std::string& descriptor) {
  Drawing d;
  d.pages.resize(1);
  Page& page = d.pages[0];
  std::ostringstream outfil;
  outfil << "%! PostScript \n";
  write_unit_procs(outfil, true);
  write_printer_correction(outfil);
  // title() formats with the same digit counts; the file keeps the last.
  outfil << "% " << title(horn) << "\n";
  outfil << std::setprecision(5);
  outfil << "% Circular waveguide diameter = " << std::setprecision(3)
         << in_user_unit(horn.circ_wg_diam) << " \n";
  outfil << "% Conical horn aperture diameter = " << std::setprecision(3)
         << in_user_unit(horn.con_aperture_dia) << " \n";
  outfil << "% Axial length = " << std::setprecision(3)
         << in_user_unit(horn.axial_length) << " \n";
  outfil << "% Flare half-angle = " << std::setprecision(3)
         << horn.flare_angle * crad << " degrees  \n";
  outfil << "\n";
  outfil << "% Dimensions for conical horn template:\n";
  outfil << "% Inner radius = " << std::setprecision(3)
         << in_user_unit(p.inner_radius) << " \n";
  outfil << "% Outer radius = " << std::setprecision(3)
         << in_user_unit(p.outer_radius) << " \n";
  outfil << "% Rotation angle = " << std::setprecision(3)
         << p.rotation_angle_deg << " "
         << "degrees \n";
  outfil << kGeneratedByLine;
  outfil << "%\n";
  write_description(outfil, descriptor);
  outfil << "% Print on PostScript or Ghostscript printer\n";
  outfil << "% stick to flashing copper"
         << "% and cut out pieces.\n";
  outfil << "% Then roll it up into a funnel and solder the straight edges,"
         << "% then solder it to dircular waveguide.\n";
  outfil << "% Waveguide diameter is " << std::setprecision(4)
         << in_user_unit(horn.circ_wg_diam) << "\n";
  outfil << "%\n%\n";
  take_text(outfil, d.postscript_header);
  outfil << "gsave\n";
  outfil << "% HORN **********************************************\n";
  outfil << "%\n";
  write_origin(outfil, p.offset);  // in the 4 digits set above
  outfil << "%\n%\n% HORN\n%\n";
  outfil << "gsave\nnewpath\n1 setlinewidth\n";
  const double start = sector_start_deg(p);
  const double end = start + p.rotation_angle_deg;
  outfil << "0 0 " << p.inner_radius << " mm " << start << " " << end
         << " arc \n";
  outfil << "0 0 " << p.outer_radius << " mm " << end << " " << start
         << " arcn \n";
  outfil << "closepath\nstroke\ngrestore\n";
  write_label_font(outfil);
  outfil << PS_moveto(-p.outer_radius, p.outer_radius + 20.0) << "\n";
  outfil << "(" << ps_string(title(horn)) << ") show\n";
  outfil << std::setprecision(5);
  outfil << "% END HORN ***************************************\n";
  outfil << "grestore\n";
  page.postscript = outfil.str();

  // The sector as the file draws it: its numbers rounded to the 4 digits
  // written. The two arcs, and the straight edges that join their ends.
  const DrawnSector s = drawn_sector(p);
  page.arcs.push_back(
      {LineKind::Cut, s.apex, s.inner_radius, s.start_deg, s.end_deg});
  page.arcs.push_back(
      {LineKind::Cut, s.apex, s.outer_radius, s.start_deg, s.end_deg});
  for (double deg : {s.start_deg, s.end_deg}) {
    const double c = std::cos(deg / crad), n = std::sin(deg / crad);
    page.lines.push_back(
        {LineKind::Cut,
         {s.apex + Point(s.inner_radius * c, s.inner_radius * n),
          s.apex + Point(s.outer_radius * c, s.outer_radius * n)},
         false});
  }
  page.labels.push_back(
      {s.apex + Point(-s.outer_radius, four_digits(p.outer_radius + 20.0)),
       title(horn), kLabelFontPt});
  return d;
}

std::string cone_warning(const FlatPattern& p) {
  return off_sheet_warning(sector_extent(drawn_sector(p)), kScalingAdvice);
}

namespace {

/// The refusals said before the naming dialogue (after the rest of the
/// "Yes" line); otherwise true, with the pattern in `p`.
bool drawable_cone(const Conical_horn& horn, Console& con, FlatPattern& p) {
  if (horn.straight_tube()) {
    con.discard_line();
    con.refuse(
        "A straight tube (aperture as wide as the waveguide) has no "
        "cone to unroll: no template is written.");
    return false;
  }
  // A W2IMU flare from a tiny aperture typed last can turn half a turn or
  // more: with no positive sine there is no sector to draw. The angle is
  // brought into one turn first (fmod is exact), so that the sine of an
  // angle of astronomical size is the same on every system rather than
  // whatever a maths library makes of it.
  constexpr double kTurn = 6.283185307179586;  // radians
  if (std::isfinite(horn.flare_angle) &&
      !(std::sin(std::fmod(horn.flare_angle, kTurn)) > 0.0)) {
    con.discard_line();
    con.refuse("A flare half-angle of " +
               format_g(horn.flare_angle * crad, 3) +
               " degrees makes no cone: no template is written.");
    return false;
  }
  // Questions that gave up can leave a negative waveguide, or one wider
  // than the aperture: the sector would have a negative inner radius, or
  // its inner edge outside its outer one.
  if (horn.circ_wg_diam < 0.0) {
    con.discard_line();
    con.refuse("A waveguide diameter of " +
               length_text(horn.circ_wg_diam, UnitWord::kName) +
               " makes no cone: no template is written.");
    return false;
  }
  if (horn.circ_wg_diam > horn.con_aperture_dia) {
    con.discard_line();
    con.refuse("A waveguide of " +
               length_text(horn.circ_wg_diam, UnitWord::kName) +
               " is wider than the aperture of " +
               length_text(horn.con_aperture_dia, UnitWord::kName) +
               ": the cone narrows instead of flaring; no template is "
               "written.");
    return false;
  }
  p = flat_pattern(horn.circ_wg_diam, horn.con_aperture_dia,
                   horn.flare_angle);
  if (!drawable(p)) {
    con.discard_line();
    con.refuse(
        "The flat pattern of this cone is too large to compute: no "
        "template is written.");
    return false;
  }
  if (p.outer_radius > kMaxOuterRadiusMM) {
    con.discard_line();
    con.refuse("No template: the flat pattern's outer radius of " +
               length_text(p.outer_radius, UnitWord::kName) +
               " is more than PostScript interpreters can draw (at most " +
               length_text(kMaxOuterRadiusMM, UnitWord::kName) +
               "); no file is written.");
    return false;
  }
  return true;
}

/// The pattern's three dimensions on the console.
void write_pattern_dimensions(std::ostream& os, const FlatPattern& p) {
  os << "\n\nDimensions for conical horn template:\n\n";
  os << "Inner radius = " << std::setprecision(3)
     << in_user_unit(p.inner_radius) << " \n";
  os << "Outer radius = " << std::setprecision(3)
     << in_user_unit(p.outer_radius) << " \n";
  os << "Rotation angle = " << std::setprecision(3) << p.rotation_angle_deg
     << " "
     << "degrees \n";
}

}  // namespace

void Conical_horn::PS_template(Console& con) {
  FlatPattern p;
  if (!drawable_cone(*this, con, p)) return;
  std::string descriptor;
  TemplateFile file;
  const bool opened = file.open(con, kConicalTemplate, descriptor);
  write_pattern_dimensions(con.out, p);
  if (!opened) return;
  file.finish(con, cone_drawing(*this, p, descriptor), cone_warning(p));
}

TemplateOutcome Conical_horn::PS_template_named(Console& con,
                                                const std::string& name,
                                                const std::string& descriptor) {
  FlatPattern p;
  if (!drawable_cone(*this, con, p)) return TemplateOutcome::kRefused;
  TemplateFile file;
  const bool opened = file.open_named(con, name);
  write_pattern_dimensions(con.out, p);
  if (!opened) return TemplateOutcome::kNotWritten;
  return file.finish(con, cone_drawing(*this, p, descriptor), cone_warning(p))
             ? TemplateOutcome::kWritten
             : TemplateOutcome::kNotWritten;
}
