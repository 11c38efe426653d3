// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/offset_report.h"

#include <iomanip>
#include <ostream>

#include "antenna/antenna.h"
#include "console/length.h"

using kovris::crad;

// Prints an already computed offset dish as running text; no design value is worked out here
// beyond the parabola_diameter call and the conversions to user units and degrees. The geometry,
// illumination and gain parts go to the same stream in that order. Each part opens with its own
// line breaks and ends without one. Precision set by std::setprecision stays in force across
// statements and calls, and is not restored at the end.
void write_offset_geometry(std::ostream& out, const OffsetDish& dish) {
  out << "\nFocal length = " << std::setprecision(4)
      << in_user_unit(dish.focal_length) << "\n";
  out << "\nThis offset reflector is a section of a full parabola with a "
         "diameter \nof "
      << std::setprecision(5) << in_user_unit(parabola_diameter(dish));
  // The limit is in mm whatever unit the user chose. A three-point fit that converged has |ybot|
  // of at most 0.01, so it takes this branch.
  if (dish.ybot < 1.0) {
    out << "whose vertex is at the bottom edge of the offset reflector.\n"
        << "The full parabola has an f/D = " << std::setprecision(2)
        << dish.f_over_D << ", which determines "
        << "criticality of focal \nlength.";
  } else {
    out << "whose vertex is " << std::setprecision(4)
        << in_user_unit(dish.xbot) << "behind and " << in_user_unit(dish.ybot)
        << "below"
        << "\nthe bottom edge of the offset reflector."
        << "  The full parabola has \nan f/D = " << std::setprecision(2)
        << dish.f_over_D << ", which determines "
        << "criticality of focal length.";
  }
  out << "\n\nThe focal point of the dish is " << std::setprecision(5)
      << in_user_unit(dish.aim.bottom_string)
      << "from the bottom edge of the \nreflector and "
      << in_user_unit(dish.aim.top_string)
      << "from the top edge of the reflector.\n";
  out << " \nFor operation with the main beam on the horizon with the feed at "
         "the bottom, "
      << "\nthe dish must be tilted forward"
      << " so that the large axis is " << std::setprecision(3)
      << dish.tilt_angle * crad << " degrees"
      << " \nabove horizontal.";
}

void write_offset_illumination(std::ostream& out, const OffsetDish& dish) {
  out << "\n\nIllumination angle for feed = " << std::setprecision(3)
      << dish.aim.large_feedangle * crad << " degrees on the large axis and "
      << dish.aim.small_feedangle * crad << " degrees \non the small axis.  ";
  out << "A feedhorn with a 3 dB beamwidth of " << std::setprecision(3);
  // Without a positive taper BW3 stays 0 and would print as "0 degrees".
  if (dish.taper.has_taper)
    out << dish.taper.BW3 * crad << " degrees";
  else  // no real beamwidth: said in words where it and its unit would stand
    out << kOffsetNoBeamwidth;
  // This f/D is R_aim over the small axis, not the full parabola's f/D: 0.66 against 0.29 for the
  // 600 by 540 mm dish.
  out << " is \nneeded,"
      << "equivalent to the feed for a conventional dish with f/D = "
      << std::setprecision(2) << dish.taper.equiv_f_over_D;
}

void write_offset_gain(std::ostream& out, const OffsetDish& dish) {
  out << "\n\nGain at 50% efficiency = " << std::setprecision(3)
      << dish.gain_50_dbi << " dBi ";
  // Prints with the 3 digits set for the 50% gain.
  out << "\nIf you do really well, you might get 60% efficiency for a "
         "gain = "
      << dish.gain_60_dbi << " dBi ";
  out << "\n\nTo design a feedhorn, use f/D = " << std::setprecision(2)
      << dish.taper.equiv_f_over_D << " in Menu option F";
}

void write_offset_report(std::ostream& out, const OffsetDish& dish) {
  write_offset_geometry(out, dish);
  write_offset_illumination(out, dish);
  write_offset_gain(out, dish);
}
