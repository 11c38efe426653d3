// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris sky-noise`: entry N with its temperatures and Y factors given as
// options, one --y-factor per answer of the entry's loop, written by the
// entry's own step.
#include "measure/entries.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/command.h"
#include "console/json_words.h"
#include "console/float_value.h"
#include "console/options.h"
#include "console/units.h"
#include "measure/noise_sky_ground.h"
#include "measure/sky_ground.h"

namespace {

// Runs the sky and ground noise calculation from command-line options instead of a dialogue. The
// options are checked first and the ground temperature is brought to kelvin; then every Y factor
// is parsed before the first is worked out. Each reading passes through write_sky_ground_result,
// the step the dialogue uses, and its figures are kept for the JSON output. The first refused
// value ends the run with the command's status.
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

// One Y factor and its results: y_db is filled while the options are parsed, the other two only
// after the reading has been accepted and written.
struct Reading {
  double y_db = 0;
  double te = 0;                 ///< K
  std::optional<double> nf_db;  ///< dB
};

}  // namespace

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
  const std::string* ground = cmd.needed("ground-temp");
  if (ground == nullptr) return cmd.status();
  float Tground = 0, fahrenheit = 0;
  if (!english_in_force()) {
    if (!float_number(cmd, "--ground-temp", *ground, absolute, Tground))
      return cmd.status();
  } else {
    // Any number is let through here because the limit is on the kelvin value, which
    // ground_temperature_problem checks before the conversion below.
    if (!float_number(cmd, "--ground-temp", *ground, Range::any(), fahrenheit))
      return cmd.status();
    const std::string problem = ground_temperature_problem(fahrenheit);
    // The comma operator makes the refusal first and reads the status after it; the other returns
    // of this form rely on the same order.
    if (!problem.empty()) return cmd.refuse(problem), cmd.status();
    Tground = fahrenheit_to_kelvin(fahrenheit);
  }
  const std::vector<std::string> given = cmd.options().values("y-factor");
  if (given.empty()) return cmd.usage("--y-factor is needed"), cmd.status();

  // Filled completely before any result is written, so a malformed second Y factor stops the
  // command before the first one is reported.
  std::vector<Reading> readings;
  for (const std::string& text : given) {
    Reading r;
    // Any number is accepted so that a value of 0 or less reaches the more specific message below.
    if (!cmd.number("--y-factor", text, Range::any(), r.y_db))
      return cmd.status();
    // The entry ends at a Y factor of 0 dB or less; here each one given is
    // a measurement.
    if (!(r.y_db > 0.0))
      return cmd.usage("--y-factor needs a Y factor greater than 0 dB, not '" +
                       text + "'"),
             cmd.status();
    readings.push_back(r);
  }

  Console& con = cmd.console();
  for (Reading& r : readings) {
    cmd.mark();
    const std::string refusal =
        write_sky_ground_result(con.out, r.y_db, Tsky, Tground);
    if (!refusal.empty()) return cmd.refuse(refusal), cmd.status();
    const double Y_factor = power_ratio(r.y_db);
    // The optional can be dereferenced because the same call with the same arguments gave a value
    // inside write_sky_ground_result; otherwise a refusal would have returned above.
    r.te = *receiver_temperature(Y_factor, Tsky, Tground);
    r.nf_db = noise_figure_db(r.te);
  }

  // The lambda reads the readings by reference, so it has to come after the loop that fills in te
  // and nf_db.
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    j.field("sky_temp_k", Tsky);
    // The Fahrenheit value appears only when it was typed; kelvin is written in both settings, so
    // 62.6 F is listed along with 290 K.
    if (english_in_force())
      j.field("ground_temp_deg_f", *parse_decimal(*ground));
    j.field("ground_temp_k", static_cast<double>(Tground));
    j.key("y_factors_db");
    j.begin_array();
    for (const Reading& r : readings) j.number(r.y_db);
    j.end_array();
    j.end_object();
    j.key("results");
    j.begin_array();
    // Results follow the order of y_factors_db, so entries at the same index belong together.
    for (const Reading& r : readings) {
      j.begin_object();
      j.field("y_factor_db", r.y_db);
      j.field("noise_temperature_k", r.te);
      number_or_words(j, "noise_figure_db", r.nf_db, kNoNoiseFigure);
      j.end_object();
    }
    j.end_array();
  });
}
