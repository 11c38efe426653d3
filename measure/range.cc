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

const char kRangeTooLarge[] = "too large to compute";
const char kRangeShortWarning[] =
    "\n\nWARNING - range too short for accurate gain measurement\n\n";
const char kRangeLowWarning[] =
    "\n\nWARNING - measurement height insufficient for accurate gain "
    "measurement\n\n";

void range(Console& con) {
  con.out << "\n\nANTENNA RANGE DESIGN CALCULATIONS\n\n";
  Antenna antenna;
  // Must come before range_calc, whose Rayleigh distance and source height both use the antenna's
  // wavelength.
  antenna.get_freq(con);
  range_calc(antenna, con);
}

// The order of steps matters: write_range_minimum needs the aperture and stores the Rayleigh
// distance that write_range_length_check compares with the answer. The source height comes last
// because it needs both the range length and the measurement height.
void range_calc(Antenna& antenna, Console& con) {
  antenna.aperture = ask_length(
      con,
      std::string("\nLargest aperture diameter to be measured, in ") + units +
          ": ",
      Range::positive(), Overflow::kNumber);
  write_range_minimum(antenna, con.out);

  // The range length and height are asked in the long unit, while the aperture above and the
  // source height at the end use the short one.
  const LongUnit big = long_unit(english_in_force());
  const LengthUnit long_length{big.mm, big.name};
  const double range_length = ask_length_in(
      con, std::string("Enter desired range length in ") + big.name + ": ",
      long_length, Range::positive(), Overflow::kNumber);
  write_range_length_check(antenna, range_length, con.out);

  const double meas_height =
      ask_length_in(con,
                    std::string("\n\nEnter desired measurement height in ") +
                        big.name + ": ",
                    long_length, Range::positive(), Overflow::kNumber);
  write_range_height_check(antenna, meas_height, con.out);
  write_source_height(antenna, range_length, meas_height, con.out);
}

void write_range_minimum(Antenna& antenna, std::ostream& out) {
  // Kept in millimetres and unchecked, so it may be infinite; just the printed quotient passes
  // through if_finite. At 10000 MHz a 600 mm aperture gives 2 * 600 * 600 / 29.979 = 24017 mm,
  // which a long unit of 1000 mm shows as 24.
  antenna.rayleigh_dist =
      rayleigh_distance(antenna.aperture, antenna.wavelength);
  const LongUnit big = long_unit(english_in_force());
  const float big_u = big.mm;
  const char* const big_units = big.name;

  // A value too large for a double keeps its line: the words stand where
  // the number and its unit would.
  out.precision(3);
  out << "\n\nRayleigh distance (minimum range length) = ";
  write_value_or_words(out, if_finite(antenna.rayleigh_dist / big_u),
                       big_units, kRangeTooLarge);
  out << "\n\n";
  out << "Suggested measurement height = ";
  write_value_or_words(out,
                       if_finite(suggested_height(antenna.aperture) / big_u),
                       big_units, kRangeTooLarge);
  out << "\n\n";
}

void write_range_length_check(const Antenna& antenna, double range_length,
                              std::ostream& out) {
  // A warning does not stop the design: range_calc goes on to the height question and the source
  // height with the length as typed.
  if (range_too_short(antenna.rayleigh_dist, range_length))
    out << kRangeShortWarning;
}

void write_range_height_check(const Antenna& antenna, double meas_height,
                              std::ostream& out) {
  // Judged from the aperture alone; neither the wavelength nor the range length enters this check.
  if (height_insufficient(antenna.aperture, meas_height))
    out << kRangeLowWarning;
}

void write_source_height(const Antenna& antenna, double range_length,
                         double meas_height, std::ostream& out) {
  // Divided by the short unit's factor, not the long one used for the other results, to match the
  // unit name printed after it.
  const double shown =
      source_height(antenna.wavelength, range_length, meas_height) / metric;
  // One digit more than the lines above, and the count that stays in force on the stream
  // afterwards, even when words replace the number.
  out.precision(4);
  out << "\n\nHeight of source antenna should be ";
  write_value_or_words(out, if_finite(shown), units, kRangeTooLarge);
  out << " \n\n";
}
