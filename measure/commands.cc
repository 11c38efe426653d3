// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The commands of entries R, M and N: `kovris range`, `kovris noise-gain`
// (one --readings per pass of the entry) and `kovris sky-noise` (one
// --y-factor per answer of the entry's loop); and `kovris sun-noise`, the
// quiet sun as the yardstick of a receiving system, which no menu entry
// asks. Each reads its options, calls its design and prints its report, or
// the JSON object of the same result.
#include "measure/entries.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "antenna/guide_option.h"
#include "console/command.h"
#include "console/console.h"
#include "console/float_value.h"
#include "console/json.h"
#include "console/json_words.h"
#include "console/length.h"
#include "console/option_items.h"
#include "console/options.h"
#include "console/units.h"
#include "measure/noise_gain_design.h"
#include "measure/noise_gain_report.h"
#include "measure/range_design.h"
#include "measure/range_report.h"
#include "measure/sky_ground.h"
#include "measure/sky_noise_design.h"
#include "measure/sky_noise_report.h"
#include "measure/sun_noise_design.h"
#include "measure/sun_noise_report.h"

// ---------------------------------------------------------------- range

namespace {

// The options named here are also spelled out in the list given to cmd.read, so a change to one
// needs the same change in the other. The other help texts are tied to their commands in the same
// way.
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
  // Returns false for an option that is absent, unreadable, not positive or too large; the caller
  // then ends with cmd.status(). The null test must stay first, because the next operand
  // dereferences text.
  const std::string* text = cmd.needed(name);
  double typed = 0;
  if (text == nullptr ||
      !cmd.number(std::string("--") + name, *text, Range::positive(), typed))
    return false;
  // The unit follows the setting in force, so 30 means 30 m, stored as 30000 mm, or 30 feet under
  // --inches.
  const LongUnit big = long_unit(english_in_force());
  mm = typed * static_cast<double>(big.mm);
  // A number that is finite as typed can still overflow here: 1e306 m times 1000 passes the
  // largest double. That is why the test stands after the multiplication.
  if (std::isfinite(mm)) return true;
  // The message quotes the number and unit as typed, since the product in mm is no longer a figure
  // worth showing.
  return cmd.refuse(name, *text,
                    length_too_large_text(typed, big.name, Overflow::kNumber));
}

/// A value, or null and the words the report says in its place.
void finite_or_words(JsonWriter& j, const char* key, double value) {
  // JSON has no way to write infinity, so a result that overflowed becomes a phrase. The phrase
  // speaks of the range, which ties this helper to run_range.
  number_or_words(j, key, value, kRangeTooLarge);
}

}  // namespace

// Options are read in a fixed order and the first one refused ends the command. The design runs
// only once all four are in, with each length already in mm; the report and the JSON then draw on
// the same result.
int run_range(int argc, const char* const* argv, std::ostream& out,
              std::ostream& err) {
  Command cmd("range", kRangeHelp, out, err);
  // Every early exit in these commands has this form: cmd holds the status, and the function only
  // hands it on.
  if (!cmd.read(argc, argv,
                {{"freq", "MHZ"},
                 {"aperture", "D"},
                 {"length", "RANGE"},
                 {"height", "H"}}))
    return cmd.status();
  Antenna antenna;
  if (!read_frequency(cmd, antenna)) return cmd.status();
  const std::string* aperture = cmd.needed("aperture");
  RangeInput in;
  in.wavelength_mm = antenna.wavelength;
  // The chain stops at its first failure. The null test guards the dereference of aperture in the
  // operand after it, so the order matters.
  if (aperture == nullptr ||
      !cmd.length("--aperture", *aperture, Range::positive(),
                  Overflow::kNumber, in.aperture_mm) ||
      !long_length(cmd, "length", in.range_length_mm) ||
      !long_length(cmd, "height", in.meas_height_mm))
    return cmd.status();

  const RangeResult result = design_range(in);
  write_range_report(cmd.console().out, result);
  // The warnings stand among the report's lines; the JSON lists them.
  for (const std::string& w : result.warnings()) cmd.warn(w);

  // The lambda borrows the locals by reference, so it has to run before finish returns. It should
  // not be kept for later use.
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    j.field("freq_mhz", antenna.freq);
    j.field("aperture_mm", in.aperture_mm);
    // Lengths are echoed in mm whatever unit was typed; the inches field only records how the
    // command was asked.
    j.field("range_length_mm", in.range_length_mm);
    j.field("measurement_height_mm", in.meas_height_mm);
    j.end_object();
    // Finite inputs can still give results too large for a double, so the derived lengths go
    // through finite_or_words while the inputs are written as plain fields.
    finite_or_words(j, "rayleigh_distance_mm", result.minimum.rayleigh_mm);
    finite_or_words(j, "suggested_height_mm",
                    result.minimum.suggested_height_mm);
    finite_or_words(j, "source_height_mm", result.source_height_mm);
  });
}

