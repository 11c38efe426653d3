// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/noise_sky_ground.h"
#include "measure/entries.h"

#include <optional>
#include <ostream>
#include <string>

#include "measure/sky_ground.h"
#include "console/console.h"
#include "console/units.h"

// Asks for the sky and ground temperatures once, then turns each Y factor typed into a noise
// temperature and a noise figure. Both temperatures are in kelvin before the loop starts, so the
// later steps need not know which unit was typed. Each reading goes through
// write_sky_ground_result, which either writes its lines or hands back a refusal; the loop shows
// the refusal and asks again.
void noise_sky_ground(Console& con) {
  con.out << "\nTo calculate Noise Figure by comparing noise received \n"
          << "from cold sky and warm ground:\n";
  sun_gnd_NF(con);
}

void sun_gnd_NF(Console& con) {
  // No temperature lies below absolute zero: a winter reading typed in
  // degrees Celsius would otherwise give a negative noise temperature.
  const Range absolute = Range::at_least(0.0);
  const double Tsky =
      con.number("\nEnter temperature of cold sky in K: ", absolute);
  float Tground;
  if (!english_in_force()) {
    Tground = con.number_float("\nEnter temperature of ground in K: ",
                               absolute);
  } else {
    for (;;) {
      // Read without a range because the limit applies to the kelvin value: -460 F converts to
      // about -0.33 K and is asked again.
      const float fahrenheit = con.number_float(
          "\nEnter temperature of ground in degrees Fahrenheit: ");
      Tground = fahrenheit_to_kelvin(fahrenheit);
      const std::string problem = ground_temperature_problem(fahrenheit);
      if (problem.empty()) break;
      con.refuse(problem);
    }
  }
  con.out << "\n\n";
  double Y_db = 0.0;
  con.out << "Enter a negative Y-factor to return to Main Menu\n\n\n";

  for (;;) {
    Y_db = con.number(
        "\nEnter Y-factor (difference between sky and ground) in dB: ");
    // Negated so that a NaN would end the loop too; past this line Y_db is above 0.
    if (!(Y_db > 0.0)) return;
    if (const std::string refusal = write_sky_ground_result(
            con.out, Y_db, Tsky, Tground);
        !refusal.empty())
      con.refuse(refusal);
  }
}

std::string ground_temperature_problem(float fahrenheit) {
  if (fahrenheit_to_kelvin(fahrenheit) >= 0.0f) return "";
  // The limit is converted back on the same 273 K scale as the check, so the message names -459.4.
  return "The answer " + format_g(fahrenheit, 6) +
         " is not accepted here: it is below absolute zero; enter a "
         "temperature of at least " +
         format_g(kelvin_to_fahrenheit(0.0), 6) + " degrees Fahrenheit.";
}

std::string y_factor_beyond_bound(double Y_db, double Tsky, float Tground) {
  const std::string said =
      "A Y factor of " + format_g(Y_db) + " dB is more than sky at " +
      format_g(Tsky, 6) + " K and ground at " + format_g(Tground, 6) +
      " K can give: the receiver's noise temperature would be below 0 K. ";
  const std::optional<double> bound = largest_y_factor_db(Tsky, Tground);
  // Sky at 10 K and ground at 290 K give 14.624 dB. A bound of 0 dB or less falls through to the
  // last sentence.
  if (bound && *bound > 0.0)
    return said + "The Y factor is at most 10 log10(" + format_g(Tground, 6) +
           " / " + format_g(Tsky, 6) + ") = " + format_g(*bound, 5) + " dB.";
  return said + "Only ground warmer than the sky gives a Y factor above 0 dB.";
}

std::string write_sky_ground_result(std::ostream& out, double Y_db,
                                    double Tsky, float Tground) {
  // The checks come before the first write, so a refusal leaves the stream untouched. At 3 dB with
  // 10 K and 290 K, the ratio is 1.9953 and Te is 271.3 K.
  const double Y_factor = power_ratio(Y_db);
  const std::optional<double> Te =
      receiver_temperature(Y_factor, Tsky, Tground);
  if (!Te) {
    // An empty Te has two causes; repeating receiver_temperature's exact test tells them apart.
    if (Y_factor == 1.0)
      return "No noise temperature can be computed for a Y factor of " +
             format_g(Y_db) +
             " dB: its power ratio rounds to 1. Enter a larger Y factor.";
    return "No noise temperature can be computed for a Y factor of " +
           format_g(Y_db) + " dB: the numbers are too large to compute with.";
  }
  if (*Te < 0.0) return y_factor_beyond_bound(Y_db, Tsky, Tground);
  const std::optional<double> nf_db = noise_figure_db(*Te);
  // The precision stays on the stream, so it is set again before the noise figure.
  out.precision(4);
  out << "\n    Receiver Noise temperature = " << *Te << " K\n\n";
  out.precision(3);
  out << "\n    Receiver Noise figure = ";
  if (nf_db)
    out << *nf_db << " dB";
  else  // no logarithm: words where the number and its unit would stand
    out << kNoNoiseFigure;
  out << "\n\n";
  return "";
}

const char kNoNoiseFigure[] =
    "no value (Y factor too large for these temperatures)";
