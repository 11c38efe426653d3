// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// kovris range, noise-gain and sky-noise beside entries R, M and N: for
// each design the command prints the entry's result lines byte for byte,
// its JSON (read back by Python) holds every printed figure at full
// precision, and what the entry refuses the command refuses in the same
// words with status 2. And kovris sun-noise, which no entry asks: the
// published worked case both ways, the dish's gain and beamwidth by the
// rule of thumb, every figure of its JSON the one its text prints, and
// every refusal in one line with status 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/support/commands.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"

namespace {

/// A session of one entry (after entry U when `inches`) and that entry's
/// output.
std::string run_entry(char key, const std::string& answers, bool inches,
                      RunResult* run = nullptr) {
  const std::string input = std::string(inches ? "\nu\ny\nc\n" : "\n") + key +
                            "\n" + answers + "\nc\nq\n";
  RunResult r = run_kovris(input);
  EXPECT_EQ(r.status, 0) << input;
  const std::vector<std::string> entries = entry_outputs(r.out);
  if (run) *run = r;
  const std::size_t which = inches ? 1 : 0;
  return entries.size() > which ? entries[which] : "";
}

/// The command's text is the entry's result lines; its JSON, read back by
/// Python, is returned.
std::map<std::string, std::string> expect_same_as_entry(
    const std::vector<std::string>& args, const std::string& lines) {
  const RunResult text = run_kovris_with(args);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err, "");
  EXPECT_EQ(text.out, lines);
  const RunResult j = run_kovris_with(with_json(args));
  EXPECT_EQ(j.status, 0);
  const auto json = read_json(j.out);
  EXPECT_FALSE(json.empty()) << j.out;
  EXPECT_EQ(json_text(json, "command"), args[0]);
  return json;
}

/// `value` at `digits` is the number written after `label` in `text` (from
/// `from` on), or, for a JSON null, its words stand there; `key` is then in
/// `held`.
void expect_figure(std::set<std::string>& held, const std::string& text,
                   std::size_t from,
                   const std::map<std::string, std::string>& json,
                   const std::string& key, double per_unit, int digits,
                   const std::string& label) {
  held.insert(key);
  const std::string rest = text.substr(from);
  if (json.count(key) && json.at(key) == "null") {
    EXPECT_NE(rest.find(label + json_text(json, words_key(key))),
              std::string::npos)
        << key;
    return;
  }
  EXPECT_EQ(g(json_number(json, key) / per_unit, digits),
            written_after(rest, label))
      << key << " after '" << label << "'";
}

// ------------------------------------------------------------ range (R)

struct RangeDesign {
  bool inches;
  const char* freq;
  const char* aperture;
  const char* length;
  const char* height;
};