// ----------------------------------------------------------- noise-gain

namespace {

constexpr const char kNoiseGainHelp[] =
    "Usage: kovris noise-gain --freq MHZ --excess-noise DB --standard-gain "
    "DB\n"
    "                         --readings STD_NF,AUT_NF[,DIAMETER] ...\n"
    "                         [--inches] [--json]\n"
    "\n"
    "Antenna gain from the readings of an automatic noise figure meter "
    "(menu entry\n"
    "M): the Y factor behind each reading, the corrected gain of the "
    "antenna under\n"
    "test and, given its aperture diameter, its aperture efficiency.\n"
    "\n"
    "  --freq MHZ          the frequency\n"
    "  --excess-noise DB   the meter's calibration setting: the excess noise "
    "of the\n"
    "                      noise source\n"
    "  --standard-gain DB  the gain of the standard gain antenna, dBi\n"
    "  --readings STD_NF,AUT_NF[,DIAMETER]\n"
    "                      one measurement: the noise figures (dB) "
    "indicated with\n"
    "                      the standard antenna and with the antenna under "
    "test,\n"
    "                      and the aperture diameter of the antenna under "
    "test;\n"
    "                      may repeat\n"
    "  --inches            the diameter is in inches (default mm)\n"
    "  --json              one JSON object (lengths in mm) instead of the "
    "report\n"
    "  --help              this text\n"
    "Refused values and usage errors: one line on the standard error, "
    "status 2.\n";

// Reads a required option into a float, the type the meter setting holds. The sign is left free
// because a figure in dB may be negative. The bare name finds the option, and the two dashes are
// added only for messages.
bool float_option(Command& cmd, const char* name, float& into) {
  const std::string* text = cmd.needed(name);
  return text != nullptr &&
         float_number(cmd, std::string("--") + name, *text, Range::any(),
                      into);
}

}  // namespace

