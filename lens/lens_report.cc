// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The lens design report with its plate table, and the character sketch.
#include <ostream>
#include <optional>

#include "antenna/phase_center.h"
#include "lens/lens.h"
#include "lens/lens_design.h"
#include "lens/plate_table.h"
#include "console/console.h"

using kovris::c;

namespace {

/// Said in place of a value that a plate beyond a curve radius lacks.
const char kBeyondCurve[] = "beyond curve";

}  // namespace

const char kBeyondCurveNote[] =
    "\n  A plate marked beyond curve lies farther from the axis than that "
    "curve's\n"
    "  radius and cannot follow it: a horn with a wider E-plane aperture\n"
    "  gives a longer focal length and a larger radius.\n";

namespace {

/// A radius cell: the value and " mm.", or the words.
void radius_cell(std::ostream& ostrm, const std::optional<double>& value) {
  if (value)
    ostrm << *value << " mm.";
  else
    ostrm << kBeyondCurve;
}

/// A width cell: "min + " and the value, or the words.
void width_cell(std::ostream& ostrm, const std::optional<double>& value) {
  if (value)
    ostrm << "min + " << *value;
  else
    ostrm << kBeyondCurve;
}

/// The table's rows from the centre plate out to plate `plates`, with the
/// shift column when `c_radius` is given (plate_row). Sets `width_increase`
/// to the last plate width that exists; true when a plate lies beyond a
/// curve.
bool write_plate_rows(std::ostream& ostrm, double radius, int plates,
                      double spacing, std::optional<double> c_radius,
                      double& width_increase) {
  const bool shifted = c_radius.has_value();
  ostrm << "   ctr     " << radius << " mm.     " << 2.0 * radius
        << (shifted ? " mm.       min \n" : " mm.    min \n");
  bool beyond = false;
  for (int i = 1; i <= plates; ++i) {
    const PlateRow row = plate_row(radius, i, spacing, c_radius);
    if (row.width_increase) width_increase = *row.width_increase;
    beyond = beyond || !row.double_radius || !row.width_increase ||
             (shifted && !row.shift);
    ostrm << "    " << i << "      ";
    radius_cell(ostrm, row.single_radius);
    ostrm << "     ";
    radius_cell(ostrm, row.double_radius);
    ostrm << (shifted ? "       " : "    ");
    width_cell(ostrm, row.width_increase);
    if (shifted) {
      ostrm << "   ";
      if (row.shift)
        ostrm << *row.shift;
      else
        ostrm << kBeyondCurve;
    }
    ostrm << "\n";
  }
  return beyond;
}

}  // namespace

void Lens::write_data(Console& con, std::ostream& ostrm, bool interactive) {
  const double FGHz = c / (wavelength * 1000000.0);

  ostrm << "      Metal plate lens antenna for microwaves  \n\n"
        << "        ALL dimensions are in millimeters! \n\n";
  ostrm << "           ____________     \n"
        << "          |     E      |    \n"
        << "          |     ^ -->H |   waveguide  \n"
        << "          |     |      |    \n"
        << "           ------------     \n\n";
  ostrm.precision(5);
  ostrm << "  At a center frequency of " << FGHz << " GHz\n\n";
  ostrm << "  For a lens with a diameter of " << Lens_diam << " mm.";
  ostrm.precision(4);
  ostrm << " and a plate spacing of " << spacing << " mm. \n\n";
  ostrm << "  Fed by a horn of axial length = " << axial_length << " mm, \n"
        << "      H-plane aperture = " << H_aperture << " mm \n"
        << "      E-plane aperture = " << E_aperture << " mm \n "
        << "      and a Gain of " << horn_gain << " dB over isotropic \n\n";
  write_phase_center(ostrm, "   E-Plane phase center", E_phase_center);
  write_phase_center(ostrm, "   H-Plane phase center", H_phase_center);

  // The focus sits at the E-plane phase centre inside the horn.
  const bool placed = phase_center_known(E_phase_center);
  if (placed) lens_to_horn = lens_focal_length - E_phase_center * wavelength;
  ostrm.precision(2);
  ostrm << "  Calculations for an f/" << lens_focal_length / Lens_diam;
  ostrm.precision(4);
  ostrm << " lens with a focal length of " << lens_focal_length << " mm. \n"
        << "      providing an estimated gain of " << Gain_lens
        << " db over the horn\n\n";
  if (placed)
    ostrm << "  Distance from horn mouth to center of lens curve is "
          << lens_to_horn << " mm.\n";
  else
    ostrm << "  Distance from horn mouth to center of lens curve is unknown "
          << "without the E-plane phase center.\n";

  if (interactive) con.letter("\n\nEnter D to display lens design dimensions: ");

  const double radius0 = curve_radius(index, lens_focal_length);

  const short SavedN = N;
  if (N > kReportPlates) {
    ostrm << "This is a pretty big lens, so only 50 plates calculated\n";
    N = kReportPlates;
  }

  // With phase compensation the H-plane phase centre calls for its own
  // focal length; the shift brings it in by moving the plate centres of a
  // double-curved lens.
  std::optional<double> c_radius0;
  if (compensate == 0) {
    ostrm << "\n  Radius of Curvature of lens plates starting from "
          << "center plate\n\n"
          << "   Plate  Single radius   double radius   plate width \n"
          << "   -----    -------         ---------      -------- \n\n";
  } else {
    const double c_focal_length =
        (H_phase_center - E_phase_center) * wavelength + lens_focal_length;
    c_radius0 = curve_radius(index, c_focal_length);
    ostrm << "\n  Radius of Curvature of lens plates starting from "
          << "center plate\n"
          << "  with H-Plane phase compensation by shifting plate "
          << "centers\n"
          << "  of double-curved lens; positive shift is toward horn.\n\n"
          << "   Plate  Single radius   Double Radius   Plate Width"
          << "      Shift\n"
          << "   -----    -------         ---------     -----------"
          << "      ----- \n\n";
  }
  const bool beyond =
      write_plate_rows(ostrm, radius0, N, spacing, c_radius0, width_increase);
  if (beyond) ostrm << kBeyondCurveNote;

  step = zone_step(wavelength, index);
  if (step < width_increase) {
    ostrm.precision(4);
    ostrm << "\nFor a Zoned lens plate, " << "step distance = " << step
          << " mm.\n\n";
  }
  N = SavedN;
}

void Lens::crude_graphics(std::ostream& ostrm) const {
  ostrm << "\n\n\n       ****** UNBELIEVABLY CRUDE GRAPHICS ******\n\n"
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
