// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/noise_gain_design.h"

#include "measure/gain_from_nf.h"

#include <cmath>

#include "console/length.h"
#include "console/number_text.h"

namespace {

// Said where a number would stand when it has no value; the rest of its
// line stays as it is.
const char kNoYFactor[] =
    "no value (excess noise too far above this reading)";
const char kNoGain[] = "no value without both Y factors";
const char kNoEfficiency[] = "no value without a corrected gain";
const char kEfficiencyTooLarge[] =
    "no value (corrected gain too large to compute)";

}  // namespace

// The two Y factors change places in the call, since corrected_gain_dbi takes the antenna under
// test first: 13.403 - 11.984 + 20 = 21.419 dBi.
std::optional<double> pass_gain(std::optional<double> standard_y_db,
                                std::optional<double> aut_y_db,
                                float standard_gain_dbi) {
  if (!standard_y_db || !aut_y_db) return std::nullopt;
  return corrected_gain_dbi(*aut_y_db, *standard_y_db, standard_gain_dbi);
}

// Does not cap its result: a figure above 100 comes back as it is, and pass_efficiency turns it
// into words.
std::optional<double> pass_efficiency_percent(std::optional<double> gain_dbi,
                                              float diameter_mm,
                                              double wavelength_mm) {
  if (!gain_dbi) return std::nullopt;
  const std::optional<double> efficiency = aperture_efficiency(
      *gain_dbi, uniform_directivity(diameter_mm, wavelength_mm));
  if (!efficiency) return std::nullopt;
  return *efficiency * 100.0;
}

// The gain has to be set before pass_efficiency, which reads it from the pass. Without a diameter
// the efficiency and its words both stay empty.
MeterPass design_meter_pass(const MeterSetting& setting,
                            const MeterReadings& readings) {
  MeterPass p;
  p.standard_y_db = y_factor_db(setting.excess_noise_db, readings.standard_nf_db);
  p.aut_y_db = y_factor_db(setting.excess_noise_db, readings.aut_nf_db);
  p.gain_dbi = pass_gain(p.standard_y_db, p.aut_y_db, setting.standard_gain_dbi);
  p.has_diameter = readings.diameter_mm.has_value();
  if (p.has_diameter)
    pass_efficiency(p, *readings.diameter_mm, setting.wavelength_mm);
  return p;
}

void pass_efficiency(MeterPass& pass, float diameter_mm, double wavelength_mm) {
  pass.efficiency_percent =
      pass_efficiency_percent(pass.gain_dbi, diameter_mm, wavelength_mm);
  // Cleared first so that a pass given a second diameter does not keep the words of the first.
  pass.efficiency_words = "";
  if (!pass.efficiency_percent) {
    pass.efficiency_words = efficiency_words(pass.gain_dbi.has_value());
  } else if (*pass.efficiency_percent > 100.0) {
    pass.efficiency_percent.reset();
    pass.efficiency_words = efficiency_above_one_words(
        diameter_mm, uniform_directivity(diameter_mm, wavelength_mm));
  }
}

std::string efficiency_above_one_words(float diameter_mm, double directivity) {
  return "no value (above 100 %: an aperture of " +
         length_text(diameter_mm, UnitWord::kName) + " gives at most " +
         format_g(10.0 * std::log10(directivity), 4) +
         " dBi here, less than the corrected gain)";
}

const char* y_factor_words() { return kNoYFactor; }
const char* corrected_gain_words() { return kNoGain; }
// Asked only once the efficiency is known to be empty, so having a gain leaves overflow as the
// reason.
const char* efficiency_words(bool has_gain) {
  return has_gain ? kEfficiencyTooLarge : kNoEfficiency;
}