// Works in three stages: read the setting, parse every --readings, then design and print one pass
// for each. Passes do not depend on one another; they share only the setting.
int run_noise_gain(int argc, const char* const* argv, std::ostream& out,
                   std::ostream& err) {
  Command cmd("noise-gain", kNoiseGainHelp, out, err);
  // The true on the last entry lets --readings be given more than once; the other options take a
  // single value.
  if (!cmd.read(argc, argv,
                {{"freq", "MHZ"},
                 {"excess-noise", "DB"},
                 {"standard-gain", "DB"},
                 {"readings", "STD_NF,AUT_NF[,DIAMETER]", true}}))
    return cmd.status();
  Antenna antenna;
  MeterSetting setting;
  if (!read_frequency(cmd, antenna) ||
      !float_option(cmd, "excess-noise", setting.excess_noise_db) ||
      !float_option(cmd, "standard-gain", setting.standard_gain_dbi))
    return cmd.status();
  setting.wavelength_mm = antenna.wavelength;
  const std::vector<std::string> given = cmd.options().values("readings");
  // The comma operator reports the error first and then returns the status. The same form serves
  // the other usage errors and refusals below.
  if (given.empty()) return cmd.usage("--readings is needed"), cmd.status();

  std::vector<MeterReadings> readings;
  for (const std::string& text : given) {
    // Two or three items are accepted: "3.5,4.2" is a pass without a diameter and "3.5,4.2,150"
    // one with it. A lone "3.5" yields no items and is a usage error.
    const auto items = number_items(text, 2, 3);
    if (!items)
      return cmd.usage("--readings needs STD_NF,AUT_NF[,DIAMETER], not '" +
                       text + "'"),
             cmd.status();
    MeterReadings r;
    float dia = 0;
    // The option as given names which of several readings is refused.
    const std::string option = "--readings " + shown_text(text);
    // Both noise figures may be negative here, and a negative one does not end the run as it ends
    // the menu entry. The size test must come before (*items)[2], which does not exist when only
    // two items were given.
    if (!cmd.number({option, "the standard antenna's noise figure"},
                    (*items)[0], Range::any(), r.standard_nf_db) ||
        !cmd.number({option, "the noise figure of the antenna under test"},
                    (*items)[1], Range::any(), r.aut_nf_db) ||
        (items->size() == 3 &&
         !positive_length_float(cmd, {option, "the diameter"}, (*items)[2],
                                dia)))
      return cmd.status();
    // With two items diameter_mm stays empty. An absent diameter is thus told apart from a number,
    // and the JSON below leaves its key out.
    if (items->size() == 3) r.diameter_mm = dia;
    readings.push_back(r);
  }

  // Each pass as the entry reports it; a pass without a diameter ends with
  // its corrected gain.
  std::vector<MeterPass> passes;
  // Every reading has been parsed by now, so a malformed last one is refused before any pass is
  // printed.
  for (const MeterReadings& r : readings) {
    passes.push_back(design_meter_pass(setting, r));
    write_meter_pass(cmd.console().out, passes.back());
  }

  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    j.field("freq_mhz", antenna.freq);
    // The setting keeps this as a float, and 15.2 widened from float to double would show as about
    // 15.1999998. Parsing the typed text again gives back 15.2. Both dereferences rely on
    // float_option having already accepted the same text.
    j.field("excess_noise_db", *parse_decimal(*cmd.options().value("excess-noise")));
    j.field("standard_gain_dbi",
            *parse_decimal(*cmd.options().value("standard-gain")));
    j.key("readings");
    j.begin_array();
    for (const MeterReadings& r : readings) {
      j.begin_object();
      j.field("standard_noise_figure_db", r.standard_nf_db);
      j.field("aut_noise_figure_db", r.aut_nf_db);
      if (r.diameter_mm)
        j.field("aperture_diameter_mm", static_cast<double>(*r.diameter_mm));
      j.end_object();
    }
    j.end_array();
    j.end_object();
    j.key("passes");
    j.begin_array();
    for (const MeterPass& p : passes) {
      j.begin_object();
      // A figure that could not be worked out is an empty optional, and the given words take its
      // place under the same key, so a reader of the JSON must expect either a number or a string.
      const auto field = [&j](const char* key, std::optional<double> v,
                              const char* words) {
        number_or_words(j, key, v, words);
      };
      field("standard_y_factor_db", p.standard_y_db, y_factor_words());
      field("aut_y_factor_db", p.aut_y_db, y_factor_words());
      field("corrected_gain_dbi", p.gain_dbi, corrected_gain_words());
      // Without a diameter the key is missing altogether. With one, an efficiency that has no
      // value is replaced by the words the pass itself carries.
      if (p.has_diameter)
        field("aperture_efficiency_percent", p.efficiency_percent,
              p.efficiency_words.c_str());
      j.end_object();
    }
    j.end_array();
  });
}

// ------------------------------------------------------------ sky-noise

namespace {

constexpr const char kSkyNoiseHelp[] =
    "Usage: kovris sky-noise --sky-temp K --ground-temp K --y-factor DB ...\n"
    "                        [--inches] [--json]\n"
    "\n"
    "Receiver noise temperature and noise figure from the Y factor between "
    "cold sky\n"
    "and warm ground (menu entry N).\n"
    "\n"
    "  --sky-temp K        the temperature of the cold sky, kelvin\n"
    "  --ground-temp K     the temperature of the ground, kelvin (degrees "
    "Fahrenheit\n"
    "                      with --inches, as the entry asks it in inches)\n"
    "  --y-factor DB       the Y factor measured between sky and ground, "
    "above 0;\n"
    "                      may repeat; at most 10 log10(ground / sky), where "
    "the\n"
    "                      receiver would be at 0 K\n"
    "  --inches            the ground temperature is in degrees Fahrenheit\n"
    "  --json              one JSON object instead of the report\n"
    "  --help              this text\n"
    "Refused values and usage errors: one line on the standard error, "
    "status 2.\n";

}  // namespace

