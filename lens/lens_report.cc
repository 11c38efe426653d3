// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The lens design report with its plate table, and the character sketch.
#include "lens/lens_report.h"

#include <optional>
#include <ostream>

#include "antenna/antenna.h"
#include "antenna/phase_center.h"
#include "console/banner.h"
#include "console/message_break.h"
#include "console/text_file.h"
#include "lens/plate_table.h"

using kovris::c;

namespace {

/// Said in place of a value that a plate beyond a curve radius lacks.
const char kBeyondCurve[] = "beyond curve";

/// A radius cell: the value and " mm.", or the words.
void radius_cell(std::ostream& out, const std::optional<double>& value) {
  // The cell depends on whether a value is present, not on its size, so a radius of 0 would still
  // print as a number. The unit belongs to the value and is left out with it.
  if (value)
    out << *value << " mm.";
  else
    out << kBeyondCurve;
}

/// A width cell: "min + " and the value, or the words.
void width_cell(std::ostream& out, const std::optional<double>& value) {
  // The "min + " belongs to the number, so a plate without a width gets the bare words and no
  // dangling sum.
  if (value)
    out << "min + " << *value;
  else
    out << kBeyondCurve;
}

/// The table's rows from the centre plate out, with the shift column when
/// the lens is compensated.
void write_plate_rows(std::ostream& out, const Lens& lens) {
  // One flag sets the column spacing of all rows. write_lens_table picks its headings by the same
  // field, compensated_radius, and the two choices must stay alike or the headings no longer fit
  // the columns.
  const bool shifted = lens.compensated_radius.has_value();
  // The centre plate is not in lens.rows, so its row is built here and appears even when there are
  // no rows. Its double radius is doubled before rounding: at 4 digits a radius of 217.03 prints
  // as 217 and its double as 434.1.
  out << "   ctr     " << lens.curve_radius << " mm.     "
      << 2.0 * lens.curve_radius
      << (shifted ? " mm.       min \n" : " mm.    min \n");
  int i = 0;
  // Rows carry no number of their own. The plate number is the position in lens.rows, counted from
  // 1, so the order of that vector is the order outward from the centre.
  for (const PlateRow& row : lens.rows) {
    out << "    " << ++i << "      ";
    radius_cell(out, row.single_radius);
    out << "     ";
    radius_cell(out, row.double_radius);
    out << (shifted ? "       " : "    ");
    width_cell(out, row.width_increase);
    if (shifted) {
      out << "   ";
      // The shift is optional in its own right and is tested apart from the radii and the width.
      if (row.shift)
        out << *row.shift;
      else
        out << kBeyondCurve;
    }
    out << "\n";
  }
}

}  // namespace

// Messages go out one by one in their stored order, and an empty list writes nothing.
void write_feed_messages(std::ostream& err, const Lens& lens) {
  for (const std::string& words : lens.feed.messages)
    write_message(err, words);
}

// The caller's label is written as it stands, including any indent, which is how write_lens_head
// sets these lines in by three spaces. The precision is left alone, so the same value can show
// different digits in the phase check and in the report.
void write_phase_center(std::ostream& out, const char* which, double pc) {
  if (phase_center_known(pc))
    out << which << " is " << pc << " wavelengths inside horn mouth\n";
  else
    out << which << " cannot be computed for this horn\n";
}

void write_lens_phase_check(std::ostream& out, const Lens& lens) {
  write_phase_center(out, "E-Plane phase center", lens.feed.E_phase_center);
  write_phase_center(out, "H-Plane phase center", lens.feed.H_phase_center);
  out << "\n";
  // A comparison of the two planes needs both values. With one missing, compensate alone could not
  // tell "no correction needed" from "not judged".
  const bool both = phase_center_known(lens.feed.E_phase_center) &&
                    phase_center_known(lens.feed.H_phase_center);
  // At most one of the two notes appears. When both centres are known and no compensation is
  // called for, the output ends after the blank line.
  if (lens.compensate)
    out << kPhaseCorrectionAdvised << "\n\n";
  else if (!both)
    out << kPhaseCorrectionUnjudged << "\n\n";
}

