// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/noise_gain_report.h"

#include <ostream>

#include "measure/value_or_words.h"

// Prints the figures of a finished pass and computes nothing itself; an empty figure is replaced
// by its words. Each writer sets the precision before its number because the setting stays on the
// stream and the efficiency uses fewer digits than the lines before it.
const char kStdYLabel[] = "\n            Y factor = ";
const char kAutYLabel[] = "\n           Y factor = ";

void write_y_factor(std::ostream& out, const char* label,
                    std::optional<double> y_db) {
  out.precision(3);
  out << label;
  write_value_or_words(out, y_db, "dB", y_factor_words());
  out << "\n\n";
}

void write_corrected_gain(std::ostream& out, std::optional<double> gain_dbi) {
  out.precision(3);
  out << "      Corrected gain = ";
  write_value_or_words(out, gain_dbi, "dBi", corrected_gain_words());
  out << "\n\n";
}

void write_aperture_efficiency(std::ostream& out, const MeterPass& pass) {
  out.precision(2);
  out << "\n\n      Aperture efficiency = ";
  write_value_or_words(out, pass.efficiency_percent, "%",
                       pass.efficiency_words.c_str());
  out << "\n\n\n";
}

void write_meter_pass(std::ostream& out, const MeterPass& pass) {
  write_y_factor(out, kStdYLabel, pass.standard_y_db);
  write_y_factor(out, kAutYLabel, pass.aut_y_db);
  write_corrected_gain(out, pass.gain_dbi);
  // Tests has_diameter, not the percentage, so an efficiency without a value still gets its line.
  if (pass.has_diameter)
    write_aperture_efficiency(out, pass);
}
