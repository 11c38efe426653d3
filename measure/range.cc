// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/range.h"
#include "measure/entries.h"

#include <cmath>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "console/length.h"
#include "measure/range_design.h"
#include "measure/value_or_words.h"
#include "console/console.h"
#include "console/units.h"

namespace {

/// Said where a length would stand when it is beyond what a double holds.
const char kTooLarge[] = "too large to compute";

}  // namespace

void range(Console& con) {
  con.out << "\n\nANTENNA RANGE DESIGN CALCULATIONS\n\n";
  Antenna antenna;
  antenna.get_freq(con);
  range_calc(antenna, con);
}

void range_calc(Antenna& antenna, Console& con) {
  antenna.aperture = ask_length(
      con,
      std::string("\nLargest aperture diameter to be measured, in ") + units +
          ": ",
      Range::positive(), Overflow::kNumber);
  antenna.rayleigh_dist =
      rayleigh_distance(antenna.aperture, antenna.wavelength);

  const LongUnit big = long_unit(english_in_force());
  const float big_u = big.mm;
  const char* const big_units = big.name;

  // A value too large for a double keeps its line: the words stand where
  // the number and its unit would.
  con.out.precision(3);
  con.out << "\n\nRayleigh distance (minimum range length) = ";
  write_value_or_words(con.out, if_finite(antenna.rayleigh_dist / big_u),
                       big_units, kTooLarge);
  con.out << "\n\n";
  con.out << "Suggested measurement height = ";
  write_value_or_words(con.out,
                       if_finite(suggested_height(antenna.aperture) / big_u),
                       big_units, kTooLarge);
  con.out << "\n\n";

  const LengthUnit long_length{big_u, big_units};
  const double range_length = ask_length_in(
      con, std::string("Enter desired range length in ") + big_units + ": ",
      long_length, Range::positive(), Overflow::kNumber);
  if (range_too_short(antenna.rayleigh_dist, range_length))
    con.out << "\n\nWARNING - range too short for "
            << "accurate gain measurement\n\n";

  const double meas_height =
      ask_length_in(con,
                    std::string("\n\nEnter desired measurement height in ") +
                        big_units + ": ",
                    long_length, Range::positive(), Overflow::kNumber);
  if (height_insufficient(antenna.aperture, meas_height))
    con.out << "\n\nWARNING - measurement height insufficient for "
            << "accurate gain measurement\n\n";

  const double shown =
      source_height(antenna.wavelength, range_length, meas_height) / metric;
  con.out.precision(4);
  con.out << "\n\nHeight of source antenna should be ";
  write_value_or_words(con.out, if_finite(shown), units, kTooLarge);
  con.out << " \n\n";
}
