// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/cone_report.h"

#include <iomanip>
#include <ostream>

#include "antenna/antenna.h"
#include "console/length.h"
#include "console/units.h"

using kovris::crad;

// Prints a conical horn's finished figures as text, converting units but computing no design
// values. write_cone_report chains the angle or length line with the two gain lines. The figure
// writers set the stream's precision themselves, and it stays set after they return.
void write_check_line(std::ostream& out, const DiameterCheck& check) {
  if (check.verdict == DiameterVerdict::kFits || check.on_error_stream)
    return;
  out << check.words << "\n";
}

void write_flare_from_length(std::ostream& out, const Conical_horn& horn) {
  out << "\n\nThe Flare half-angle is measured from the axis to one "
         "side.";
  // The angle is held in radians: 0.2606 times crad prints as 14.9.
  out << "\n     Flare half-angle = " << std::setprecision(3)
      << horn.flare_angle * crad << " degrees\n";
}

void write_length_from_flare(std::ostream& out, const Conical_horn& horn) {
  out << "\n\n     Axial length = " << std::setprecision(3)
      << in_user_unit(horn.axial_length) << " \n\n";
}

void write_simple_gain(std::ostream& out, const Conical_horn& horn) {
  out << "Simple (uncorrected aperture) gain for conical horn = "
      << std::setprecision(3) << horn.simple_gain << " dBi at "
      << std::setprecision(5) << horn.freq << " MHz\n"
      << "\n";
}

void write_corrected_gain(std::ostream& out, const Conical_horn& horn) {
  out << "Gain for conical horn after phase error correction = "
      << std::setprecision(3);
  // The words replace the unit too, so no dBi follows them.
  if (horn.gain_estimable)
    out << horn.con_gain << " dBi";
  else
    out << gain_words(horn);
  // At the 3 digits still in force, 10000 would print as 1e+04.
  out << " at " << std::setprecision(5) << horn.freq << " MHz"
      << "\n";
  out << "\n Phase center is unknown!\n\n";
}

void write_cone_report(std::ostream& out, const Conical_horn& horn,
                       bool by_length) {
  if (by_length)
    write_flare_from_length(out, horn);
  else
    write_length_from_flare(out, horn);
  // Both gain writers end at 5 digits, replacing the 3 left by either branch above.
  write_simple_gain(out, horn);
  write_corrected_gain(out, horn);
}