// Both temperatures are settled in kelvin first, then all Y factors are checked for sign, and only
// then is each one worked out and printed. The vectors given, y_factors and results share one
// index, so each loop must add exactly one element per option.
int run_sky_noise(int argc, const char* const* argv, std::ostream& out,
                  std::ostream& err) {
  Command cmd("sky-noise", kSkyNoiseHelp, out, err);
  if (!cmd.read(argc, argv,
                {{"sky-temp", "K"},
                 {"ground-temp", "K"},
                 {"y-factor", "DB", true}}))
    return cmd.status();
  // No temperature lies below absolute zero, as the entry says.
  const Range absolute = Range::at_least(0.0);
  double Tsky = 0;
  if (!cmd.number("sky-temp", absolute, Tsky)) return cmd.status();
  // The pointer is kept because the text is needed again, for the refusal message and for the JSON
  // echo.
  const std::string* ground = cmd.needed("ground-temp");
  if (ground == nullptr) return cmd.status();
  float Tground = 0, fahrenheit = 0;
  if (!english_in_force()) {
    if (!float_number(cmd, "--ground-temp", *ground, absolute, Tground))
      return cmd.status();
  } else {
    // Any number is let through at this point, since the limit of absolute zero applies in kelvin
    // and a Fahrenheit reading may well be negative: 0 degrees is about 255 K.
    if (!float_number(cmd, "--ground-temp", *ground, Range::any(), fahrenheit))
      return cmd.status();
    // The check takes the Fahrenheit figure, so its message can speak of what was typed. Only a
    // reading that passes is converted, 68 degrees becoming about 293 K.
    const std::string problem = ground_temperature_problem(fahrenheit);
    if (!problem.empty())
      return cmd.refuse("--ground-temp", *ground, problem), cmd.status();
    Tground = fahrenheit_to_kelvin(fahrenheit);
  }
  const std::vector<std::string> given = cmd.options().values("y-factor");
  if (given.empty()) return cmd.usage("--y-factor is needed"), cmd.status();

  std::vector<double> y_factors;
  for (const std::string& text : given) {
    double y_db = 0;
    if (!cmd.number("--y-factor", text, Range::any(), y_db))
      return cmd.status();
    // The entry ends at a Y factor of 0 dB or less; here each one given is
    // a measurement.
    if (!(y_db > 0.0))
      return cmd.usage("--y-factor needs a Y factor greater than 0 dB, not '" +
                       text + "'"),
             cmd.status();
    y_factors.push_back(y_db);
  }

  std::vector<SkyNoiseResult> results;
  for (std::size_t k = 0; k < y_factors.size(); ++k) {
    results.push_back(design_sky_noise(y_factors[k], Tsky, Tground));
    // A positive Y factor can still be impossible for these temperatures. With 10 K sky and 290 K
    // ground the ceiling is 10 log10(29), about 14.6 dB, so 100 is refused, and so is 1e-20, whose
    // ratio rounds to 1. Results are written as they come, so the factors ahead of a refused one
    // have already been reported.
    if (!results.back().refusal.empty())
      return cmd.refuse("--y-factor " + shown_text(given[k]), given[k],
                        results.back().refusal),
             cmd.status();
    write_sky_noise(cmd.console().out, results.back());
  }

  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    j.field("sky_temp_k", Tsky);
    // The Fahrenheit figure is taken from the typed text and appears only in the English setting.
    // The kelvin figure is the float the design was given, so its last digits can show float
    // rounding.
    if (english_in_force())
      j.field("ground_temp_fahrenheit", *parse_decimal(*ground));
    j.field("ground_temp_k", static_cast<double>(Tground));
    j.key("y_factors_db");
    j.begin_array();
    for (const double y_db : y_factors) j.number(y_db);
    j.end_array();
    j.end_object();
    j.key("results");
    j.begin_array();
    for (std::size_t k = 0; k < results.size(); ++k) {
      j.begin_object();
      j.field("y_factor_db", y_factors[k]);
      j.field("noise_temperature_k", results[k].noise_temperature_k);
      // The temperature is written as a plain number, but a noise figure may not exist for it, and
      // then the words stand in.
      number_or_words(j, "noise_figure_db", results[k].noise_figure_db,
                      kNoNoiseFigure);
      j.end_object();
    }
    j.end_array();
  });
}

