// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris range`: entry R with its answers given as options, written by the
// entry's own result steps.
#include "measure/entries.h"

#include <cmath>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "antenna/guide_option.h"
#include "console/command.h"
#include "console/json_words.h"
#include "console/units.h"
#include "measure/range.h"
#include "measure/range_design.h"

namespace {

// Runs the range calculation once from command-line options. run_range turns the aperture, range
// length and height into millimetres, leaving with the command's status at the first input that
// fails. The entry's step functions then write the report, and the same values feed the warnings
// and the closing JSON callback. The Antenna object carries the aperture, wavelength and Rayleigh
// distance from step to step, so the order of the calls matters.
constexpr const char kRangeHelp[] =
    "Usage: kovris range --freq MHZ --aperture D --length RANGE --height H\n"
    "                    [--inches] [--json]\n"
    "\n"
    "An antenna test range over flat ground (menu entry R): the Rayleigh "
    "distance\n"
    "and a suggested measurement height for the largest aperture, warnings "
    "when\n"
    "the range or the height is too small, and the height of the source "
    "antenna.\n"
    "\n"
    "  --freq MHZ          the frequency\n"
    "  --aperture D        the largest aperture diameter to be measured (mm, "
    "or\n"
    "                      inches with --inches)\n"
    "  --length RANGE      the range length available, in meters (feet with\n"
    "                      --inches)\n"
    "  --height H          the measurement height available, in meters "
    "(feet with\n"
    "                      --inches)\n"
    "  --inches            the aperture in inches, range and height in feet\n"
    "  --json              one JSON object (lengths in mm) instead of the "
    "report\n"
    "  --help              this text\n"
    "Refused values and usage errors: one line on the standard error, "
    "status 2.\n";

/// A length typed in the range's long unit (meters or feet), in mm, as the
/// range questions read it.
bool long_length(Command& cmd, const char* name, double& mm) {
  const std::string* text = cmd.needed(name);
  double typed = 0;
  if (text == nullptr ||
      !cmd.number(std::string("--") + name, *text, Range::positive(), typed))
    return false;
  const LongUnit big = long_unit(english_in_force());
  mm = typed * static_cast<double>(big.mm);
  // A finite number can still overflow in the product: 1e306 meters times 1000 is past the largest
  // double, about 1.8e308. The refusal is built from the typed number and its unit, not from the
  // infinite product.
  if (std::isfinite(mm)) return true;
  return cmd.refuse(length_too_large_text(typed, big.name, Overflow::kNumber));
}

/// A value, or null and the words the report says in its place.
void finite_or_words(JsonWriter& j, const char* key, double value) {
  number_or_words(j, key, value, kRangeTooLarge);
}

}  // namespace

int run_range(int argc, const char* const* argv, std::ostream& out,
              std::ostream& err) {
  Command cmd("range", kRangeHelp, out, err);
  if (!cmd.read(argc, argv,
                {{"freq", "MHZ"},
                 {"aperture", "D"},
                 {"length", "RANGE"},
                 {"height", "H"}}))
    return cmd.status();
  Antenna antenna;
  if (!read_frequency(cmd, antenna)) return cmd.status();
  const std::string* aperture = cmd.needed("aperture");
  double range_length = 0, meas_height = 0;
  // The first failure ends the chain. The aperture goes straight into antenna, where
  // write_range_minimum takes it from, while the two long lengths stay local. The height has to be
  // above zero because source_height divides by it.
  if (aperture == nullptr ||
      !cmd.length("--aperture", *aperture, Range::positive(),
                  Overflow::kNumber, antenna.aperture) ||
      !long_length(cmd, "length", range_length) ||
      !long_length(cmd, "height", meas_height))
    return cmd.status();

  std::ostream& lines = cmd.console().out;
  // This step has to come first: it sets rayleigh_dist, which the warning test and the JSON below
  // read.
  write_range_minimum(antenna, lines);
  write_range_length_check(antenna, range_length, lines);
  write_range_height_check(antenna, meas_height, lines);
  write_source_height(antenna, range_length, meas_height, lines);
  // At 10000 MHz a 600 mm aperture needs about 24017 mm of range and 1920 mm of height, so 20 m
  // and 1.9 m raise both warnings.
  if (range_too_short(antenna.rayleigh_dist, range_length))
    cmd.warn(kRangeShortWarning);
  if (height_insufficient(antenna.aperture, meas_height))
    cmd.warn(kRangeLowWarning);

  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    j.field("freq_mhz", antenna.freq);
    j.field("aperture_mm", antenna.aperture);
    j.field("range_length_mm", range_length);
    j.field("measurement_height_mm", meas_height);
    j.end_object();
    // Squaring a huge aperture or dividing by a tiny height can overflow even when the inputs are
    // finite, so the results go through finite_or_words while the inputs are written as plain
    // fields.
    finite_or_words(j, "rayleigh_distance_mm", antenna.rayleigh_dist);
    finite_or_words(j, "suggested_height_mm",
                    suggested_height(antenna.aperture));
    finite_or_words(j, "source_height_mm",
                    source_height(antenna.wavelength, range_length,
                                  meas_height));
  });
}
