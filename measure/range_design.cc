// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/range_design.h"

#include <initializer_list>

// Works out an antenna range from wavelength, aperture, range length and measurement height, all
// in millimetres. design_range runs the steps: first the minimum, then the two checks, then the
// source height. The functions it calls keep no state, so a caller can also work out the minimum
// before the range length is known.
LongUnit long_unit(bool english) {
  if (english) return {304.8f, "feet  "};
  return {1000.0f, "meters"};
}

double rayleigh_distance(double aperture_mm, double wavelength_mm) {
  return aperture_mm * 2.0 * aperture_mm / wavelength_mm;
}

double suggested_height(double aperture_mm) { return aperture_mm * 4.0; }

bool range_too_short(double rayleigh_mm, double range_length_mm) {
  return rayleigh_mm > range_length_mm;
}

bool height_insufficient(double aperture_mm, double meas_height_mm) {
  return aperture_mm * 3.2 > meas_height_mm;
}

double source_height(double wavelength_mm, double range_length_mm,
                     double meas_height_mm) {
  // A 30 mm wavelength, a 30000 mm range and a 2000 mm height give 900000 / 8000 = 112.5 mm.
  return wavelength_mm * range_length_mm / (4.0 * meas_height_mm);
}

const char kRangeTooLarge[] = "too large to compute";
const char kRangeShortWarning[] =
    "WARNING - range too short for accurate gain measurement";
const char kRangeLowWarning[] =
    "WARNING - measurement height insufficient for accurate gain measurement";

std::vector<std::string> RangeResult::warnings() const {
  std::vector<std::string> all;
  // Length comes before height, the order in which the report prints them; a null pointer means no
  // warning and is skipped.
  for (const char* w : {length_warning, height_warning})
    if (w != nullptr) all.emplace_back(w);
  return all;
}

RangeMinimum range_minimum(double wavelength_mm, double aperture_mm) {
  return {rayleigh_distance(aperture_mm, wavelength_mm),
          suggested_height(aperture_mm)};
}

const char* range_length_warning(const RangeMinimum& minimum,
                                 double range_length_mm) {
  // The result points to a constant array that lives as long as the program, so callers must not
  // free it.
  return range_too_short(minimum.rayleigh_mm, range_length_mm)
             ? kRangeShortWarning
             : nullptr;
}

const char* range_height_warning(double aperture_mm, double meas_height_mm) {
  return height_insufficient(aperture_mm, meas_height_mm) ? kRangeLowWarning
                                                          : nullptr;
}

RangeResult design_range(const RangeInput& in) {
  RangeResult r;
  r.minimum = range_minimum(in.wavelength_mm, in.aperture_mm);
  // Needs the Rayleigh distance stored in r.minimum by the line above.
  r.length_warning = range_length_warning(r.minimum, in.range_length_mm);
  r.height_warning = range_height_warning(in.aperture_mm, in.meas_height_mm);
  r.source_height_mm =
      source_height(in.wavelength_mm, in.range_length_mm, in.meas_height_mm);
  return r;
}
