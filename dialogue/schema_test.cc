// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The commands' JSON Schemas (share/schema): one for each command that
// writes JSON, every key of each under the one naming scheme, and the
// schema read by the validator that the command tests run on every JSON
// line refusing a line that adds, renames or drops a key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "dialogue/support/commands.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"

namespace {

const std::string kSchemas = std::string(KOVRIS_SOURCE) + "/share/schema";
const std::string kSupport = std::string(KOVRIS_SOURCE) + "/dialogue/support";

/// The commands that write JSON, each with its schema.
const std::vector<std::string> kJsonCommands = {
    "horn",  "horn-gain",   "feed-horn",  "cone",  "optimum-cone",
    "w2imu", "dish",        "offset-dish", "offset-fit", "lens",
    "range", "noise-gain",  "sky-noise", "sun-noise", "pattern",
    "simulate"};

// All paths go to one run of the checker, so the status and output cover the whole set together.
// Each path is quoted by itself, so one with a space stays a single argument.
ShellResult names_checked(const std::vector<std::string>& schemas) {
  std::string command = "python3 " + shell_quoted(kSupport + "/json_names.py");
  for (const std::string& s : schemas) command += " " + shell_quoted(s);
  return run_shell(command);
}

// Gives the validator's own status for `lines` read on its standard input. The text goes through a
// file rather than the command line, so its quotes and newlines need no shell escaping.
ShellResult validated(const std::string& schema, const std::string& lines) {
  const std::string dir = make_temp_dir();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the shell reads it. A named stream still open at the next line could leave the
  // validator with an empty or partial file.
  std::ofstream(dir + "/in.json", std::ios::binary) << lines;
  return run_shell("python3 " + shell_quoted(kSupport + "/json_schema.py") +
                   " " + shell_quoted(schema) + " < " +
                   shell_quoted(dir + "/in.json"));
}

// Changes the first occurrence only. When `from` is absent the text comes back unchanged and
// without an error, so a caller that relies on the edit has to check that it took place.
std::string replaced(std::string text, const std::string& from,
                     const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(CommandSchemas, EachJsonCommandHasItsSchemaAndNoOtherIsThere) {
  // A directory is listed in no set order; sets make the comparison independent of it.
  std::set<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(kSchemas))
    files.insert(e.path().filename().string());
  std::set<std::string> expected;
  for (const std::string& c : kJsonCommands) expected.insert(c + ".json");
  // Equality works both ways: a command without its schema fails, and so does a stray file in the
  // folder. A new JSON command therefore needs its schema and its entry in kJsonCommands together.
  EXPECT_EQ(files, expected);
  for (const std::string& c : kJsonCommands) {
    // Each schema names its own command: another's line is refused.
    EXPECT_NE(validated(kSchemas + "/" + c + ".json",
                        "{\"command\": \"" +
                            std::string(c == "horn" ? "cone" : "horn") +
                            "\"}\n")
                  .status,
              0)
        << c;
  }
}

TEST(CommandSchemas, EveryKeyFollowsTheNamingScheme) {
  std::vector<std::string> all;
  for (const auto& e : std::filesystem::directory_iterator(kSchemas))
    all.push_back(e.path().string());
  // Stops an empty or short folder from passing because there was little or nothing to check.
  ASSERT_GE(all.size(), kJsonCommands.size());
  const ShellResult r = names_checked(all);
  EXPECT_EQ(r.status, 0) << r.out;
  // The checker must also be silent: any line it prints fails the test, even with status 0.
  EXPECT_EQ(r.out, "");
}

/// One key in a schema of its own, and what the checker must say of it.
struct KeyCase {
  // Pasted as it stands between the braces of "properties", so it must be valid JSON members,
  // separated by commas when there are several.
  const char* properties;  ///< the "properties" object's members
  const char* complaint;   ///< a part of the checker's line ("" when none)
};

TEST(CommandSchemas, AKeyThatBreaksTheSchemeFails) {
  // The raw strings use the delimiter j because some descriptions contain a closing parenthesis
  // followed by a quote, which would end a plain raw string early. Line breaks inside them are
  // only white space to JSON.
  const KeyCase cases[] = {
      // The names the commands once had beside the scheme's.
      {R"j("h_wg_mm": {"type": "number", "description": "side, in mm"})j",
       "'wg'"},
      {R"j("flare_half_angle_degrees": {"type": "number",
          "description": "angle, in degrees"})j", "'degrees'"},
      {R"j("frequency_ghz": {"type": "number", "description": "in GHz"})j",
       "'frequency'"},
      {R"j("gain_db": {"type": "number",
          "description": "gain, in dBi (over isotropic)"})j", "_dbi, not _db"},
      {R"j("gain_dbi": {"type": "number", "description": "gain, in dB"})j",
       "over isotropic"},
      {R"j("h_aperture_mm": {"type": "number", "description": "in mm"})j",
       "'aperture'"},
      {R"j("aut_nf_db": {"type": "number", "description": "in dB"})j", "'nf'"},
      {R"j("h_plane_phase_centre_wavelengths": {"type": "number",
          "description": "in wavelengths"})j", "after the quantity"},
      // Case, separators, a missing or misplaced unit.
      {R"j("gainDbi": {"type": "number", "description": "dBi isotropic"})j",
       "lower case"},
      {R"j("axial-length_mm": {"type": "number", "description": "in mm"})j",
       "lower case"},
      {R"j("axial_length": {"type": "number", "description": "a length"})j",
       "without its unit"},
      {R"j("mm_axial_length": {"type": "number", "description": "in mm"})j",
       "without its unit"},
      {R"j("axial_length_mm": {"type": "string", "description": "in mm"})j",
       "holds no number"},
      {R"j("axial_length_mm": {"type": "number", "description": "a length"})j",
       "does not say its unit"},
      {R"j("axial_length_mm": {"type": "number"})j", "no description"},
      // Words and their figure.
      {R"j("gain_words": {"type": "string", "description": "words"})j",
       "no figure beside it"},
      {R"j("gain_dbi": {"type": ["number", "null"],
          "description": "gain, dBi over isotropic"})j", "gain_words"},
      {R"j("gain_dbi": {"type": ["number", "null"],
          "description": "gain, dBi over isotropic"},
          "gain_dbi_words": {"type": "string", "description": "words"})j",
       "gain_words"},
      // What the scheme takes.
      {R"j("axial_length_mm": {"type": "number", "description": "in mm"},
          "f_over_d": {"type": "number", "description": "a ratio"},
          "gain_dbi": {"type": ["number", "null"],
            "description": "in dBi (over isotropic)"},
          "gain_words": {"type": "string", "description": "the words"},
          "zoned_lens": {"type": "boolean", "description": "true when"})j",
       ""},
  };
  const std::string dir = make_temp_dir();
  int n = 0;
  for (const KeyCase& c : cases) {
    // Each case gets a file of its own, case0.json, case1.json and so on, and is checked alone, so
    // a complaint can come only from that case's keys.
    const std::string file = dir + "/case" + std::to_string(n++) + ".json";
    std::ofstream(file) << "{\"type\": \"object\", \"properties\": {"
                        << c.properties << "}}\n";
    const ShellResult r = names_checked({file});
    // Looks at the first character, since comparing the pointer with "" would compare addresses,
    // not text.
    if (*c.complaint == '\0') {
      EXPECT_EQ(r.status, 0) << c.properties << "\n" << r.out;
    } else {
      // Python also exits with 1 on an uncaught exception, so the status alone does not show that
      // the key was refused; the expected words are looked for as well.
      EXPECT_EQ(r.status, 1) << c.properties;
      EXPECT_NE(r.out.find(c.complaint), std::string::npos)
          << c.properties << "\n" << r.out;
    }
  }
}

