// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "horn/horn_report.h"

#include <ostream>
#include <string>

#include "antenna/phase_center.h"
#include "console/length.h"
#include "console/message_break.h"

const char kNoPhaseCenter[] = "not defined for these dimensions";

namespace {

/// One phase-centre line: the value, or words where it has none.
void phase_center_line(std::ostream& os, const char* plane, double pc) {
  os << plane << "-Plane phase center is ";
  if (phase_center_known(pc))
    os << pc << " wavelengths inside horn mouth\n";
  else
    os << kNoPhaseCenter << "\n";
}

}  // namespace

void write_optimum_dimensions(std::ostream& os, const Horn& h) {
  os << "\n"
     << " CALCULATED HORN DIMENSIONS: \n";
  os.precision(4);
  os << "\n"
     << "   Axial length of horn is " << in_user_unit(h.axial_length) << "\n"
     << "   H-plane aperture of horn is " << in_user_unit(h.H_aperture) << "\n"
     << "   E-plane aperture of horn is " << in_user_unit(h.E_aperture);
}

void write_feed_estimate(std::ostream& os, const Horn& h) {
  // The dialogue has always flushed the three dimensions before the
  // reminder (std::endl): at a terminal they show before what follows.
  os << "\n\nEstimated feedhorn dimensions:"
     << "\n\n   H aperture = " << in_user_unit(h.H_aperture)
     << "\n   E aperture = " << in_user_unit(h.E_aperture)
     << "\n   Axial length = " << in_user_unit(h.axial_length) << std::endl
     << "\n\n *** YOU must adjust the length of the horn to "
     << "match phase centers ***\n";
}

void write_horn_evaluation(std::ostream& os, const Horn& h) {
  os.precision(3);
  os << " \nSimple (uncorrected aperture) gain of horn is " << h.simple_gain
     << " dBi \n"
     << " \nImproved gain (corrected for flare angle and length) of horn is "
     << h.horn_gain << " dBi \n\n";
  phase_center_line(os, "H", h.H_phase_center);
  phase_center_line(os, "E", h.E_phase_center);
}

void say_horn_warnings(std::ostream& err, const HornResult& d) {
  for (const std::string& words : d.warnings) write_message(err, words);
}