TEST(RangeCommand, PrintsTheEntrysResultLinesAndFigures) {
  const RangeDesign designs[] = {
      {false, "10000", "600", "30", "2"},     // the worked example
      {true, "10000", "24", "100", "6"},      // height warning
      {false, "2997.92456", "500", "4.999", "1.599"},  // both warnings
      {false, "2997.92456", "500", "5", "1.6"},        // none, at the edge
      {false, "10000", "1e200", "1e300", "1e-300"},    // words for numbers
  };
  std::set<std::string> held_numbers;
  for (const RangeDesign& d : designs) {
    SCOPED_TRACE(std::string(d.aperture) + " " + d.length + " " + d.height);
    const std::string big = d.inches ? "feet  " : "meters";
    const std::string entry = run_entry(
        'r',
        std::string(d.freq) + "\n" + d.aperture + "\n" + d.length + "\n" +
            d.height,
        d.inches);
    std::string missing;
    const std::string lines = result_lines(
        entry,
        without_prompts(
        {"\n\nANTENNA RANGE DESIGN CALCULATIONS\n\n", "\nFrequency in MHz: ",
         std::string("\nLargest aperture diameter to be measured, in ") +
             unit_text(d.inches) + ": ",
         "Enter desired range length in " + big + ": ",
         "\n\nEnter desired measurement height in " + big + ": "}),
        &missing);
    EXPECT_EQ(missing, "");
    std::vector<std::string> args = {"range",    "--freq",   d.freq,
                                     "--aperture", d.aperture, "--length",
                                     d.length,   "--height", d.height};
    if (d.inches) args.push_back("--inches");
    const auto json = expect_same_as_entry(args, lines);
    const double big_mm = d.inches ? static_cast<double>(304.8f) : 1000.0;
    const double small_mm = d.inches ? static_cast<double>(25.4f) : 1.0;
    std::set<std::string> held;
    expect_figure(held, lines, 0, json, "rayleigh_distance_mm", big_mm, 3,
                  "Rayleigh distance (minimum range length) = ");
    expect_figure(held, lines, 0, json, "suggested_height_mm", big_mm, 3,
                  "Suggested measurement height = ");
    expect_figure(held, lines, 0, json, "source_height_mm", small_mm, 4,
                  "Height of source antenna should be ");
    // Each warning among the result lines is a warning of the JSON too.
    int warnings = 0;
    while (json.count("warnings[" + std::to_string(warnings) + "]"))
      ++warnings;
    EXPECT_EQ(unheld_figures(json, held, &held_numbers), "");
    EXPECT_EQ(warnings, count_of(lines, "WARNING - "));
    for (int i = 0; i < warnings; ++i)
      EXPECT_NE(lines.find(json_text(
                    json, "warnings[" + std::to_string(i) + "]")),
                std::string::npos);
  }
  EXPECT_EQ(schema_numbers_not_held("range", held_numbers), "");
}

TEST(RangeCommand, WorkedExampleInJson) {
  // 2 x 600^2 / 29.9792456 = 24016.6 mm; 4 x 600 = 2400 mm; the source at
  // 29.9792456 x 30000 / (4 x 2000) = 112.4222 mm (worked by hand).
  const RunResult j = run_kovris_with({"range", "--freq", "10000",
                                       "--aperture", "600", "--length", "30",
                                       "--height", "2", "--json"});
  const auto json = read_json(j.out);
  EXPECT_NEAR(json_number(json, "rayleigh_distance_mm"), 24016.6, 0.05);
  EXPECT_DOUBLE_EQ(json_number(json, "suggested_height_mm"), 2400);
  EXPECT_NEAR(json_number(json, "source_height_mm"), 112.4222, 1e-4);
  EXPECT_DOUBLE_EQ(json_number(json, "input.range_length_mm"), 30000);
  EXPECT_EQ(json.at("warnings"), "[]");
}

TEST(RangeCommand, RefusesWhatTheEntryRefusesInItsWords) {
  struct Case {
    std::vector<std::string> args;
    std::string answers;
    std::string named;  ///< the option (and item) the command names first
  };
  const Case cases[] = {
      {{"range", "--freq", "20000000", "--aperture", "600", "--length", "30",
        "--height", "2"},
       "20000000\n10000\n600\n30\n2", "--freq: "},
      {{"range", "--freq", "10000", "--aperture", "0", "--length", "30",
        "--height", "2"},
       "10000\n0\n600\n30\n2", "--aperture: "},
      {{"range", "--freq", "10000", "--aperture", "600", "--length", "-30",
        "--height", "2"},
       "10000\n600\n-30\n30\n2", "--length: "},
      {{"range", "--freq", "10000", "--aperture", "600", "--length", "30",
        "--height", "0"},
       "10000\n600\n30\n0\n2", "--height: "},
      {{"range", "--freq", "10000", "--aperture", "600", "--length", "1e306",
        "--height", "2"},
       "10000\n600\n1e306\n30\n2", "--length: "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.answers);
    RunResult dialogue;
    run_entry('r', k.answers, false, &dialogue);
    expect_refusal(k.args, k.named, first_error_line(dialogue));
  }
}

// ------------------------------------------------------- noise-gain (M)

struct NoiseGainDesign {
  bool inches;
  const char* excess;
  const char* standard;
  /// Each pass: the two readings and the diameter.
  std::vector<std::vector<const char*>> passes;
};

