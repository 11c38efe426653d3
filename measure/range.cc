#include "measure/range.h"

#include <cmath>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "measure/length_input.h"
#include "measure/range_design.h"
#include "shell/console.h"
#include "shell/units.h"

void range(Console& con) {
  con.out << "\n\nANTENNA RANGE DESIGN CALCULATIONS\n\n";
  Antenna antenna;
  antenna.get_freq(con);
  range_calc(antenna, con);
}

void range_calc(Antenna& antenna, Console& con) {
  antenna.aperture = positive_length_mm(
      con,
      std::string("\nLargest aperture diameter to be measured, in ") + units +
          ": ",
      metric);
  antenna.rayleigh_dist =
      rayleigh_distance(antenna.aperture, antenna.wavelength);

  const LongUnit big = long_unit(english_in_force());
  const float big_u = big.mm;
  const char* const big_units = big.name;

  con.out.precision(3);
  const double rayleigh_shown = antenna.rayleigh_dist / big_u;
  if (std::isfinite(rayleigh_shown))
    con.out << "\n\nRayleigh distance (minimum range length) = "
            << rayleigh_shown << " " << big_units << "\n\n";
  else
    con.refuse("The Rayleigh distance is too large to compute for this "
               "aperture.");
  const double height_shown = suggested_height(antenna.aperture) / big_u;
  if (std::isfinite(height_shown))
    con.out << "Suggested measurement height = " << height_shown << " "
            << big_units << "\n\n";
  else
    con.refuse("The suggested measurement height is too large to compute "
               "for this aperture.");

  const double range_length = positive_length_mm(
      con, std::string("Enter desired range length in ") + big_units + ": ",
      big_u);
  if (range_too_short(antenna.rayleigh_dist, range_length))
    con.out << "\n\nWARNING - range too short for "
            << "accurate gain measurement\n\n";

  const double meas_height = positive_length_mm(
      con,
      std::string("\n\nEnter desired measurement height in ") + big_units +
          ": ",
      big_u);
  if (height_insufficient(antenna.aperture, meas_height))
    con.out << "\n\nWARNING - measurement height insufficient for "
            << "accurate gain measurement\n\n";

  const double shown =
      source_height(antenna.wavelength, range_length, meas_height) / metric;
  con.out.precision(4);
  if (std::isfinite(shown))
    con.out << "\n\nHeight of source antenna should be " << shown << " "
            << units << " \n\n";
  else
    con.refuse("The height of the source antenna is too large to compute "
               "for this range length and measurement height.");
}