void write_lens_head(std::ostream& out, const Lens& lens) {
  const LensFeed& feed = lens.feed;
  // The wavelength is in mm. Dividing by 1000 for metres and the frequency by 1e9 for GHz leaves
  // the single factor of 1e6, so about 30 mm gives about 10 GHz.
  const double FGHz = c / (lens.wavelength * 1000000.0);

  out << "      Metal plate lens antenna for microwaves  \n\n"
      << "        ALL dimensions are in millimeters! \n\n";
  out << "           ____________     \n"
      << "          |     E      |    \n"
      << "          |     ^ -->H |   waveguide  \n"
      << "          |     |      |    \n"
      << "           ------------     \n\n";
  // Precision counts significant digits here, not decimals. Five of them keep a diameter of 1234.5
  // whole, where four would round it.
  out.precision(5);
  out << "  At a center frequency of " << FGHz << " GHz\n\n";
  out << "  For a lens with a diameter of " << lens.diameter << " mm.";
  out.precision(4);
  out << " and a plate spacing of " << lens.spacing << " mm. \n\n";
  out << "  Fed by a horn of axial length = " << feed.axial_length
      << " mm, \n"
      << "      H-plane aperture = " << feed.H_aperture << " mm \n"
      << "      E-plane aperture = " << feed.E_aperture << " mm \n "
      << "      and a Gain of " << feed.gain_dbi << " dB over isotropic \n\n";
  write_phase_center(out, "   E-Plane phase center", feed.E_phase_center);
  write_phase_center(out, "   H-Plane phase center", feed.H_phase_center);

  // The f-number gets two digits: 642.2 / 320 is about 2.007 and prints as plain 2, since trailing
  // zeros are dropped.
  out.precision(2);
  out << "  Calculations for an f/" << lens.focal_length / lens.diameter;
  // Two digits must not stay in force, or a focal length of 642.2 would print as 6.4e+02.
  out.precision(4);
  out << " lens with a focal length of " << lens.focal_length << " mm. \n"
      << "      providing an estimated gain of " << lens.gain_over_horn
      << " db over the horn\n\n";
  // The distance is counted from the phase centre of the E-plane, so it is absent when that centre
  // is unknown, and a sentence takes the place of the number.
  if (lens.horn_to_curve_centre)
    out << "  Distance from horn mouth to center of lens curve is "
        << *lens.horn_to_curve_centre << " mm.\n";
  else
    out << "  Distance from horn mouth to center of lens curve is unknown "
        << "without the E-plane phase center.\n";
}

void write_lens_table(std::ostream& out, const Lens& lens) {
  if (lens.big()) out << kBigLens << "\n";
  // This is the same test as in write_plate_rows. The shift column needs its own heading and an
  // explanation of the sign.
  if (!lens.compensated_radius) {
    out << "\n  Radius of Curvature of lens plates starting from "
        << "center plate\n\n"
        << "   Plate  Single radius   double radius   plate width \n"
        << "   -----    -------         ---------      -------- \n\n";
  } else {
    out << "\n  Radius of Curvature of lens plates starting from "
        << "center plate\n"
        << "  with H-Plane phase compensation by shifting plate "
        << "centers\n"
        << "  of double-curved lens; positive shift is toward horn.\n\n"
        << "   Plate  Single radius   Double Radius   Plate Width"
        << "      Shift\n"
        << "   -----    -------         ---------     -----------"
        << "      ----- \n\n";
  }
  write_plate_rows(out, lens);
  if (lens.beyond_curve) out << kBeyondCurveNote;

  if (lens.zoned()) {
    // The step is printed at 4 digits whatever the caller had set, while the rows above follow the
    // caller's precision. The setting stays on the stream afterwards.
    out.precision(4);
    out << "\nFor a Zoned lens plate, " << "step distance = " << lens.step
        << " mm.\n\n";
  }
}

// The head must come first, because the table takes its precision from what the head leaves on the
// stream.
void write_lens_report(std::ostream& out, const Lens& lens) {
  write_lens_head(out, lens);
  write_lens_table(out, lens);
}

// Each backslash is doubled in the source, so lines that hold one look wider here than they print.
// Check the alignment on the printed text. Nothing depends on the lens or on the stream's
// precision.
void write_lens_sketch(std::ostream& out) {
  out << "\n\n\n       ****** UNBELIEVABLY CRUDE GRAPHICS ******\n\n"
      << "               Single Curve        Double Curve \n\n"
      << "                       -----------         -------------\n"
      << "                        ----------          ----------- \n"
      << "        __               ---------    ^      --------- \n"
      << "       |  |               --------    |       -------  \n"
      << "       |  |    <          --------   H|       ---+---  \n"
      << "       |  |    horn       --------    |       -------  \n"
      << "        --               ---------           --------- \n"
      << "       waveguide        ----------          -----------\n"
      << "                       -----------         -------------\n"
      << "                                                 +\n"
      << "                                    centerline   + \n"
      << "                                                 +\n"
      << "                       -----------         -------------\n"
      << "                        \\  LENS  |         \\   LENS    /\n"
      << "       waveguide         \\ PLATE |    ^     \\  PLATE  /\n"
      << "        _____             \\      |    |      \\       / \n"
      << "       |     | <           )<--->|   E|       )<-+->(  \n"
      << "        -----  horn       / min. |    |      /  min. \\ \n"
      << "                      -->/ thick.|       -->/  thick. \\ \n"
      << "                     /  /        |      /  /           \\ \n"
      << "                    /  -----------     /   -------------\n"
      << "                   /                  /                 \n"
      << "                   Radius of curvature            \n\n\n";
}

TextFileResult save_lens_report(const Lens& lens,
                                const std::optional<std::string>& name) {
  // Capturing lens by reference is enough, because the file has been written by the time the
  // result comes back. The report sets its precision before its first number, so it does not
  // depend on what the banner leaves behind.
  return write_text_file(name, [&lens](std::ostream& out) {
    banner(out);
    write_lens_report(out, lens);
    write_lens_sketch(out);
  });
}
