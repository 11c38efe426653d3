// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of a horn evaluation and the flat pattern of its side plates.
#include <cmath>
#include <ostream>

#include "antenna/phase_center.h"
#include "horn/horn.h"

namespace {

/// One phase-centre line: the value, or words where it has none.
void phase_center_line(std::ostream& os, const char* plane, double pc) {
  os << plane << "-Plane phase center is ";
  if (phase_center_known(pc))
    os << pc << " wavelengths inside horn mouth\n";
  else
    os << kNoPhaseCenter << "\n";
}

/// `from` plus a step of `length` turned clockwise by `angle` (rad) from the
/// x direction.
Point step(const Point& from, double length, double angle) {
  return Point(from.x() + length * std::cos(angle),
               from.y() - length * std::sin(angle));
}

}  // namespace

void Horn::write_data(std::ostream& ostrm, int /*interactive*/) {
  ostrm.precision(3);
  ostrm << " \nSimple (uncorrected aperture) gain of horn is " << simplegain
        << " dBi \n"
        << " \nImproved gain (corrected for flare angle and length) of horn is "
        << horn_gain << " dBi \n\n";
  phase_center_line(ostrm, "H", H_phase_center);
  phase_center_line(ostrm, "E", E_phase_center);
}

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
