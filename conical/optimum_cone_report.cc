// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/optimum_cone_report.h"

#include <iomanip>
#include <ostream>

#include "antenna/antenna.h"
#include "conical/cone_report.h"
#include "console/length.h"
#include "console/units.h"

using kovris::crad;

void write_optimum_cone(std::ostream& out, const Conical_horn& horn) {
  out << "\n\n     The optimum conical horn for has an aperture diameter = "
      << std::setprecision(4) << in_user_unit(horn.con_aperture_dia) << " \n";
  // The angle is held in radians; crad turns 0.3476 into the 19.9 degrees printed. Precision stays
  // set on a stream, so each figure sets its own.
  out << "with a flare half-angle = " << std::setprecision(3)
      << horn.flare_angle * crad << " degrees\n";
  // in_user_unit writes the unit's name after the number, so the text adds none; the horn itself
  // stays in mm.
  out << "and an axial length = " << std::setprecision(3)
      << in_user_unit(horn.axial_length) << " \n\n";
  out << "The Flare half-angle is measured from the axis to one side.\n";
}

void write_optimum_cone_report(std::ostream& out, const Conical_horn& horn) {
  write_optimum_cone(out, horn);
  write_corrected_gain(out, horn);
}
