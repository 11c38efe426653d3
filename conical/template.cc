// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/template.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

#include "antenna/antenna.h"
#include "conical/cone_design.h"
#include "conical/flat_pattern.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"
#include "drawing/drawing.h"
#include "drawing/measure.h"
#include "postscript/canvas.h"
#include "postscript/template_file.h"
#include "postscript/template_skeleton.h"

using kovris::crad;

namespace {

/// The text of the first comment line and of the label, without "% " or
/// the parentheses: the gain and frequency, or the frequency alone when the
/// gain could not be estimated; for the W2IMU feedhorn's flare, what it is.
std::string title(const Conical_horn& horn) {
  std::ostringstream text;
  if (horn.w2imu_flare) {
    text << "Template for W2IMU feedhorn flare section for "
         << std::setprecision(5) << horn.freq << " MHz";
  } else if (horn.gain_estimable) {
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
  Canvas canvas;
  std::ostream& outfil = canvas.ps();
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
  canvas.end_header();
  outfil << "gsave\n";
  outfil << "% HORN **********************************************\n";
  outfil << "%\n";
  canvas.origin(p.offset);  // in the 4 digits set above
  outfil << "%\n%\n% HORN\n%\n";
  outfil << "gsave\n";
  canvas.newpath();
  outfil << "1 setlinewidth\n";
  // The sector, counter-clockwise along the inner arc, back along the outer
  // one; the arcs' joins and the closepath are its two straight edges.
  const double start = sector_start_deg(p);
  const double end = start + p.rotation_angle_deg;
  canvas.arc(p.inner_radius, start, end, " \n");
  canvas.arcn(p.outer_radius, end, start, " \n");
  canvas.closepath();
  canvas.stroke(LineKind::Cut);
  outfil << "grestore\n";
  write_label_font(outfil);
  canvas.moveto(Point(-p.outer_radius, p.outer_radius + 20.0));
  canvas.show(title(horn));
  outfil << std::setprecision(5);
  outfil << "% END HORN ***************************************\n";
  outfil << "grestore\n";
  canvas.end_page();
  return canvas.finish();
}

ConeTemplate cone_template(const Conical_horn& horn) {
  ConeTemplate t;
  if (horn.straight_tube()) {
    t.refusal =
        "A straight tube (aperture as wide as the waveguide) has no "
        "cone to unroll: no template is written.";
    return t;
  }
  // A W2IMU flare from a tiny aperture typed last can turn half a turn or
  // more: with no positive sine there is no sector to draw. The angle is
  // brought into one turn first (fmod is exact), so that the sine of an
  // angle of astronomical size is the same on every system rather than
  // whatever a maths library makes of it.
  constexpr double kTurn = 2 * kPi;  // radians
  if (std::isfinite(horn.flare_angle) &&
      !(std::sin(std::fmod(horn.flare_angle, kTurn)) > 0.0)) {
    t.refusal = "A flare half-angle of " +
                format_g(horn.flare_angle * crad, 3) +
                " degrees makes no cone: no template is written.";
    return t;
  }
  // Questions that gave up can leave a negative waveguide, or one wider
  // than the aperture: the sector would have a negative inner radius, or
  // its inner edge outside its outer one.
  if (horn.circ_wg_diam < 0.0) {
    t.refusal = "A waveguide diameter of " +
                length_text(horn.circ_wg_diam, UnitWord::kName) +
                " makes no cone: no template is written.";
    return t;
  }
  if (horn.circ_wg_diam > horn.con_aperture_dia) {
    t.refusal = "A waveguide of " +
                length_text(horn.circ_wg_diam, UnitWord::kName) +
                " is wider than the aperture of " +
                length_text(horn.con_aperture_dia, UnitWord::kName) +
                ": the cone narrows instead of flaring; no template is "
                "written.";
    return t;
  }
  t.pattern = flat_pattern(horn.circ_wg_diam, horn.con_aperture_dia,
                           horn.flare_angle);
  if (!drawable(t.pattern)) {
    t.refusal =
        "The flat pattern of this cone is too large to compute: no "
        "template is written.";
    return t;
  }
  if (t.pattern.outer_radius > kMaxOuterRadiusMM)
    t.refusal = "No template: the flat pattern's outer radius of " +
                length_text(t.pattern.outer_radius, UnitWord::kName) +
                " is more than PostScript interpreters can draw (at most " +
                length_text(kMaxOuterRadiusMM, UnitWord::kName) +
                "); no file is written.";
  return t;
}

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

void ask_cone_template(Console& con, const Conical_horn& horn) {
  // Refused before the naming dialogue, after the rest of the "Yes" line.
  const ConeTemplate t = cone_template(horn);
  if (!t.refusal.empty()) {
    con.discard_line();
    con.refuse(t.refusal);
    return;
  }
  std::string descriptor;
  TemplateFile file;
  const bool opened = file.open(con, kConicalTemplate, descriptor);
  write_pattern_dimensions(con.out, t.pattern);
  if (!opened) return;
  say_template_result(con,
                      file.finish(cone_drawing(horn, t.pattern, descriptor)));
}

TemplateResult write_cone_template_file(const Conical_horn& horn,
                                        const FlatPattern& p,
                                        const std::string& name,
                                        const std::string& descriptor) {
  TemplateFile file;
  if (!file.open_named(name)) return file.result();
  return file.finish(cone_drawing(horn, p, descriptor));
}
