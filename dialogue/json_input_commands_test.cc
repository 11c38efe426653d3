// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The inputs every command echoes under "input": each number the very value
// given on the command line (in mm from inches: 25.4 mm an inch, to the
// single precision the entries' inch is kept in), and no number there that
// the table does not hold, so that an input echoed wrong, or a new one
// unchecked, fails.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "dialogue/support/commands.h"
#include "dialogue/support/kovris_run.h"

namespace {

// Runs the program once per table row in JSON mode and compares the values reported below "input"
// with those the row expects. The reply is read as a flat map from path to value text, so one loop
// can walk it without knowing any command's layout. The check goes both ways: first from the reply
// to the row, which catches wrong or unlisted inputs, then from the row to the reply, which
// catches missing ones. A new command or option therefore needs only a new or longer row, not new
// test code.
struct InputCase {
  // Printed with each failure, as the rows share one test; it tells apart rows that run the same
  // command, such as "cone" and "cone by its flare".
  const char* name;
  // The command itself must come first: the test compares args[0] with the reply's "command", so
  // the list may not be empty.
  std::vector<std::string> args;             ///< without --json
  // Keyed by the path without its leading "input."; list elements carry an index, as in
  // "points[0].depth_mm". Lengths are expected in mm whatever unit the arguments use.
  std::map<std::string, double> numbers;     ///< every number under input
  // Values are raw JSON text, so a string keeps its quotes ("\"WR90\"") while a boolean has none
  // ("false").
  std::map<std::string, std::string> other;  ///< strings and booleans
};

// Alternative ways to give the same thing have rows of their own, since each echoes a different
// key: a cone by its length yields axial_length_mm, by its flare flare_half_angle_deg. Expected
// values are worked out here, not taken from the program: a 24 inch dish is 24 * 25.4 = 609.6 mm,
// and a 30 foot range 30 * 12 * 25.4 = 9144 mm. An optional part left out must have no key, as
// with the second of the noise-gain readings, which gives no aperture.
const InputCase kCases[] = {
    {"horn", {"horn", "--freq", "10368", "--guide", "WR90", "--gain", "20"},
     {{"freq_mhz", 10368}, {"guide_h_mm", 22.86}, {"guide_e_mm", 10.16},
      {"gain_dbi", 20}},
     {{"guide", "\"WR90\""}, {"inches", "false"}}},
    {"horn-gain in inches",
     {"horn-gain", "--freq", "10368", "--guide", "0.9,0.4", "--horn", "5,4,6",
      "--inches"},
     {{"freq_mhz", 10368}, {"guide_h_mm", 0.9 * kInch},
      {"guide_e_mm", 0.4 * kInch}, {"mouth_h_mm", 5 * kInch},
      {"mouth_e_mm", 4 * kInch}, {"axial_length_mm", 6 * kInch}},
     {{"guide", "\"0.9,0.4\""}, {"inches", "true"}}},
    {"feed-horn",
     {"feed-horn", "--freq", "10368", "--guide", "22.86,10.16", "--fd", "0.5",
      "--template", "f.svg", "--description", "feed"},
     {{"freq_mhz", 10368}, {"guide_h_mm", 22.86}, {"guide_e_mm", 10.16},
      {"f_over_d", 0.5}},
     {{"guide", "\"22.86,10.16\""}, {"inches", "false"},
      {"template", "\"f.svg\""}, {"description", "\"feed\""}}},
    {"cone",
     {"cone", "--freq", "10368", "--guide", "20", "--aperture", "60",
      "--length", "100"},
     {{"freq_mhz", 10368}, {"guide_diameter_mm", 20},
      {"mouth_diameter_mm", 60}, {"axial_length_mm", 100}},
     {{"inches", "false"}}},
    {"cone by its flare",
     {"cone", "--freq", "10368", "--guide", "20", "--aperture", "60",
      "--flare", "12"},
     {{"freq_mhz", 10368}, {"guide_diameter_mm", 20},
      {"mouth_diameter_mm", 60}, {"flare_half_angle_deg", 12}},
     {{"inches", "false"}}},
    {"optimum-cone",
     {"optimum-cone", "--freq", "10368", "--gain", "18", "--guide", "20"},
     {{"freq_mhz", 10368}, {"gain_dbi", 18}, {"guide_diameter_mm", 20}},
     {{"inches", "false"}}},
    {"w2imu",
     {"w2imu", "--freq", "10000", "--fd", "0.6", "--guide", "20",
      "--aperture", "42"},
     {{"freq_mhz", 10000}, {"f_over_d", 0.6}, {"guide_diameter_mm", 20},
      {"mouth_diameter_mm", 42}},
     {{"inches", "false"}}},
    {"dish",
     {"dish", "--freq", "10368", "--diameter", "600", "--depth", "75"},
     {{"freq_mhz", 10368}, {"diameter_mm", 600}, {"depth_mm", 75}},
     {{"inches", "false"}}},
    {"dish by its f/D",
     {"dish", "--freq", "10368", "--diameter", "24", "--fd", "0.4",
      "--inches"},
     {{"freq_mhz", 10368}, {"diameter_mm", 24 * kInch}, {"f_over_d", 0.4}},
     {{"inches", "true"}}},
    {"offset-dish",
     {"offset-dish", "--freq", "10000", "--large-axis", "600", "--small-axis",
      "540", "--depth", "55", "--position", "270"},
     {{"freq_mhz", 10000}, {"large_axis_mm", 600}, {"small_axis_mm", 540},
      {"depth_mm", 55}, {"position_mm", 270}},
     {{"inches", "false"}}},
    {"offset-fit",
     {"offset-fit", "--freq", "10000", "--large-axis", "600", "--small-axis",
      "540", "--depth", "55", "--position", "270", "--point", "30,100",
      "--point", "40,400"},
     {{"freq_mhz", 10000}, {"large_axis_mm", 600}, {"small_axis_mm", 540},
      {"depth_mm", 55}, {"position_mm", 270}, {"points[0].depth_mm", 30},
      {"points[0].position_mm", 100}, {"points[1].depth_mm", 40},
      {"points[1].position_mm", 400}},
     {{"inches", "false"}}},
    {"lens",
     {"lens", "--freq", "10368", "--diameter", "300", "--spacing", "20",
      "--guide", "WR90", "--horn", "135.2,100.1,150.4"},
     {{"freq_mhz", 10368}, {"approximate_diameter_mm", 300},
      {"plate_spacing_mm", 20}, {"guide_h_mm", 22.86}, {"guide_e_mm", 10.16},
      {"mouth_h_mm", 135.2}, {"mouth_e_mm", 100.1},
      {"axial_length_mm", 150.4}},
     {{"guide", "\"WR90\""}, {"inches", "false"}}},
    // The range's length and height are metres (feet with --inches), its
    // aperture mm (inches).
    {"range",
     {"range", "--freq", "10000", "--aperture", "600", "--length", "30",
      "--height", "2"},
     {{"freq_mhz", 10000}, {"aperture_mm", 600}, {"range_length_mm", 30000},
      {"measurement_height_mm", 2000}},
     {{"inches", "false"}}},
    {"range in inches and feet",
     {"range", "--freq", "10000", "--aperture", "24", "--length", "30",
      "--height", "2", "--inches"},
     {{"freq_mhz", 10000}, {"aperture_mm", 24 * kInch},
      {"range_length_mm", 30 * 12 * kInch},
      {"measurement_height_mm", 2 * 12 * kInch}},
     {{"inches", "true"}}},
    {"noise-gain",
     {"noise-gain", "--freq", "10000", "--excess-noise", "15.2",
      "--standard-gain", "20", "--readings", "3,2,600", "--readings",
      "3.5,2.5"},
     {{"freq_mhz", 10000}, {"excess_noise_db", 15.2},
      {"standard_gain_dbi", 20}, {"readings[0].standard_noise_figure_db", 3},
      {"readings[0].aut_noise_figure_db", 2},
      {"readings[0].aperture_diameter_mm", 600},
      {"readings[1].standard_noise_figure_db", 3.5},
      {"readings[1].aut_noise_figure_db", 2.5}},
     {{"inches", "false"}}},
    {"sky-noise",
     {"sky-noise", "--sky-temp", "10", "--ground-temp", "290", "--y-factor",
      "3", "--y-factor", "4.5"},
     {{"sky_temp_k", 10}, {"ground_temp_k", 290}, {"y_factors_db[0]", 3},
      {"y_factors_db[1]", 4.5}},
     {{"inches", "false"}}},
    // 62.6 degrees Fahrenheit: (62.6 - 32) * 5 / 9 + 273.15 = 290.15 K,
    // which the entry keeps as a whole kelvin.
    {"sky-noise in Fahrenheit",
     {"sky-noise", "--sky-temp", "6", "--ground-temp", "62.6", "--y-factor",
      "6", "--inches"},
     {{"sky_temp_k", 6}, {"ground_temp_fahrenheit", 62.6},
      {"ground_temp_k", 290}, {"y_factors_db[0]", 6}},
     {{"inches", "true"}}},
    {"sun-noise by its gain",
     {"sun-noise", "--freq", "10368", "--flux", "100", "--gain", "30",
      "--beamwidth", "3", "--y-factor", "3"},
     {{"freq_mhz", 10368}, {"flux_sfu", 100}, {"gain_dbi", 30},
      {"beamwidth_deg", 3}, {"y_factor_db", 3}},
     {{"inches", "false"}}},
    {"sun-noise by its dish",
     {"sun-noise", "--freq", "10368", "--flux", "100", "--dish", "24",
      "--efficiency", "0.5", "--system-temp", "100", "--inches"},
     {{"freq_mhz", 10368}, {"flux_sfu", 100}, {"diameter_mm", 24 * kInch},
      {"efficiency", 0.5}, {"system_temp_k", 100}},
     {{"inches", "true"}}},
};

TEST(CommandInputs, EveryInputNumberIsTheValueGiven) {
  for (const InputCase& c : kCases) {
    const RunResult r = run_kovris_with(with_json(c.args), "", make_temp_dir());
    // An ASSERT ends the whole test, so rows after a failed run are not tried; the EXPECTs further
    // down let the remaining checks go on.
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
    const auto json = read_json(r.out);
    // With an empty map the loop over the reply would have nothing to compare, so stop here with a
    // clear message.
    ASSERT_FALSE(json.empty()) << c.name;
    EXPECT_EQ(json_text(json, "command"), c.args[0]) << c.name;
    for (const auto& [path, value] : json) {
      // "input." is six characters long. Including the dot keeps out a key that merely starts with
      // "input"; results and other top-level entries are skipped.
      if (path.compare(0, 6, "input.") != 0) continue;
      const std::string key = path.substr(6);
      const auto n = c.numbers.find(key);
      const auto o = c.other.find(key);
      // Numbers are looked up first, so a key listed in both maps would be compared only as a
      // number. The tolerance is relative: rounding to single precision shifts a value by at most
      // about 6e-8 of itself, which 1e-7 covers, giving some 0.00006 mm at 609.6 mm. An expected
      // value of zero would leave no tolerance at all.
      if (n != c.numbers.end()) {
        // A length given in inches is kept in single precision.
        EXPECT_NEAR(json_number(json, path), n->second,
                    std::fabs(n->second) * 1e-7)
            << c.name << ": " << path;
      } else if (o != c.other.end()) {
        // Compared as text, quotes included, so a boolean that turned into a string would not
        // match.
        EXPECT_EQ(value, o->second) << c.name << ": " << path;
      } else {
        // Reached when neither map has the key, as happens when a command starts to echo another
        // input; add it to the row with its expected value.
        ADD_FAILURE() << c.name << ": input " << key << " = " << value
                      << " is held by no case";
      }
    }
    // The loop above sees only what the reply contains, so an input dropped from the output would
    // pass it unnoticed; here each expected number must be present.
    for (const auto& [key, value] : c.numbers)
      EXPECT_EQ(json.count("input." + key), 1u) << c.name << ": " << key;
    // The same for strings and booleans, for instance a "template" that is accepted but no longer
    // echoed.
    for (const auto& [key, value] : c.other)
      EXPECT_EQ(json.count("input." + key), 1u) << c.name << ": " << key;
  }
}

}  // namespace
