// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The design of entry M: one pass of meter readings (a reading on the
// standard gain antenna, one on the antenna under test, and perhaps the
// aperture diameter) gives two Y factors, the corrected gain and the
// aperture efficiency, by the arithmetic of measure/gain_from_nf.h. A
// figure with no value is empty: the report says its words instead.
#pragma once

#include <optional>
#include <string>

/// What stays the same from pass to pass: the meter's excess-noise setting
/// (dB), the standard antenna's gain (dBi, both held as floats as the
/// dialogue reads them) and the wavelength (mm).
struct MeterSetting {
  float excess_noise_db = 0;
  float standard_gain_dbi = 0;
  double wavelength_mm = 0;
};

/// One pass: the noise figures indicated (dB) and, when given, the aperture
/// diameter of the antenna under test (mm, greater than 0).
struct MeterReadings {
  double standard_nf_db = 0;
  double aut_nf_db = 0;
  std::optional<float> diameter_mm;
};

/// The figures of one pass.
struct MeterPass {
  std::optional<double> standard_y_db;
  std::optional<double> aut_y_db;
  std::optional<double> gain_dbi;
  bool has_diameter = false;  ///< an efficiency line belongs to the pass
  /// Percent; empty without a corrected gain, when it overflows, or above
  /// 100 % (more gain than a uniformly lit aperture of that size has).
  std::optional<double> efficiency_percent;
  /// Said in place of the efficiency when it is empty; "" when shown.
  std::string efficiency_words;
};

/// The corrected gain (dBi) when both Y factors have values.
std::optional<double> pass_gain(std::optional<double> standard_y_db,
                                std::optional<double> aut_y_db,
                                float standard_gain_dbi);

/// The aperture efficiency in percent of an aperture `diameter_mm` across
/// (greater than 0) for the corrected gain, over the uniform aperture's
/// directivity; empty without a gain or when a figure overflows.
std::optional<double> pass_efficiency_percent(std::optional<double> gain_dbi,
                                              float diameter_mm,
                                              double wavelength_mm);

/// The whole pass.
MeterPass design_meter_pass(const MeterSetting& setting,
                            const MeterReadings& readings);

/// The efficiency line's figure and words for a corrected gain over an
/// aperture `diameter_mm` across: above 100 % the readings or the diameter
/// are wrong, and the words name the most gain that aperture gives
/// (efficiency_above_one_words) in place of a percentage.
void pass_efficiency(MeterPass& pass, float diameter_mm, double wavelength_mm);

/// The words in place of an efficiency above 1: the most gain, dBi (4
/// digits), an aperture of `diameter_mm` (said in the user's unit) of this
/// `directivity` (a ratio) gives.
std::string efficiency_above_one_words(float diameter_mm, double directivity);

/// The words said in place of a Y factor, a corrected gain and an
/// efficiency (with or without a corrected gain) that have no value.
const char* y_factor_words();
const char* corrected_gain_words();
const char* efficiency_words(bool has_gain);
