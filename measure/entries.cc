// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The menu's procedures of entries R, M and N: each asks its questions,
// calls the design with the answers and prints the report's lines between
// the questions, as the entries always have.
#include "measure/entries.h"

#include <optional>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"
#include "measure/gain_from_nf.h"
#include "measure/noise_gain_design.h"
#include "measure/noise_gain_report.h"
#include "measure/range_design.h"
#include "measure/range_report.h"
#include "measure/sky_ground.h"
#include "measure/sky_noise_design.h"
#include "measure/sky_noise_report.h"

namespace {

/// Entry R after its frequency: the largest aperture (current unit), then
/// the range length and the measurement height in metres or feet, each
/// followed by what it gives. Leaves 4 significant digits in force.
void ask_range(Console& con, double wavelength_mm) {
  RangeInput in;
  in.wavelength_mm = wavelength_mm;
  in.aperture_mm = ask_length(
      con,
      std::string("\nLargest aperture diameter to be measured, in ") + units +
          ": ",
      Range::positive(), Overflow::kNumber);
  const RangeMinimum minimum = range_minimum(in.wavelength_mm, in.aperture_mm);
  write_range_minimum(con.out, minimum);

  const LongUnit big = long_unit(english_in_force());
  const LengthUnit long_length{big.mm, big.name};
  in.range_length_mm = ask_length_in(
      con, std::string("Enter desired range length in ") + big.name + ": ",
      long_length, Range::positive(), Overflow::kNumber);
  write_range_warning(con.out,
                      range_length_warning(minimum, in.range_length_mm));

  in.meas_height_mm =
      ask_length_in(con,
                    std::string("\n\nEnter desired measurement height in ") +
                        big.name + ": ",
                    long_length, Range::positive(), Overflow::kNumber);
  const RangeResult result = design_range(in);
  write_range_warning(con.out, result.height_warning);
  write_source_height(con.out, result.source_height_mm);
}

/// Entry M after its frequency: the meter's setting and the standard gain,
/// then pass after pass a reading on each antenna and the aperture
/// diameter (current unit), each followed by what it gives. A negative
/// reading for the antenna under test ends the entry once its pass is
/// complete. Leaves 2 significant digits in force.
void ask_meter_passes(Console& con, double wavelength_mm) {
  MeterSetting setting;
  setting.wavelength_mm = wavelength_mm;
  setting.excess_noise_db =
      con.number_float("\nPANFI calibration setting - Excess noise in dB: ");
  setting.standard_gain_dbi =
      con.number_float("\nGain of standard gain antenna: ");
  con.out << "\n\n";
  con.out << "Enter a negative Noise Figure to return to Main Menu\n\n\n";
  // Only the reading for the antenna under test ends the measurement, and
  // only once its pass is complete.
  for (MeterReadings r; !(r.aut_nf_db < 0.0);) {
    MeterPass pass;
    r.standard_nf_db =
        con.number("\nIndicated Noise Figure for Standard gain antenna: ");
    pass.standard_y_db = y_factor_db(setting.excess_noise_db, r.standard_nf_db);
    write_y_factor(con.out, kStdYLabel, pass.standard_y_db);
    r.aut_nf_db =
        con.number("\nIndicated Noise Figure for antenna under test: ");
    pass.aut_y_db = y_factor_db(setting.excess_noise_db, r.aut_nf_db);
    write_y_factor(con.out, kAutYLabel, pass.aut_y_db);
    pass.gain_dbi = pass_gain(pass.standard_y_db, pass.aut_y_db,
                              setting.standard_gain_dbi);
    write_corrected_gain(con.out, pass.gain_dbi);
    r.diameter_mm = ask_positive_length_float(
        con, std::string("Aperture diameter in ") + units + ": ");
    // Every answer of the pass is in: the whole pass, as the command has it.
    pass = design_meter_pass(setting, r);
    write_aperture_efficiency(con.out, pass);
  }
}

/// Entry N: the sky temperature (kelvin) and the ground temperature
/// (kelvin, or degrees Fahrenheit in the English setting), then Y factors
/// until one of 0 dB or less ends it at once. Leaves 3 significant digits
/// in force once a Y factor has been worked out.
void ask_sky_noise(Console& con) {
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
      const float fahrenheit = con.number_float(
          "\nEnter temperature of ground in degrees Fahrenheit: ");
      Tground = fahrenheit_to_kelvin(fahrenheit);
      const std::string problem = ground_temperature_problem(fahrenheit);
      if (problem.empty()) break;
      con.refuse(problem);
    }
  }
  con.out << "\n\n";
  con.out << "Enter a negative Y-factor to return to Main Menu\n\n\n";

  for (;;) {
    const double Y_db = con.number(
        "\nEnter Y-factor (difference between sky and ground) in dB: ");
    if (!(Y_db > 0.0)) return;
    const SkyNoiseResult result = design_sky_noise(Y_db, Tsky, Tground);
    if (!result.refusal.empty())
      con.refuse(result.refusal);
    else
      write_sky_noise(con.out, result);
  }
}

}  // namespace

void range(Console& con) {
  con.out << "\n\nANTENNA RANGE DESIGN CALCULATIONS\n\n";
  Antenna antenna;
  antenna.get_freq(con);
  ask_range(con, antenna.wavelength);
}

void nf_corr(Console& con) {
  con.out << "\n\n Correction of PANFI readings to Antenna Gain\n\n";
  Antenna antenna;
  antenna.get_freq(con);
  ask_meter_passes(con, antenna.wavelength);
}

void noise_sky_ground(Console& con) {
  con.out << "\nTo calculate Noise Figure by comparing noise received \n"
          << "from cold sky and warm ground:\n";
  ask_sky_noise(con);
}
