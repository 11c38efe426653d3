// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/w2imu_report.h"

#include <iomanip>
#include <ostream>

#include "antenna/antenna.h"
#include "console/length.h"
#include "console/units.h"

using kovris::crad;

// Prints computed W2IMU results, converting to the user's unit and degrees only on output; in both
// writers non-empty `words` replace the number and its unit.
void write_aperture_suggestion(std::ostream& out,
                               const ApertureSuggestion& s) {
  out << "\n    Estimated aperture diameter = ";
  if (s.words.empty())
    out << std::setprecision(3) << s.wavelengths << " wavelengths = "
        << std::setprecision(3) << in_user_unit(s.mm);
  else
    out << s.words;
  out << " \n\n";
}

// `design.cone.refusal` is not consulted here, so callers must test it first.
void write_w2imu_report(std::ostream& out, const W2imuDesign& design) {
  out << "\n     Flare half-angle = " << std::setprecision(3)
      << design.cone.horn.flare_angle * crad << " degrees\n";
  out << "\n\n    Output phasing section length = " << std::setprecision(3);
  // The words decide, not the number: when they are set, `length_mm` is NaN or otherwise not
  // finite.
  if (design.phasing.words.empty())
    out << in_user_unit(design.phasing.length_mm);
  else
    out << design.phasing.words;
  out << " \n\n";
}
