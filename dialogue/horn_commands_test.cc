// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The horn commands (horn, horn-gain, feed-horn) against their entries:
// for each design the built program runs both ways, as a command and as the
// dialogue answering the same values, and the two must agree byte for
// byte: the result lines, the messages, the template files. The --json
// object is read back by Python's json module and each figure, shown with
// the digits the dialogue uses, must be the figure the dialogue printed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/support/command_pairs.h"
#include "dialogue/support/commands.h"
#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/pipe.h"

namespace {

const char kChangeQuestion[] =
    "\nDo you want to change horn dimensions [Yes or No]?  ";

// The entries' result lines, as the segments that hold them.
const std::vector<Segment> kHornResults = {
    {"Enter desired gain of horn in dB: ", kChangeQuestion}};
std::vector<Segment> horn_gain_results(bool inches) {
  return {{std::string("\nEnter E-plane aperture of horn in ") +
               unit_text(inches) + ": ",
           kTemplateQuestion}};
}
const std::vector<Segment> kFeedResults = {
    {"\nEnter f/D to be illuminated: ", kChangeQuestion}};
const std::vector<Figure> kHornEvaluation = {
    {"simple_gain_dbi", 3, "Simple (uncorrected aperture) gain of horn is ",
     " dBi \n", false},
    {"gain_dbi", 3,
     "Improved gain (corrected for flare angle and length) of horn is ",
     " dBi \n", false},
    {"phase_centre_h_wavelengths", 3, "H-Plane phase center is ",
     " wavelengths inside horn mouth\n", false},
    {"phase_centre_e_wavelengths", 3, "E-Plane phase center is ",
     " wavelengths inside horn mouth\n", false},
};

std::vector<Figure> horn_figures() {
  std::vector<Figure> f = {
      {"axial_length_mm", 4, "   Axial length of horn is ", " ", true},
      {"mouth_h_mm", 4, "   H-plane aperture of horn is ", " ", true},
      {"mouth_e_mm", 4, "   E-plane aperture of horn is ", " ", true}};
  f.insert(f.end(), kHornEvaluation.begin(), kHornEvaluation.end());
  return f;
}

std::vector<Figure> feed_figures() {
  // G3RPE's lines show the console's digits at the entry's start: 6.
  std::vector<Figure> f = {
      {"mouth_h_mm", 6, "\n   H aperture = ", " ", true},
      {"mouth_e_mm", 6, "\n   E aperture = ", " ", true},
      {"axial_length_mm", 6, "\n   Axial length = ", " ", true}};
  f.insert(f.end(), kHornEvaluation.begin(), kHornEvaluation.end());
  return f;
}

/// `figures` without the figure `key`: one the JSON gives as null, with
/// its words.
std::vector<Figure> without(std::vector<Figure> figures, const char* key) {
  std::vector<Figure> kept;
  for (const Figure& f : figures)
    if (std::string(f.key) != key) kept.push_back(f);
  EXPECT_EQ(kept.size() + 1, figures.size()) << key;
  return kept;
}

const char kEPlane[] = "phase_centre_e_wavelengths";
const char kHPlane[] = "phase_centre_h_wavelengths";

std::vector<Design> designs() {
  return {
      // ---- kovris horn: entry H. 10000 MHz on WR-90 at 20 dB is the
      // worked example (156, 140 and 104 mm; 20.8 and 20 dBi).
      {"horn 20 dB",
       {"horn", "--freq", "10000", "--guide", "WR90", "--gain", "20"},
       session('h', "10000 22.86 10.16 20 n n", false),
       kHornResults, horn_figures(), {}, {}},
      {"horn 15.9 dB designs 15",
       {"horn", "--freq=10368", "--guide=WR-90", "--gain=15.9"},
       session('h', "10368 22.86 10.16 15.9 n n", false),
       kHornResults, horn_figures(), {}, {}},
      {"horn 10 dB",
       {"horn", "--freq", "10000", "--guide", "22.86,10.16", "--gain", "10"},
       session('h', "10000 22.86 10.16 10 n n", false),
       kHornResults, without(horn_figures(), kEPlane),
       {{kEPlane, "phase_centre_e_words"}}, {}},
      {"horn 25 dB in inches",
       {"horn", "--freq", "10000", "--guide", "0.9,0.4", "--gain", "25",
        "--inches"},
       session('h', "10000 0.9 0.4 25 n n", true),
       kHornResults, horn_figures(), {}, {}},
      // ---- kovris horn-gain: entry E, the apertures first, as the
      // pattern command takes them; the dialogue asks the length first.
      {"horn-gain of the 20 dB horn",
       {"horn-gain", "--freq", "10000", "--guide", "WR90", "--horn",
        "140,104,156"},
       session('e', "10000 22.86 10.16 156 140 104 n", false),
       horn_gain_results(false), kHornEvaluation, {}, {}},
      {"horn-gain with the phase-error messages",
       {"horn-gain", "--freq", "10000", "--guide", "22.86,10.16", "--horn",
        "200,150,5"},
       session('e', "10000 22.86 10.16 5 200 150 n", false),
       horn_gain_results(false), without(kHornEvaluation, kHPlane),
       {{kHPlane, "phase_centre_h_words"}}, {}},
      {"horn-gain in inches",
       {"horn-gain", "--inches", "--freq", "12000", "--guide", "0.75,0.375",
        "--horn", "4.5,3.5,6"},
       session('e', "12000 0.75 0.375 6 4.5 3.5 n", true),
       horn_gain_results(true), kHornEvaluation, {}, {}},
      // ---- kovris feed-horn: entry F.
      {"feed-horn for f/D 0.8",
       {"feed-horn", "--freq", "10000", "--guide", "WR90", "--fd", "0.8"},
       session('f', "10000 22.86 10.16 0.8 n n", false),
       kFeedResults, without(feed_figures(), kHPlane),
       {{kHPlane, "phase_centre_h_words"}}, {}},
      // The one of these whose H-plane flare, 34.3 mm wide and 13.1 mm
      // long, the phase-centre rule places.
      {"feed-horn for f/D 0.6",
       {"feed-horn", "--freq", "10000", "--guide", "WR90", "--fd", "0.6"},
       session('f', "10000 22.86 10.16 0.6 n n", false),
       kFeedResults, feed_figures(), {}, {}},
      {"feed-horn for f/D 1.2 in inches",
       {"feed-horn", "--freq", "5760", "--guide", "1.372,0.622", "--fd", "1.2",
        "--inches"},
       session('f', "5760 1.372 0.622 1.2 n n", true),
       kFeedResults, without(feed_figures(), kHPlane),
       {{kHPlane, "phase_centre_h_words"}}, {}},
  };
}

TEST(Commands, TextAsTheDialoguesResultLinesAndItsMessages) {
  for (const Design& d : designs()) expect_text_as_the_dialogues(d);
}

TEST(Commands, JsonFiguresAreTheDialoguesAtItsDigits) {
  expect_json_figures_of_every_design(designs());
}

TEST(Commands, JsonLengthsAreMillimetresWhateverTheUnit) {
  // 0.9 by 0.4 inches (the unit switch's single-precision 25.4) and the
  // same horn in mm give one design; every length key ends in _mm.
  const RunResult r =
      run_kovris_with({"horn", "--freq", "10000", "--guide", "0.9,0.4",
                       "--gain", "20", "--inches", "--json"});
  EXPECT_TRUE(is_one_line(r.out)) << r.out;
  const auto in_inches = read_json(r.out);
  ASSERT_EQ(in_inches.count(""), 0u) << r.out;
  EXPECT_DOUBLE_EQ(std::strtod(in_inches.at("input.guide_h_mm").c_str(), nullptr),
                   0.9 * kInch);
  EXPECT_DOUBLE_EQ(std::strtod(in_inches.at("input.guide_e_mm").c_str(), nullptr),
                   0.4 * kInch);
  // The axial length of the 20 dB horn is 5.2 wavelengths (the table's
  // single-precision 5.2) of 299792456 m/s over 10 GHz: 155.89 mm.
  EXPECT_NEAR(std::strtod(in_inches.at("axial_length_mm").c_str(), nullptr),
              static_cast<double>(5.2f) * 29.9792456, 1e-9);
}

// ------------------------------------------------------------- templates

std::vector<TemplateDesign> template_designs() {
  return {
      {"horn one page, PostScript",
       {"horn", "--freq", "10000", "--guide", "WR90", "--gain", "20"},
       'h', "10000 22.86 10.16 20 n", "", false, {"t.ps"}},
      {"horn two pages off the sheet, with its tiled sheets",
       {"horn", "--freq", "10000", "--guide", "WR90", "--gain", "25"},
       'h', "10000 22.86 10.16 25 n", "", false, {"t.ps", "t-sheets.ps"}},
      {"horn-gain as PDF",
       {"horn-gain", "--freq", "10000", "--guide", "WR90", "--horn",
        "140,104,156"},
       'e', "10000 22.86 10.16 156 140 104", "", false, {"t.pdf"}},
      {"feed-horn as SVG, inches",
       {"feed-horn", "--freq", "10000", "--guide", "0.9,0.4", "--fd", "0.8",
        "--inches"},
       'f', "10000 0.9 0.4 0.8 n", "", true, {"t.svg"}},
  };
}

TEST(Commands, TemplatesAreTheDialoguesByteForByte) {
  expect_templates_as_the_dialogues(template_designs());
}

// ------------------------------------------------------------- refusals

std::vector<Refusal> refusals() {
  const std::string wr90 = "--guide=WR90";
  return {
      {{"horn", "--freq", "0", wr90, "--gain", "20"},
       "--freq: ",
       "The answer 0 is not accepted here: enter a number from 0.001 to "
       "10000000.",
       session('h', "0 10000 22.86 10.16 20 n n", false)},
      {{"horn", "--freq", "1e999", wr90, "--gain", "20"},
       "--freq: ",
       "The number 1e999 is too large to use: enter a number from 0.001 to "
       "10000000.",
       session('h', "1e999 10000 22.86 10.16 20 n n", false)},
      {{"horn", "--freq", "10000", "--guide", "10,5", "--gain", "20"},
       "--guide: the H-plane side 10 is not accepted here: ",
       "ERROR - frequency out of waveguide range",
       session('h', "10000 10 5 22.86 10.16 20 n n", false)},
      {{"horn", "--freq", "10000", "--guide", "22.86,0", "--gain", "20"},
       "--guide: the E-plane side ",
       "The answer 0 is not accepted here: enter a number from 0.001 to "
       "1000000.",
       session('h', "10000 22.86 0 10.16 20 n n", false)},
      {{"horn", "--freq", "10000", wr90, "--gain", "9.99"},
       "--gain: ",
       "Gain must be between 10 and 25 dB",
       session('h', "10000 22.86 10.16 9.99 20 n n", false)},
      {{"horn", "--freq", "10000", wr90, "--gain", "25.5"},
       "--gain: ",
       "Gain must be between 10 and 25 dB",
       session('h', "10000 22.86 10.16 25.5 20 n n", false)},
      {{"horn-gain", "--freq", "10000", wr90, "--horn", "140,104,0"},
       "--horn: the axial length ",
       "The answer 0 is not accepted here: enter a number from 0.001 to "
       "1000000.",
       session('e', "10000 22.86 10.16 0 156 140 104 n", false)},
      {{"horn-gain", "--freq", "10000", wr90, "--horn", "20,10,50"},
       "--horn: the H-plane aperture 20 is not accepted here: ",
       "*** ERROR - waveguide H dimension larger than horn aperture *** "
       "Probably can't use a rectangular feedhorn for this f/D and waveguide.",
       session('e', "10000 22.86 10.16 50 20 10", false)},
      // The worked example: f/D 0.4 gives a 17.1 mm aperture.
      {{"feed-horn", "--freq", "10000", wr90, "--fd", "0.4"},
       "--fd: ",
       "*** ERROR - waveguide H dimension larger than horn aperture *** "
       "Probably can't use a rectangular feedhorn for this f/D and waveguide.",
       session('f', "10000 22.86 10.16 0.4", false)},
      {{"feed-horn", "--freq", "10000", wr90, "--fd", "0"},
       "--fd: ",
       "The answer 0 is not accepted here: enter a number greater than 0 and "
       "at most 100.",
       session('f', "10000 22.86 10.16 0 0.8 n n", false)},
  };
}

TEST(Commands, RefusalsInTheDialoguesWordsWithStatus2) {
  expect_refusals_as_the_dialogues(refusals());
}

TEST(Commands, UsageErrorsAreOneLineWithStatus2) {
  struct Case {
    std::vector<std::string> args;
    const char* line;
  };
  const Case cases[] = {
      {{"horn", "--guide", "WR90", "--gain", "20"},
       "kovris horn: --freq is needed\n"},
      {{"horn", "--freq", "10000", "--guide", "WR90", "--gain", "0x14"},
       "kovris horn: --gain needs a number, not '0x14'\n"},
      {{"horn", "--freq", "nan", "--guide", "WR90", "--gain", "20"},
       "kovris horn: --freq needs a number, not 'nan'\n"},
      {{"horn", "--freq", "10000", "--guide", "WR900", "--gain", "20"},
       "kovris horn: unknown waveguide 'WR900'\n"},
      {{"horn", "--freq", "10000", "--frequency", "1"},
       "kovris horn: unknown option '--frequency'\n"},
      {{"horn", "--freq", "10000", "--freq", "10368"},
       "kovris horn: --freq is given twice; give it once\n"},
      {{"horn-gain", "--freq", "10000", "--guide", "WR90", "--horn", "1,2"},
       "kovris horn-gain: --horn needs H_APERTURE,E_APERTURE,AXIAL_LENGTH, "
       "not '1,2'\n"},
      {{"feed-horn", "--freq", "10000", "--guide", "WR90", "--fd", "0.8",
        "--description", "x"},
       "kovris feed-horn: --description goes with --template\n"},
      {{"dish2"}, "kovris: unknown command 'dish2' (kovris --help lists the "
                  "commands)\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = run_kovris_with(c.args);
    EXPECT_EQ(r.status, 2) << c.line;
    EXPECT_EQ(r.err, c.line);
    EXPECT_EQ(r.out, "") << c.line;
  }
}

TEST(Commands, HelpListsEveryOption) {
  struct Case {
    const char* command;
    std::vector<const char*> options;
  };
  const std::vector<const char*> common = {"--template", "--description",
                                           "--inches", "--json", "--help"};
  const Case cases[] = {
      {"horn", {"--freq", "--guide", "--gain", "WR90"}},
      {"horn-gain", {"--freq", "--guide", "--horn"}},
      {"feed-horn", {"--freq", "--guide", "--fd"}},
  };
  const RunResult top = run_kovris_with({"--help"});
  for (const Case& c : cases) {
    // --help wins over anything else on the line.
    const RunResult r = run_kovris_with({c.command, "--bogus", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind(std::string("Usage: kovris ") + c.command + " ", 0),
              0u)
        << r.out;
    std::vector<const char*> all = c.options;
    all.insert(all.end(), common.begin(), common.end());
    for (const char* o : all)
      EXPECT_NE(r.out.find(o), std::string::npos) << c.command << " " << o;
    for (const std::string& line : split_lines(r.out))
      EXPECT_LE(line.size(), 79u) << line;
    // The program's own help lists the command.
    EXPECT_NE(top.out.find(std::string("\n  ") + c.command + " "),
              std::string::npos)
        << c.command;
  }
}

TEST(Commands, TheIssuesExampleGivesJsonAndTheTemplate) {
  const std::string dir = make_temp_dir();
  const RunResult r = run_kovris_with(
      {"horn", "--freq", "10368", "--guide", "WR90", "--gain", "20",
       "--template", "horn.pdf", "--json"},
      "", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(is_one_line(r.out)) << r.out;
  const auto json = read_json(r.out);
  ASSERT_EQ(json.count(""), 0u) << r.out;
  EXPECT_EQ(json_text(json, "input.template"), "horn.pdf");
  EXPECT_EQ(json_text(json, "input.description"), "");
  // A PDF that poppler reads.
  int status = 0;
  const std::string info =
      pipe_output("pdfinfo " + shell_quoted(dir + "/horn.pdf"), status);
  EXPECT_EQ(status, 0) << info;
  // The pattern of the 20 dB horn is over 260 mm tall (its mouth edges
  // run from y = 167 to y = -147 mm at 10 GHz): one plate a page.
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
}

/// The words of a plane the phase-centre rule cannot place, after "The E"
/// or "The H", as a command gives them: one line.
std::string out_of_range_words() {
  return "-plane flare is outside the range of this phase-centre rule, which "
         "cannot place its phase centre; kovris pattern gives it from the "
         "aperture field.";
}

TEST(Commands, APhaseCentreTheRuleCannotPlaceHasWordsAndNoFigure) {
  const std::string out_of_range = out_of_range_words();
  // The 10 dB horn at 10368 MHz, 2.3 mm long: its E-plane flare is beyond
  // the rule. The figure is null with its words; the warning is one string.
  const RunResult j = run_kovris_with(
      {"horn", "--freq", "10368", "--guide", "WR90", "--gain", "10", "--json"});
  ASSERT_EQ(j.status, 0) << j.err;
  EXPECT_TRUE(is_one_line(j.out)) << j.out;
  const auto json = read_json(j.out);
  ASSERT_EQ(json.count(""), 0u) << j.out;
  EXPECT_EQ(json.at("phase_centre_e_wavelengths"), "null");
  EXPECT_EQ(json_text(json, "phase_centre_e_words"),
            "not defined for these dimensions");
  EXPECT_NE(json.at("phase_centre_h_wavelengths"), "null");
  EXPECT_EQ(json.count("phase_centre_h_words"), 0u);
  EXPECT_EQ(json_text(json, "warnings[0]"), "The E" + out_of_range);
  EXPECT_EQ(json.count("warnings[1]"), 0u);
  EXPECT_EQ(j.err, "kovris horn: The E" + out_of_range + "\n");

  // A 300 by 250 mm horn only 100 mm long: neither plane is placed, in the
  // result lines, on the error stream (one line each) and in the
  // template's comment lines.
  const std::string dir = make_temp_dir();
  const RunResult t = run_kovris_with(
      {"horn-gain", "--freq", "10000", "--guide", "WR90", "--horn",
       "300,250,100", "--template", "t.ps"},
      "", dir);
  ASSERT_EQ(t.status, 0) << t.err;
  EXPECT_NE(t.out.find("H-Plane phase center is not defined for these "
                       "dimensions\n"
                       "E-Plane phase center is not defined for these "
                       "dimensions\n"),
            std::string::npos)
      << t.out;
  EXPECT_EQ(t.out.find("wavelengths inside horn mouth"), std::string::npos);
  // (The paper's warning follows: the template runs off the sheet.)
  const std::string said =
      "kovris horn-gain: ERROR: excessive phase error in Le\n"
      "kovris horn-gain: ERROR: excessive phase error in Lh\n"
      "kovris horn-gain: The E" + out_of_range + "\n" +
      "kovris horn-gain: The H" + out_of_range + "\n";
  EXPECT_EQ(t.err.substr(0, said.size()), said);
  const std::string ps = read_file(dir + "/t.ps");
  EXPECT_NE(ps.find("%   H-Plane phase center is not defined for these "
                    "dimensions\n"
                    "%   E-Plane phase center is not defined for these "
                    "dimensions\n"),
            std::string::npos);
  EXPECT_EQ(ps.find("wavelengths inside horn mouth"), std::string::npos);
}

TEST(Commands, TheLensSaysWhatAnUnplacedPhaseCentreLeavesUnjudged) {
  // The lens-mm fixture's horn: 70 by 60 mm, 100 mm long, whose H-plane
  // flare is beyond the rule.
  const std::vector<std::string> args = {
      "lens", "--freq", "10000", "--diameter", "300", "--spacing", "20",
      "--guide", "WR90", "--horn", "70,60,100"};
  const RunResult t = run_kovris_with(args);
  ASSERT_EQ(t.status, 0) << t.err;
  EXPECT_NE(t.out.find("H-Plane phase center cannot be computed for this "
                       "horn\n\n"
                       "     Phase correction cannot be judged without both "
                       "phase centers\n\n"),
            std::string::npos)
      << t.out;
  EXPECT_EQ(t.err, "kovris lens: The H" + out_of_range_words() + "\n");
  const RunResult j = run_kovris_with(with(args, {"--json"}));
  EXPECT_TRUE(is_one_line(j.out)) << j.out;
  const auto json = read_json(j.out);
  EXPECT_EQ(json.at("phase_centre_h_wavelengths"), "null");
  EXPECT_EQ(json_text(json, "phase_centre_h_words"),
            "cannot be computed for this horn");
  EXPECT_EQ(json.at("phase_compensation"), "false");
  EXPECT_EQ(json_text(json, "warnings[0]"), "The H" + out_of_range_words());
  EXPECT_EQ(json_text(json, "warnings[1]"),
            "Phase correction cannot be judged without both phase centers");
  EXPECT_EQ(json.count("warnings[2]"), 0u);
}

}  // namespace

namespace {

/// The first fenced block of `kind` ("sh", "text", "json") after `heading`
/// in the README.
std::string readme_block(const std::string& heading, const std::string& kind,
                         int skip = 0) {
  const std::string readme = read_file(std::string(KOVRIS_SOURCE) + "/README.md");
  std::size_t at = readme.find(heading);
  if (at == std::string::npos) return "<no " + heading + ">";
  for (int i = 0; i <= skip; ++i) {
    at = readme.find("```" + kind + "\n", at);
    if (at == std::string::npos) return "<no block>";
    at += kind.size() + 4;
    if (i < skip) at = readme.find("```\n", at) + 4;
  }
  return readme.substr(at, readme.find("```\n", at) - at);
}

TEST(Commands, TheReadmesExamplesAreWhatTheProgramPrints) {
  const std::string dir = make_temp_dir();
  std::string bin = KOVRIS_BINARY;
  bin = bin.substr(0, bin.rfind('/'));
  auto run = [&](const std::string& script, int& status) {
    return pipe_output("cd " + shell_quoted(dir) + " && PATH=" +
                           shell_quoted(bin) + ":\"$PATH\" sh -c " +
                           shell_quoted(script) + " 2>/dev/null",
                       status);
  };
  const std::string heading = "## Commands: one calculation per command";
  int status = -1;
  // The text and the JSON of the 10368 MHz horn.
  EXPECT_EQ(run(readme_block(heading, "sh"), status),
            readme_block(heading, "text"));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(run(readme_block(heading, "sh", 1), status),
            readme_block(heading, "json"));
  EXPECT_EQ(status, 0);
  // The batch of four bands, its templates, and the CSV made from its JSON.
  run(readme_block("### A batch of horns for four bands", "sh"), status);
  EXPECT_EQ(status, 0);
  for (const char* f : {"horn-5760.pdf", "horn-5760-sheets.pdf",
                        "horn-10368.pdf", "horn-24048.pdf", "horn-47088.pdf"})
    EXPECT_TRUE(file_exists(dir + "/" + f)) << f;
  EXPECT_EQ(split_lines(read_file(dir + "/horns.jsonl")).size(), 4u);
  run(readme_block("### A spreadsheet-ready CSV from the JSON", "sh"), status);
  EXPECT_EQ(status, 0);
  // Python's csv module ends each row with CR LF, as CSV files do.
  std::string csv = read_file(dir + "/horns.csv");
  EXPECT_EQ(count_of(csv, "\r\n"), 5);
  std::string unix_lines;
  for (char ch : csv)
    if (ch != '\r') unix_lines += ch;
  EXPECT_EQ(unix_lines,
            readme_block("### A spreadsheet-ready CSV from the JSON", "text"));
}

}  // namespace