TEST(NoiseGainCommand, PrintsTheEntrysResultLinesAndFigures) {
  const NoiseGainDesign designs[] = {
      {false, "15.2", "20", {{"3.5", "-2.0", "150"}}},  // the worked example
      {false, "15.2", "20", {{"3.5", "2.0", "150"}, {"3.4", "1.9", "200"},
                             {"3.5", "-1", "150"}}},
      {false, "15.2", "20", {{"15.2", "-15.2", "100"}}},  // reading = setting
      {true, "14", "18.5", {{"4", "3", "6"}, {"4", "-3", "6"}}},
      {false, "3500", "20", {{"3.5", "-2", "150"}}},  // no Y factor: words
  };
  std::set<std::string> held_numbers;
  for (const NoiseGainDesign& d : designs) {
    SCOPED_TRACE(std::string(d.excess) + " " + d.passes[0][1]);
    std::string answers = std::string("10000\n") + d.excess + "\n" +
                          d.standard + "\n";
    std::vector<std::string> prompts = {
        "\n\n Correction of PANFI readings to Antenna Gain\n\n",
        "\nFrequency in MHz: ",
        "\nPANFI calibration setting - Excess noise in dB: ",
        "\nGain of standard gain antenna: ",
        "\n\nEnter a negative Noise Figure to return to Main Menu\n\n\n"};
    std::vector<std::string> args = {"noise-gain", "--freq", "10000",
                                     "--excess-noise", d.excess,
                                     "--standard-gain", d.standard};
    for (const auto& p : d.passes) {
      answers += std::string(p[0]) + "\n" + p[1] + "\n" + p[2] + "\n";
      prompts.push_back("\nIndicated Noise Figure for Standard gain antenna: ");
      prompts.push_back("\nIndicated Noise Figure for antenna under test: ");
      prompts.push_back(std::string("Aperture diameter in ") +
                        unit_text(d.inches) + ": ");
      args.push_back("--readings");
      args.push_back(std::string(p[0]) + "," + p[1] + "," + p[2]);
    }
    if (d.inches) args.push_back("--inches");
    const std::string entry = run_entry('m', answers, d.inches);
    std::string missing;
    const std::string lines =
        result_lines(entry, without_prompts(prompts), &missing);
    EXPECT_EQ(missing, "");
    const auto json = expect_same_as_entry(args, lines);
    // Pass by pass, each figure at the digits of its line.
    // (The standard antenna's line has 12 blanks before "Y", the other's
    // 11 after its line end.)
    std::set<std::string> held;
    std::size_t from = 0;
    for (std::size_t i = 0; i < d.passes.size(); ++i) {
      const std::string pass = "passes[" + std::to_string(i) + "].";
      expect_figure(held, lines, from, json, pass + "standard_y_factor_db",
                    1, 3, "            Y factor = ");
      expect_figure(held, lines, from, json, pass + "aut_y_factor_db", 1, 3,
                    "\n           Y factor = ");
      expect_figure(held, lines, from, json, pass + "corrected_gain_dbi", 1,
                    3, "Corrected gain = ");
      expect_figure(held, lines, from, json,
                    pass + "aperture_efficiency_percent", 1, 2,
                    "Aperture efficiency = ");
      from = lines.find("Aperture efficiency = ", from) + 1;
    }
    EXPECT_EQ(unheld_figures(json, held, &held_numbers), "");
  }
  EXPECT_EQ(schema_numbers_not_held("noise-gain", held_numbers), "");
}

TEST(NoiseGainCommand, WorkedExampleInJson) {
  // 15.2 dB (as a float) over a reading of 3.5: Y = 1 + 10^1.17 = 15.7910,
  // 11.98412 dB; over 2.0: 1 + 10^1.32 = 21.8930, 13.40304 dB; gain
  // 20 + 1.41892 = 21.41892 dBi. Efficiency: 10^2.141892 / (pi x 150 /
  // 29.9792456)^2 = 138.6 / 247.03 = 56.11 % (python3, 8-digit pi).
  const RunResult j = run_kovris_with(
      {"noise-gain", "--freq", "10000", "--excess-noise", "15.2",
       "--standard-gain", "20", "--readings", "3.5,2.0,150", "--json"});
  const auto json = read_json(j.out);
  EXPECT_NEAR(json_number(json, "passes[0].standard_y_factor_db"), 11.98412,
              1e-5);
  EXPECT_NEAR(json_number(json, "passes[0].aut_y_factor_db"), 13.40304, 1e-5);
  EXPECT_NEAR(json_number(json, "passes[0].corrected_gain_dbi"), 21.41893,
              1e-4);
  EXPECT_NEAR(json_number(json, "passes[0].aperture_efficiency_percent"),
              56.11, 0.01);
}

