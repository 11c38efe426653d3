// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// kovris sun-noise: the published worked case both ways, its lines and its
// JSON (read back by Python), the dish's gain and beamwidth by the rule of
// thumb, every figure of its JSON the one its text prints, and every refusal
// in one line with status 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "dialogue/support/commands.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"

namespace {

std::vector<std::string> sun(std::vector<std::string> more) {
  std::vector<std::string> args = {"sun-noise", "--freq", "1296", "--flux",
                                   "106"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(SunNoiseCommand, ThePublishedCaseBothWays) {
  // 1296 MHz, 30 dBi, 106 SFU, 60 K: the sun adds 106e-22 x 1000 x
  // 0.2313213^2 / (8 pi 1.380649e-23) = 1634.61 K, Y = 1 + 1634.61 / 60 =
  // 28.2435, 14.51 dB (the published 14.5). Measured 14.51 dB: 60.0 K and
  // G/T 30 - 10 log10(60) = 12.22 dB/K.
  RunResult r = run_kovris_with(sun({"--gain", "30", "--system-temp", "60"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "sun noise at 1296 MHz, flux 106 SFU, antenna gain 30.00 dBi\n"
            "the sun's noise in one polarisation: 1634.6 K (the sun's size "
            "not allowed for: no beamwidth given)\n"
            "expected Y factor with a system temperature of 60 K: 14.51 dB\n");
  auto json = read_json(
      run_kovris_with(with_json(sun({"--gain", "30", "--system-temp", "60"})))
          .out);
  EXPECT_NEAR(json_number(json, "sun_noise_k"), 1634.61, 0.01);
  EXPECT_NEAR(json_number(json, "y_factor_db"), 14.5092, 1e-4);
  EXPECT_EQ(json.at("beamwidth_deg"), "null");
  r = run_kovris_with(sun({"--gain", "30", "--y-factor", "14.5092"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("measured Y factor 14.5092 dB: system temperature "
                       "60.0 K, G/T 12.22 dB/K\n"),
            std::string::npos)
      << r.out;
  json = read_json(
      run_kovris_with(with_json(sun({"--gain", "30", "--y-factor", "14.5092"})))
          .out);
  EXPECT_NEAR(json_number(json, "system_temp_k"), 60, 0.001);
  EXPECT_NEAR(json_number(json, "g_over_t_db_per_k"), 12.2185, 1e-3);
}

TEST(SunNoiseCommand, ADishByItsSizeAndEfficiency) {
  // 3 m at 55 %: 10 log10(0.55 (pi 3000 / 231.3213)^2) = 29.6047 dBi, a
  // beam of 70 x 231.3213 / 3000 = 5.3975 deg, K = 1 + 0.38 (0.5 /
  // 5.3975)^2 = 1.003261; the sun adds 1634.61 x 10^-0.03953 / K = 1487.56
  // K. In inches, 118.11 inches is the same dish.
  for (bool inches : {false, true}) {
    std::vector<std::string> args =
        sun({"--dish", inches ? "118.110236" : "3000", "--efficiency", "0.55",
             "--system-temp", "60"});
    if (inches) args.push_back("--inches");
    const auto json = read_json(run_kovris_with(with_json(args)).out);
    EXPECT_NEAR(json_number(json, "gain_dbi"), 29.6047, 1e-4);
    EXPECT_NEAR(json_number(json, "beamwidth_deg"), 5.3975, 1e-4);
    EXPECT_NEAR(json_number(json, "size_factor"), 1.003261, 1e-6);
    EXPECT_NEAR(json_number(json, "sun_noise_k"), 1487.56, 0.02);
    EXPECT_NEAR(json_number(json, "input.diameter_mm"), 3000, 1e-3);
  }
  // A beamwidth given wins over the rule of thumb: 1 deg, K = 1.095.
  const auto json = read_json(run_kovris_with(with_json(sun(
      {"--gain", "30", "--beamwidth", "1", "--system-temp", "60"}))).out);
  EXPECT_NEAR(json_number(json, "size_factor"), 1.095, 1e-9);
  EXPECT_NEAR(json_number(json, "sun_noise_k"), 1634.61 / 1.095, 0.01);
}

/// `x` with `decimals` decimals, as the command prints its figures; with
/// none, at the 6 digits it echoes a value given with.
std::string printed(double x, int decimals) {
  if (decimals == 0) return g(x, 6);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, x);
  return text;
}

TEST(SunNoiseCommand, EveryFigureOfItsJsonIsTheTexts) {
  // A figure and where the text prints it: after `label`, with `decimals`
  // (0: a value given, echoed).
  struct Figure {
    const char* key;
    int decimals;
    const char* label;
  };
  const std::vector<Figure> common = {
      {"gain_dbi", 2, "antenna gain "},
      {"sun_noise_k", 1, "the sun's noise in one polarisation: "}};
  const std::vector<Figure> beam = {{"beamwidth_deg", 2, "in a beam of "},
                                    {"size_factor", 3, "counted by K = "}};
  const std::vector<Figure> expected = {
      {"system_temp_k", 0, "with a system temperature of "},
      {"y_factor_db", 2, " K: "}};
  const std::vector<Figure> measured = {
      {"y_factor_db", 0, "measured Y factor "},
      {"system_temp_k", 1, "system temperature "},
      {"g_over_t_db_per_k", 2, "G/T "}};
  const std::vector<std::string> designs[] = {
      sun({"--gain", "30", "--system-temp", "60"}),
      sun({"--gain", "30", "--y-factor", "14.5092"}),
      sun({"--dish", "3000", "--efficiency", "0.55", "--system-temp", "60"}),
      sun({"--dish", "118.110236", "--efficiency", "0.55", "--y-factor", "12",
           "--inches"}),
      sun({"--gain", "30", "--beamwidth", "1", "--system-temp", "60"}),
      // A beam narrower than the sun.
      {"sun-noise", "--freq", "10368", "--flux", "150", "--gain", "45",
       "--beamwidth", "0.3", "--y-factor", "20"},
      {"sun-noise", "--freq", "10368", "--flux", "150", "--dish", "1200",
       "--efficiency", "0.6", "--system-temp", "80"},
  };
  std::set<std::string> held_numbers;
  for (const std::vector<std::string>& args : designs) {
    std::string name;
    for (const std::string& a : args) name += " " + a;
    SCOPED_TRACE(name);
    const RunResult text = run_kovris_with(args);
    ASSERT_EQ(text.status, 0) << text.err;
    const RunResult j = run_kovris_with(with_json(args));
    ASSERT_EQ(j.status, 0) << j.err;
    const auto json = read_json(j.out);
    ASSERT_EQ(json.count(""), 0u) << j.out;
    std::vector<Figure> figures = common;
    bool by_temperature = false;
    for (const std::string& a : args) by_temperature |= a == "--system-temp";
    const auto& y = by_temperature ? expected : measured;
    figures.insert(figures.end(), y.begin(), y.end());
    std::set<std::string> held;
    if (json.at("beamwidth_deg") == "null") {
      // No beamwidth: the sun counted as a point, K = 1, as the text says.
      EXPECT_NE(text.out.find("(the sun's size not allowed for: no beamwidth "
                              "given)"),
                std::string::npos);
      EXPECT_EQ(json_number(json, "size_factor"), 1.0);
      held.insert({"beamwidth_deg", "size_factor"});
    } else {
      figures.insert(figures.end(), beam.begin(), beam.end());
    }
    for (const Figure& f : figures) {
      EXPECT_EQ(printed(json_number(json, f.key), f.decimals),
                written_after(text.out, f.label))
          << f.key << " after '" << f.label << "'";
      held.insert(f.key);
    }
    EXPECT_EQ(unheld_figures(json, held, &held_numbers), "");
  }
  EXPECT_EQ(schema_numbers_not_held("sun-noise", held_numbers), "");
}

TEST(SunNoiseCommand, EveryRefusalInOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string named;  ///< the option the refusal names first
    std::string words;
  } cases[] = {
      {{"sun-noise", "--freq", "1296", "--flux", "0", "--gain", "30",
        "--system-temp", "60"},
       "--flux: ",
       "The answer 0 is not accepted here: enter a number greater than 0."},
      {sun({"--gain", "30", "--system-temp", "-5"}), "--system-temp: ",
       "The answer -5 is not accepted here: enter a number greater than 0."},
      {sun({"--gain", "30", "--y-factor", "0"}), "--y-factor: ",
       "The answer 0 is not accepted here: enter a number greater than 0."},
      {sun({"--gain", "30", "--system-temp", "60", "--beamwidth", "-1"}),
       "--beamwidth: ",
       "The answer -1 is not accepted here: enter a number greater than 0."},
      {sun({"--dish", "3000", "--efficiency", "1.2", "--system-temp", "60"}),
       "--efficiency: ",
       "The answer 1.2 is not accepted here: enter a number greater than 0 "
       "and at most 1."},
      // Of the figures together: the words say which may be at fault.
      {sun({"--gain", "30", "--y-factor", "1e300"}), "",
       "A gain, flux or Y factor this far out gives no finite figures."},
  };
  for (const Case& c : cases) expect_refusal(c.args, c.named, c.words);
  // Usage errors: which of each pair.
  const std::vector<std::string> usage[] = {
      sun({"--gain", "30"}),
      sun({"--system-temp", "60"}),
      sun({"--gain", "30", "--dish", "3000", "--system-temp", "60"}),
      sun({"--dish", "3000", "--system-temp", "60"}),
      sun({"--gain", "30", "--system-temp", "60", "--y-factor", "3"}),
      sun({"--gain", "thirty", "--system-temp", "60"}),
  };
  for (const auto& args : usage) {
    const RunResult r = run_kovris_with(args);
    EXPECT_EQ(r.status, 2) << args[5];
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(r.err.rfind("kovris sun-noise: ", 0), 0u) << r.err;
  }
}

}  // namespace
