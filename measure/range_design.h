// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Arithmetic of an outdoor antenna test range over flat ground: the
// far-field distance for the largest aperture, the heights of the antenna
// under test and of the source antenna. Lengths in millimetres.
#pragma once

#include <string>
#include <vector>

/// The long-distance unit in which range lengths and heights are typed and
/// shown: metres, or feet in the English setting (inches are too small for
/// a range).
struct LongUnit {
  float mm;          ///< millimetres per unit: 1000, or 304.8 as a float
  const char* name;  ///< "meters", or "feet  " (two blanks keep the column)
};

/// Metres, or feet when `english` (the inch setting is in force).
LongUnit long_unit(bool english);

/// Rayleigh distance 2 D^2 / wavelength, mm: the shortest range at which
/// the phase across an aperture of diameter D, lit by a point source, is
/// within pi/8 (22.5 degrees) of a plane wave. Evaluated as D * 2 * D /
/// wavelength in double, exact to double rounding. Infinite when D is too
/// large for a double.
double rayleigh_distance(double aperture_mm, double wavelength_mm);

/// Suggested height of the antenna under test: 4 apertures, mm, so that the
/// ground stays well outside its main beam.
double suggested_height(double aperture_mm);

/// True when the range is shorter than the Rayleigh distance (a range of
/// exactly the Rayleigh distance is long enough).
bool range_too_short(double rayleigh_mm, double range_length_mm);

/// True when the measurement height is below 3.2 apertures (exactly 3.2
/// apertures is enough): the warning threshold, lower than the 4 apertures
/// suggested.
bool height_insufficient(double aperture_mm, double meas_height_mm);

/// Height of the source antenna, mm: wavelength * R / (4 h), for range
/// length R and measurement height h. The ground-reflected path is longer
/// than the direct one by about 2 h_s h / R (heights small against R); the
/// reflection at grazing incidence reverses the phase, so the two waves add
/// when that difference is half a wavelength. The path difference is a
/// first-order approximation, good while both heights are small against R
/// (flat, perfectly reflecting ground). h must be greater than 0. Infinite
/// when the quotient overflows.
double source_height(double wavelength_mm, double range_length_mm,
                     double meas_height_mm);

/// What the range design is given: lengths in mm, each greater than 0.
struct RangeInput {
  double wavelength_mm = 0;
  double aperture_mm = 0;      ///< the largest aperture to be measured
  double range_length_mm = 0;  ///< the range length available
  double meas_height_mm = 0;   ///< the measurement height available
};

/// What the aperture alone gives, before the range is known: the distance
/// and height the report shows first. Infinite where a length is beyond a
/// double (the report says kRangeTooLarge there).
struct RangeMinimum {
  double rayleigh_mm = 0;
  double suggested_height_mm = 0;
};

/// The whole design. The warnings are the report's words (kRangeShortWarning,
/// kRangeLowWarning), or nullptr when the range or the height is enough.
struct RangeResult {
  RangeMinimum minimum;
  const char* length_warning = nullptr;
  const char* height_warning = nullptr;
  double source_height_mm = 0;  ///< infinite when the quotient overflows

  /// The warnings given, in the report's order.
  std::vector<std::string> warnings() const;
};

/// The Rayleigh distance and suggested height for an aperture.
RangeMinimum range_minimum(double wavelength_mm, double aperture_mm);

/// kRangeShortWarning for a range shorter than the Rayleigh distance;
/// otherwise nullptr.
const char* range_length_warning(const RangeMinimum& minimum,
                                 double range_length_mm);

/// kRangeLowWarning for a measurement height below 3.2 apertures; otherwise
/// nullptr.
const char* range_height_warning(double aperture_mm, double meas_height_mm);

/// The range for `in`: the minimum, the two checks and the source height.
RangeResult design_range(const RangeInput& in);

/// Said where a length would stand when it is beyond what a double holds.
extern const char kRangeTooLarge[];
/// The two warnings, as the report says them between blank lines.
extern const char kRangeShortWarning[];
extern const char kRangeLowWarning[];