// ------------------------------------------------------------ sun-noise

namespace {

constexpr const char kSunNoiseHelp[] =
    "Usage: kovris sun-noise --freq MHZ --flux SFU\n"
    "                        (--gain DBI | --dish D --efficiency E)\n"
    "                        (--system-temp K | --y-factor DB)\n"
    "                        [--beamwidth DEG] [--inches] [--json]\n"
    "\n"
    "The quiet sun as the yardstick of a receiving system: the Y factor "
    "between the\n"
    "sun and the cold sky beside it that a system of known temperature "
    "should show,\n"
    "or the system temperature and G/T that a measured Y factor means. A "
    "receiver\n"
    "of one polarisation takes half the sun's flux; a sun of 0.5 deg fills "
    "a beam\n"
    "of Wa deg less, by K = 1 + 0.38 (0.5 / Wa)^2.\n"
    "\n"
    "  --freq MHZ          the frequency\n"
    "  --flux SFU          the solar flux at that frequency, in solar flux "
    "units\n"
    "                      (1e-22 W m^-2 Hz^-1), above 0\n"
    "  --gain DBI          the antenna's gain\n"
    "  --dish D            or a dish's diameter (mm, or inches with "
    "--inches) ...\n"
    "  --efficiency E      ... and its aperture efficiency, above 0, at most "
    "1: the\n"
    "                      gain is E (pi D / lambda)^2, the beamwidth 70 "
    "lambda / D\n"
    "  --beamwidth DEG     the antenna's -3 dB beamwidth, above 0 (with "
    "neither it\n"
    "                      nor --dish, K = 1: the sun's size is not allowed "
    "for)\n"
    "  --system-temp K     the system noise temperature, above 0: the Y "
    "factor to\n"
    "                      expect\n"
    "  --y-factor DB       a measured Y factor, above 0: the system "
    "temperature\n"
    "                      and G/T it means\n"
    "  --inches            the dish's diameter in inches\n"
    "  --json              one JSON object (lengths in mm) instead of the "
    "report\n"
    "  --help              this text\n"
    "Refused values and usage errors: one line on the standard error, "
    "status 2.\n";

}  // namespace