TEST(NoiseGainCommand, EfficiencyAboveOneIsNullWithItsBound) {
  // 21.41893 dBi over a 112 mm aperture at 10 GHz, (pi 112 /
  // 29.9792456)^2 = 137.73 (21.39 dBi): 100.65 %, more than any aperture of
  // that size gives; 113 mm gives 98.87 % (by hand, 8-digit pi).
  const RunResult j = run_kovris_with(
      {"noise-gain", "--freq", "10000", "--excess-noise", "15.2",
       "--standard-gain", "20", "--readings", "3.5,2.0,112", "--readings",
       "3.5,2.0,113", "--json"});
  EXPECT_EQ(j.status, 0);
  EXPECT_EQ(j.err, "");
  const auto json = read_json(j.out);
  EXPECT_EQ(json.at("passes[0].aperture_efficiency_percent"), "null");
  EXPECT_EQ(json_text(json, "passes[0].aperture_efficiency_words"),
            "no value (above 100 %: an aperture of 112 mm gives at most 21.39 "
            "dBi here, less than the corrected gain)");
  EXPECT_NEAR(json_number(json, "passes[1].aperture_efficiency_percent"),
              98.87, 0.01);
  EXPECT_EQ(json.count("passes[1].aperture_efficiency_words"), 0u);
}

TEST(NoiseGainCommand, AReadingWithoutADiameterEndsWithItsGain) {
  const RunResult r = run_kovris_with(
      {"noise-gain", "--freq", "10000", "--excess-noise", "15.2",
       "--standard-gain", "20", "--readings", "3.5,2.0"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "            Y factor = 12 dB\n\n\n           Y factor = 13.4 dB\n\n"
            "      Corrected gain = 21.4 dBi\n\n");
  const auto json = read_json(run_kovris_with(
      {"noise-gain", "--freq", "10000", "--excess-noise", "15.2",
       "--standard-gain", "20", "--readings", "3.5,2.0", "--json"}).out);
  EXPECT_EQ(json.count("passes[0].aperture_efficiency_percent"), 0u);
  EXPECT_EQ(json.count("input.readings[0].aperture_diameter_mm"), 0u);
}

TEST(NoiseGainCommand, RefusesWhatTheEntryRefusesInItsWords) {
  struct Case {
    std::vector<std::string> args;
    std::string answers;
    std::string named;  ///< the option (and item) the command names first
  };
  const std::vector<std::string> head = {"noise-gain", "--freq", "10000",
                                         "--standard-gain", "20"};
  auto with = [&head](std::vector<std::string> more) {
    std::vector<std::string> a = head;
    a.insert(a.end(), more.begin(), more.end());
    return a;
  };
  const Case cases[] = {
      {with({"--excess-noise", "1e39", "--readings", "3.5,-2,150"}),
       "10000\n1e39\n15.2\n20\n3.5\n-2\n150", "--excess-noise: "},
      {with({"--excess-noise", "15.2", "--readings", "3.5,-2,0"}),
       "10000\n15.2\n20\n3.5\n-2\n0\n150",
       "--readings 3.5,-2,0: the diameter "},
      // Words of another kind than the question's follow the item's value.
      {with({"--excess-noise", "15.2", "--readings", "3.5,-2,1e-50"}),
       "10000\n15.2\n20\n3.5\n-2\n1e-50\n150",
       "--readings 3.5,-2,1e-50: the diameter 1e-50 is not accepted here: "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.answers);
    RunResult dialogue;
    run_entry('m', k.answers, false, &dialogue);
    expect_refusal(k.args, k.named, first_error_line(dialogue));
  }
  const RunResult r = run_kovris_with(with({"--excess-noise", "15.2",
                                            "--readings", "3.5"}));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "kovris noise-gain: --readings needs STD_NF,AUT_NF[,DIAMETER], "
            "not '3.5'\n");
  const RunResult none = run_kovris_with(with({"--excess-noise", "15.2"}));
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "kovris noise-gain: --readings is needed\n");
}

