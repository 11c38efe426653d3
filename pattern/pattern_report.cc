// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/pattern_report.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "console/console.h"
#include "console/number_text.h"
#include "console/shown_length.h"
#include "drawing/measure.h"
#include "pattern/beamwidth.h"

std::string two_decimals(double x) { return fixed_text(x, 2); }

std::vector<PatternRow> pattern_rows(const FarField& f, double step_deg,
                                     double to_deg) {
  std::vector<PatternRow> rows;
  // `step_deg` must be above zero. The small addition saves a last row that rounding would lose:
  // 0.3 / 0.1 comes out just under 3 in floating point, and a plain floor would give three rows,
  // not four.
  const double n = std::floor(to_deg / step_deg + 1e-6);
  for (long i = 0; i <= static_cast<long>(n); ++i) {
    // The product can land a hair past the end (3 * 0.1 is slightly more than 0.3), so it is held
    // to `to_deg`. When the steps do not reach the end, as with 0.7 up to 2, the last row stays at
    // 1.4.
    const double deg = std::fmin(i * step_deg, to_deg);
    const PlaneAmplitudes a = f.at(deg * kPi / 180);
    rows.push_back({deg, level_db(a.e), level_db(a.h)});
  }
  return rows;
}

std::vector<std::string> pattern_notes(const HornDesign& d) {
  std::vector<std::string> notes;
  if (mouth_under_a_wavelength(d)) {
    const double lambda = wavelength_mm(d.freq_mhz);
    const double narrow = d.kind == HornKind::conical
                              ? d.aperture_h
                              : std::fmin(d.aperture_h, d.aperture_e);
    notes.push_back("the mouth is " + fixed_text(narrow / lambda, 2) +
                    " wavelengths across at its narrowest: for a mouth under about a "
                    "wavelength the aperture method leaves out the reflection at the "
                    "mouth and the currents on the outside walls, so these patterns "
                    "are a guide, not a measurement");
  }
  const std::string mode = higher_mode(d);
  if (!mode.empty())
    notes.push_back("warning: the waveguide also carries higher modes at " +
                    plain_number(d.freq_mhz, 6) + " MHz (" + mode +
                    "); these patterns are of its fundamental mode alone");
  return notes;
}

void write_pattern_table(std::ostream& os, const HornDesign& d,
                         const std::vector<PatternRow>& rows, bool inches) {
  // Four significant digits in mm, five in inches.
  auto length = [inches](double mm) { return significant_length_text(mm, 4, inches); };
  const std::string freq = plain_number(d.freq_mhz, 6) + " MHz";
  const bool open = open_waveguide(d);
  if (d.kind == HornKind::pyramidal) {
    os << (open ? "# far-field patterns of an open-ended rectangular waveguide\n"
                : "# far-field patterns of a pyramidal horn\n")
       << "# " << freq << ", waveguide " << length(d.guide_h) << " x "
       << length(d.guide_e) << ", aperture H " << length(d.aperture_h)
       << " x E " << length(d.aperture_e) << ", axial length "
       << length(d.axial_length) << "\n"
       << "# aperture field cos(pi x / A) across the H-plane, uniform across "
          "the E-plane, quadratic phase from each plane's apex\n";
  } else {
    os << (open ? "# far-field patterns of an open-ended circular waveguide\n"
                : "# far-field patterns of a conical horn\n")
       << "# " << freq << ", circular waveguide " << length(d.guide_h)
       << ", aperture diameter " << length(d.aperture_h) << ", axial length "
       << length(d.axial_length) << "\n"
       << "# aperture field the TE11 mode of the circular guide, quadratic "
          "phase from the apex\n";
  }
  for (const std::string& note : pattern_notes(d)) os << "# " << note << "\n";
  os << "# obliquity factor (1 + cos theta) / 2; levels in dB relative to "
        "each plane's boresight; a null prints as "
     << fixed_text(kLevelFloorDB, 2) << "\n"
     << "# angle_deg E_dB H_dB\n";
  std::string line;
  for (const PatternRow& r : rows) {
    line = two_decimals(r.angle_deg);
    line += ' ';
    line += two_decimals(r.e_db);
    line += ' ';
    line += two_decimals(r.h_db);
    line += '\n';
    os << line;
  }
}