// The antenna comes either from a gain or from a dish, and the system either from its temperature
// or from a measured Y factor. Both choices are settled from the options present, then one design
// call serves all the combinations.
int run_sun_noise(int argc, const char* const* argv, std::ostream& out,
                  std::ostream& err) {
  Command cmd("sun-noise", kSunNoiseHelp, out, err);
  if (!cmd.read(argc, argv,
                {{"freq", "MHZ"},
                 {"flux", "SFU"},
                 {"gain", "DBI"},
                 {"dish", "D"},
                 {"efficiency", "E"},
                 {"beamwidth", "DEG"},
                 {"system-temp", "K"},
                 {"y-factor", "DB"}}))
    return cmd.status();
  // Which of each pair: a usage error before any number is read.
  const bool by_gain = cmd.has("gain");
  if (by_gain && (cmd.has("dish") || cmd.has("efficiency")))
    return cmd.usage("--gain or --dish with --efficiency, not both"),
           cmd.status();
  // Without --gain both dish options are required, since neither gives a gain alone. This test is
  // also what allows the dish value to be dereferenced unchecked further down.
  if (!by_gain && !(cmd.has("dish") && cmd.has("efficiency")))
    return cmd.usage("--gain, or --dish with --efficiency, is needed"),
           cmd.status();
  // Equality holds both when the two options are present and when neither is, so one test covers
  // both errors; the inner question then picks the message.
  if (cmd.has("system-temp") == cmd.has("y-factor"))
    return cmd.usage(cmd.has("y-factor")
                         ? "--system-temp or --y-factor, not both"
                         : "--system-temp or --y-factor is needed"),
           cmd.status();

  Antenna antenna;
  if (!read_frequency(cmd, antenna)) return cmd.status();
  SunNoiseInput in;
  in.wavelength_mm = antenna.wavelength;
  if (!cmd.number("flux", Range::above(0), in.flux_sfu)) return cmd.status();
  // These stay empty when --gain was used, which is how the JSON knows to leave them out.
  std::optional<double> diameter_mm, efficiency;
  if (by_gain) {
    if (!cmd.number("gain", Range::any(), in.gain_dbi)) return cmd.status();
  } else {
    double d = 0, e = 0;
    if (!cmd.length("--dish", *cmd.needed("dish"), Range::positive(),
                    Overflow::kNumber, d) ||
        !cmd.number("efficiency", Range::above_up_to(0, 1), e))
      return cmd.status();
    diameter_mm = d, efficiency = e;
    // By the rule in the help text, a 1000 mm dish of efficiency 0.6 at 10 GHz has a gain of about
    // 38.2 dBi and a beamwidth of about 2.1 deg. The size factor K is then about 1.02.
    in.gain_dbi = dish_rule_gain_dbi(d, e, in.wavelength_mm);
    in.beamwidth_deg = dish_rule_beamwidth_deg(d, in.wavelength_mm);
  }
  // Comes after the dish branch so that a beamwidth given outright replaces the one from the rule.
  // With --gain it is the sole source; left out, the beamwidth stays empty and K is 1.
  if (cmd.has("beamwidth")) {
    double bw = 0;
    if (!cmd.number("beamwidth", Range::above(0), bw)) return cmd.status();
    in.beamwidth_deg = bw;
  }
  // Exactly one of system_k and y_db is set, thanks to the earlier test. The one left empty marks
  // which figure was not given.
  if (cmd.has("system-temp")) {
    double t = 0;
    if (!cmd.number("system-temp", Range::above(0), t)) return cmd.status();
    in.system_k = t;
  } else {
    double y = 0;
    if (!cmd.number("y-factor", Range::above(0), y)) return cmd.status();
    in.y_db = y;
  }
  const SunNoiseResult r = design_sun_noise(in);
  // Each input passed its own range, yet together they can overflow or leave no positive system
  // temperature. The negated comparison also catches NaN. The test stands before the report so
  // that no such figure is printed.
  if (!std::isfinite(in.gain_dbi) || !std::isfinite(r.sun_k) ||
      !std::isfinite(r.y_db) || !std::isfinite(r.g_over_t_db) ||
      !(r.system_k > 0))
    return cmd.refuse("A gain, flux or Y factor this far out gives no finite "
                      "figures."),
           cmd.status();
  write_sun_noise_report(cmd.console().out, antenna.freq, in, !by_gain, r);

  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    j.field("freq_mhz", antenna.freq);
    j.field("flux_sfu", in.flux_sfu);
    // The input object holds just what was asked for: a gain or beamwidth derived from the dish is
    // left out here and appears among the results below.
    if (by_gain) j.field("gain_dbi", in.gain_dbi);
    if (diameter_mm) j.field("diameter_mm", *diameter_mm);
    if (efficiency) j.field("efficiency", *efficiency);
    if (cmd.has("beamwidth")) j.field("beamwidth_deg", *in.beamwidth_deg);
    if (in.system_k) j.field("system_temp_k", *in.system_k);
    if (in.y_db) j.field("y_factor_db", *in.y_db);
    j.end_object();
    j.field("gain_dbi", in.gain_dbi);
    // The key is written even when no beamwidth is known, with null as its value, so the results
    // keep a fixed shape in this respect.
    j.key("beamwidth_deg");
    if (in.beamwidth_deg)
      j.number(*in.beamwidth_deg);
    else
      j.null();
    j.field("size_factor", r.size_factor);
    j.field("sun_noise_k", r.sun_k);
    j.field("y_factor_db", r.y_db);
    j.field("system_temp_k", r.system_k);
    // G/T is listed only when a Y factor was measured, although its finiteness was checked in both
    // cases.
    if (in.y_db) j.field("g_over_t_db_per_k", r.g_over_t_db);
  });
}