// -------------------------------------------------------- sky-noise (N)

struct SkyDesign {
  bool inches;
  const char* sky;
  const char* ground;
  std::vector<const char*> y_factors;
};

TEST(SkyNoiseCommand, PrintsTheEntrysResultLinesAndFigures) {
  const SkyDesign designs[] = {
      {false, "10", "290", {"3", "10"}},   // the worked examples
      {true, "6", "62.6", {"6"}},          // 62.6 F is 290 K
      {false, "0", "0", {"0.5"}},
      {false, "10", "290", {"14.62"}},     // just below 14.624 dB
  };
  std::set<std::string> held_numbers;
  for (const SkyDesign& d : designs) {
    SCOPED_TRACE(std::string(d.sky) + " " + d.ground);
    std::string answers = std::string(d.sky) + "\n" + d.ground + "\n";
    std::vector<std::string> prompts = {
        "\nTo calculate Noise Figure by comparing noise received \n"
        "from cold sky and warm ground:\n",
        "\nEnter temperature of cold sky in K: ",
        d.inches ? "\nEnter temperature of ground in degrees Fahrenheit: "
                 : "\nEnter temperature of ground in K: ",
        "\n\nEnter a negative Y-factor to return to Main Menu\n\n\n"};
    std::vector<std::string> args = {"sky-noise", "--sky-temp", d.sky,
                                     "--ground-temp", d.ground};
    for (const char* y : d.y_factors) {
      answers += std::string(y) + "\n";
      prompts.push_back(
          "\nEnter Y-factor (difference between sky and ground) in dB: ");
      args.push_back("--y-factor");
      args.push_back(y);
    }
    answers += "-1";
    prompts.push_back(
        "\nEnter Y-factor (difference between sky and ground) in dB: ");
    if (d.inches) args.push_back("--inches");
    const std::string entry = run_entry('n', answers, d.inches);
    std::string missing;
    const std::string lines =
        result_lines(entry, without_prompts(prompts), &missing);
    EXPECT_EQ(missing, "");
    const auto json = expect_same_as_entry(args, lines);
    std::set<std::string> held;
    std::size_t from = 0;
    for (std::size_t i = 0; i < d.y_factors.size(); ++i) {
      const std::string r = "results[" + std::to_string(i) + "].";
      // The Y factor of the result, which the entry does not print again,
      // is the one given.
      EXPECT_EQ(json_number(json, r + "y_factor_db"), atof(d.y_factors[i]));
      held.insert(r + "y_factor_db");
      from = lines.find("Receiver Noise temperature = ", from);
      ASSERT_NE(from, std::string::npos);
      expect_figure(held, lines, from, json, r + "noise_temperature_k", 1, 4,
                    "Receiver Noise temperature = ");
      expect_figure(held, lines, from, json, r + "noise_figure_db", 1, 3,
                    "Receiver Noise figure = ");
      ++from;
    }
    EXPECT_EQ(unheld_figures(json, held, &held_numbers), "");
  }
  EXPECT_EQ(schema_numbers_not_held("sky-noise", held_numbers), "");
}

TEST(SkyNoiseCommand, WorkedExamplesInJson) {
  // Y = 10^0.3 = 1.995262: Te = (290 - 19.95262) / 0.995262 = 271.33287 K,
  // NF 10 log10(1 + 271.33287 / 290) = 2.868225 dB. In English units 62.6 F
  // is (62.6 - 32) / 1.8 + 273 = 290 K; with 6 K of sky and 6 dB, Te =
  // (290 - 3.981072 x 6) / 2.981072 = 89.26775 K (worked with python3).
  auto json = read_json(run_kovris_with({"sky-noise", "--sky-temp", "10",
                                         "--ground-temp", "290",
                                         "--y-factor", "3", "--json"})
                            .out);
  EXPECT_NEAR(json_number(json, "results[0].noise_temperature_k"), 271.33287,
              1e-5);
  EXPECT_NEAR(json_number(json, "results[0].noise_figure_db"), 2.868225,
              1e-6);
  json = read_json(run_kovris_with({"sky-noise", "--sky-temp", "6",
                                    "--ground-temp", "62.6", "--inches",
                                    "--y-factor", "6", "--json"})
                       .out);
  EXPECT_NEAR(json_number(json, "input.ground_temp_k"), 290, 1e-4);
  EXPECT_NEAR(json_number(json, "results[0].noise_temperature_k"), 89.26775,
              1e-4);
}