TEST(CommandSchemas, ALineWithAKeyAddedRenamedOrDroppedIsRefused) {
  const RunResult r = run_kovris_with(
      {"horn-gain", "--freq", "10368", "--guide", "WR90", "--horn",
       "60,45,80", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string schema = kSchemas + "/horn-gain.json";
  // The unedited line must pass first; otherwise the refusals below would say nothing about the
  // edits.
  ASSERT_EQ(validated(schema, r.out).status, 0);
  // The colon and the space belong to the match, so text inserted after it lands just before the
  // figure.
  const std::string gain = "\"gain_dbi\": ";
  ASSERT_NE(r.out.find(gain), std::string::npos) << r.out;
  // Each edit keeps the line valid JSON where a value is replaced: "gain_dbi": 20.1 becomes
  // "gain_dbi": "20", "x": 20.1, the old figure moving under a spare key.
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"a key added", replaced(r.out, "{", "{\"extra_mm\": 1, ")},
      {"a key renamed", replaced(r.out, gain, "\"gain_db\": ")},
      {"a key dropped", replaced(r.out, "\"command\": \"horn-gain\", ", "")},
      {"another command's name",
       replaced(r.out, "\"horn-gain\"", "\"horn\"")},
      {"a figure as a string", replaced(r.out, gain, gain + "\"20\", \"x\": ")},
      {"a figure null without its words", replaced(r.out, gain, gain +
                                                   "null, \"y\": ")},
      {"an input key renamed", replaced(r.out, "\"freq_mhz\"", "\"freq\"")},
      {"a refusal with more than its words",
       "{\"error\": \"no\", \"command\": \"horn-gain\"}\n"},
      {"no JSON", "gain 20 dBi\n"},
  };
  for (const auto& c : cases) {
    // Catches an edit whose search text was not found, which would leave the valid line as it was.
    ASSERT_NE(c.line, r.out) << c.what;
    EXPECT_EQ(validated(schema, c.line).status, 1) << c.what << "\n" << c.line;
  }
  // The same schema takes a refusal too, as long as the error is the object's only key; the case
  // above with "command" beside it is refused.
  EXPECT_EQ(validated(schema, "{\"error\": \"no\"}\n").status, 0);
}

}  // namespace
