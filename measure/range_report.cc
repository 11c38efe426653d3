// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/range_report.h"

#include <ostream>

#include "console/units.h"
#include "measure/value_or_words.h"

// Prints a finished range design as text, converting millimetres to the units in force only at the
// moment of writing. write_range_report calls the other writers in turn, and each can also be
// called alone between questions. Precision set on the stream outlasts each call, so both writers
// of lengths set their own.
void write_range_minimum(std::ostream& out, const RangeMinimum& minimum) {
  const LongUnit big = long_unit(english_in_force());
  const float big_u = big.mm;
  // A value too large for a double keeps its line: the words stand where
  // the number and its unit would.
  out.precision(3);
  out << "\n\nRayleigh distance (minimum range length) = ";
  // Tested after the division: 24000 mm over 1000 prints as 24, while an infinite distance prints
  // kRangeTooLarge.
  write_value_or_words(out, if_finite(minimum.rayleigh_mm / big_u), big.name,
                       kRangeTooLarge);
  out << "\n\n";
  out << "Suggested measurement height = ";
  write_value_or_words(out, if_finite(minimum.suggested_height_mm / big_u),
                       big.name, kRangeTooLarge);
  out << "\n\n";
}

void write_range_warning(std::ostream& out, const char* warning) {
  if (warning != nullptr) out << "\n\n" << warning << "\n\n";
}

void write_source_height(std::ostream& out, double source_height_mm) {
  const double shown = source_height_mm / metric;
  out.precision(4);
  out << "\n\nHeight of source antenna should be ";
  write_value_or_words(out, if_finite(shown), units, kRangeTooLarge);
  out << " \n\n";
}

void write_range_report(std::ostream& out, const RangeResult& result) {
  // The source height goes last, which leaves its 4 digits in force.
  write_range_minimum(out, result.minimum);
  write_range_warning(out, result.length_warning);
  write_range_warning(out, result.height_warning);
  write_source_height(out, result.source_height_mm);
}