TEST(SkyNoiseCommand, RefusesWhatTheEntryRefusesInItsWords) {
  struct Case {
    bool inches;
    std::vector<std::string> args;
    std::string answers;
    std::string named;  ///< the option (and item) the command names first
  };
  const Case cases[] = {
      {false, {"sky-noise", "--sky-temp", "-1", "--ground-temp", "290",
               "--y-factor", "3"},
       "-1\n10\n290\n-1", "--sky-temp: "},
      {false, {"sky-noise", "--sky-temp", "10", "--ground-temp", "-5",
               "--y-factor", "3"},
       "10\n-5\n290\n-1", "--ground-temp: "},
      {true, {"sky-noise", "--sky-temp", "10", "--ground-temp", "-500",
              "--y-factor", "3", "--inches"},
       "10\n-500\n62.6\n-1", "--ground-temp: "},
      // A Y factor whose power ratio rounds to 1, named as given.
      {false, {"sky-noise", "--sky-temp", "10", "--ground-temp", "290",
               "--y-factor", "1e-17"},
       "10\n290\n1e-17\n-1", "--y-factor 1e-17: "},
      // Y factors beyond 10 log10(290 / 10) = 14.624 dB, among good ones,
      // and ground colder than the sky: no receiver below 0 K. The Y factor
      // refused is named as given.
      {false, {"sky-noise", "--sky-temp", "10", "--ground-temp", "290",
               "--y-factor", "3", "--y-factor", "100"},
       "10\n290\n100\n-1", "--y-factor 100: "},
      {false, {"sky-noise", "--sky-temp", "10", "--ground-temp", "290",
               "--y-factor", "14.63", "--y-factor", "14.62"},
       "10\n290\n14.63\n-1", "--y-factor 14.63: "},
      {true, {"sky-noise", "--sky-temp", "300", "--ground-temp", "62.6",
              "--y-factor", "3", "--inches"},
       "300\n62.6\n3\n-1", "--y-factor 3: "},
      {false, {"sky-noise", "--sky-temp", "300", "--ground-temp", "10",
               "--y-factor", "30"},
       "300\n10\n30\n-1", "--y-factor 30: "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.answers);
    RunResult dialogue;
    run_entry('n', k.answers, k.inches, &dialogue);
    expect_refusal(k.args, k.named, first_error_line(dialogue));
  }
  expect_refusal({"sky-noise", "--sky-temp", "10", "--ground-temp", "290",
                  "--y-factor", "100"},
                 "--y-factor 100: ",
                 "A Y factor of 100 dB is more than sky at 10 K and ground at "
                 "290 K can give: the receiver's noise temperature would be "
                 "below 0 K. The Y factor is at most 10 log10(290 / 10) = "
                 "14.624 dB.");
  // Just below the bound: a receiver of 0.009496 K (by hand), a value.
  const RunResult below = run_kovris_with(
      {"sky-noise", "--sky-temp", "10", "--ground-temp", "290", "--y-factor",
       "14.62", "--json"});
  EXPECT_EQ(below.status, 0);
  const auto json = read_json(below.out);
  EXPECT_NEAR(json_number(json, "results[0].noise_temperature_k"), 0.0094962,
              1e-6);
  const RunResult r = run_kovris_with({"sky-noise", "--sky-temp", "10",
                                       "--ground-temp", "290", "--y-factor",
                                       "0"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "kovris sky-noise: --y-factor needs a Y factor greater than 0 dB, "
            "not '0'\n");
}

}  // namespace

// ------------------------------------------------------------ sun-noise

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
