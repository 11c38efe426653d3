// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/nf_corr.h"
#include "measure/entries.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "measure/gain_from_nf.h"
#include "measure/value_or_words.h"
#include "console/length.h"
#include "console/console.h"
#include "console/units.h"

namespace {

}  // namespace

// The extern declarations in the header give these const arrays external linkage, so they stay
// outside the unnamed namespace. The noise-gain command passes the same labels to write_y_factor.
const char kStdYLabel[] = "\n            Y factor = ";
const char kAutYLabel[] = "\n           Y factor = ";

namespace {

// Said where a number would stand when it has no value; the rest of its
// line stays as it is.
const char kNoYFactor[] =
    "no value (excess noise too far above this reading)";
const char kNoGain[] = "no value without both Y factors";
const char kNoEfficiency[] = "no value without a corrected gain";
const char kEfficiencyTooLarge[] =
    "no value (corrected gain too large to compute)";

/// Asks the meter reading `prompt` for one antenna (into `reading`, dB) and
/// prints its Y factor after `label`, on a line of its own.
std::optional<double> ask_y_factor(Console& con, float excess_noise_db,
                                   const char* prompt, const char* label,
                                   double& reading) {
  // The raw reading goes back through the reference because PANFI_corr tests it for the end of the
  // loop, while the returned Y factor may be empty.
  reading = con.number(prompt);
  return write_y_factor(con.out, excess_noise_db, reading, label);
}

}  // namespace

void nf_corr(Console& con) {
  con.out << "\n\n Correction of PANFI readings to Antenna Gain\n\n";
  Antenna antenna;
  antenna.get_freq(con);
  PANFI_corr(antenna, con);
}

// The excess noise and the standard gain are asked once and hold for all passes; the readings and
// the diameter are asked afresh in each pass.
void PANFI_corr(Antenna& antenna, Console& con) {
  const float Tex_dB =
      con.number_float("\nPANFI calibration setting - Excess noise in dB: ");
  const float std_db = con.number_float("\nGain of standard gain antenna: ");
  con.out << "\n\n";
  // Starts at 0 so that the loop condition lets the first pass run.
  double nf = 0.0;
  con.out << "Enter a negative Noise Figure to return to Main Menu\n\n\n";

  // Only the reading for the antenna under test ends the measurement, and
  // only once its pass is complete.
  while (!(nf < 0.0)) {
    // A negative standard reading is an ordinary value: it stays in this local, which the loop
    // condition does not look at.
    double std_nf = 0.0;
    const std::optional<double> Y_std = ask_y_factor(
        con, Tex_dB, "\nIndicated Noise Figure for Standard gain antenna: ",
        kStdYLabel, std_nf);
    const std::optional<double> Y_db = ask_y_factor(
        con, Tex_dB, "\nIndicated Noise Figure for antenna under test: ",
        kAutYLabel, nf);

    const std::optional<double> G_db =
        write_corrected_gain(con.out, Y_std, Y_db, std_db);
    // Asked even when there is no corrected gain, so the sequence of questions does not depend on
    // the readings.
    const float dia = ask_positive_length_float(
        con, std::string("Aperture diameter in ") + units + ": ");
    write_aperture_efficiency(antenna, con.out, G_db, dia);
  }
}

std::optional<double> write_y_factor(std::ostream& out, float excess_noise_db,
                                     double reading, const char* label) {
  const std::optional<double> y = y_factor_db(excess_noise_db, reading);
  // Set before it is known whether a number or words follow, so the digit count left on the stream
  // is the same in both cases.
  out.precision(3);
  out << label;
  write_value_or_words(out, y, "dB", kNoYFactor);
  out << "\n\n";
  return y;
}

std::optional<double> write_corrected_gain(std::ostream& out,
                                           std::optional<double> Y_std,
                                           std::optional<double> Y_db,
                                           float std_db) {
  std::optional<double> G_db;
  // With Y factors of 13.40 dB for the antenna under test and 11.98 dB for the standard, and a 20
  // dBi standard, the gain is 13.40 - 11.98 + 20 = 21.42, printed as 21.4.
  if (Y_std && Y_db) G_db = corrected_gain_dbi(*Y_db, *Y_std, std_db);
  out.precision(3);
  out << "      Corrected gain = ";
  write_value_or_words(out, G_db, "dBi", kNoGain);
  out << "\n\n";
  return G_db;
}

ApertureEfficiency write_aperture_efficiency(Antenna& antenna,
                                             std::ostream& out,
                                             std::optional<double> G_db,
                                             float dia) {
  antenna.directivity = uniform_directivity(dia, antenna.wavelength);
  std::optional<double> efficiency;
  if (G_db) efficiency = aperture_efficiency(*G_db, antenna.directivity);
  ApertureEfficiency shown;
  shown.words = G_db ? kEfficiencyTooLarge : kNoEfficiency;
  if (efficiency && *efficiency > 1.0) {
    // More gain than a uniformly lit aperture of this size has: the
    // readings or the diameter are wrong, and no efficiency is given.
    shown.words = efficiency_above_one_words(dia, antenna.directivity);
  } else if (efficiency) {
    antenna.efficiency = *efficiency;
    shown.percent = antenna.efficiency * 100.0;
  }
  out.precision(2);
  out << "\n\n      Aperture efficiency = ";
  write_value_or_words(out, shown.percent, "%", shown.words.c_str());
  out << "\n\n\n";
  return shown;
}

std::string efficiency_above_one_words(float dia, double directivity) {
  return "no value (above 100 %: an aperture of " +
         length_text(dia, UnitWord::kName) + " gives at most " +
         format_g(10.0 * std::log10(directivity), 4) +
         " dBi here, less than the corrected gain)";
}

const char* y_factor_words() { return kNoYFactor; }

const char* corrected_gain_words() { return kNoGain; }
