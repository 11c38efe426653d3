// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/support/command_pairs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"

// Puts the same design to kovris as a scripted dialogue and as a command line, and expects the two
// to agree in text, JSON figures, refusals and template files. The dialogue is the reference: its
// result lines are cut out by markers and its error stream is reworded as a command's messages
// before the comparison. For JSON, the paths a design accounts for go into a set, so that a number
// without a check is reported. Over a table of designs these sets are merged by command and
// compared with the schema at the end.
const char kTemplateQuestion[] =
    "\nDo you want to make a PostScript template [Yes or No]?  ";

// Nothing is put between `key` and `answers`, so `answers` brings its own separator: key 'a' with
// answers "\n5" and inches gives "\nuy\nc\na\n5\nc\nq\n".
std::string session(char key, const std::string& answers, bool inches) {
  std::string s = "\n";
  if (inches) s += "uy\nc\n";
  return s + key + answers + "\nc\nq\n";
}

std::vector<std::string> with(std::vector<std::string> args,
                              const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

bool inches_in(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--inches") return true;
  return false;
}

namespace {

/// The dialogue of `d` run in a folder of its own, and the result lines of
/// its entry (after entry U's with inches).
struct Asked {
  RunResult run;
  std::string lines;
};

Asked asked_by_dialogue(const Design& d) {
  Asked a;
  a.run = run_kovris(d.dialogue, make_temp_dir());
  // No `missing` is passed: a marker not found stays in the text as "<no '...'>", which makes the
  // later comparison fail.
  a.lines = result_lines(entry_output(a.run.out, inches_in(d.args) ? 1 : 0),
                         d.results);
  return a;
}

/// The figure `f` of the JSON `json` as the dialogue prints it.
std::string shown(const std::map<std::string, std::string>& json,
                  const Figure& f, bool inches) {
  // An absent key becomes a text the dialogue does not print, so the caller's search fails and its
  // message names the key.
  if (json.count(f.key) == 0) return std::string("<no ") + f.key + ">";
  double v = json_number(json, f.key);
  // The JSON keeps lengths in millimetres whatever the unit: 50.8 is divided by 25.4 and printed
  // as about 2.
  if (f.length && inches) v /= kInch;
  return f.before + g(v, f.digits) + f.after;
}

}  // namespace

void expect_text_as_the_dialogues(const Design& d) {
  const Asked dialogue = asked_by_dialogue(d);
  ASSERT_EQ(dialogue.run.status, 0) << d.name << dialogue.run.err;
  const RunResult command = run_kovris_with(d.args, "", make_temp_dir());
  EXPECT_EQ(command.status, 0) << d.name << ": " << command.err;
  EXPECT_EQ(command.out, dialogue.lines) << d.name;
  EXPECT_EQ(command.err, as_command_messages(dialogue.run.err, d.args[0]))
      << d.name;
  // Two empty texts would pass the comparison above, so a design whose segments cut out nothing
  // has to fail here.
  EXPECT_FALSE(command.out.empty()) << d.name;
}

void expect_json_figures_as_the_dialogues(const Design& d,
                                          std::set<std::string>& held_numbers) {
  const Asked dialogue = asked_by_dialogue(d);
  const std::string& printed = dialogue.lines;
  const RunResult command =
      run_kovris_with(with(d.args, {"--json"}), "", make_temp_dir());
  ASSERT_EQ(command.status, 0) << d.name << ": " << command.err;
  EXPECT_TRUE(is_one_line(command.out)) << d.name << ": " << command.out;
  const auto json = read_json(command.out);
  // The key "" marks a text that read_json could not read as an object. Stopping here keeps the
  // json.at below from throwing on such a map.
  ASSERT_EQ(json.count(""), 0u) << d.name << ": " << command.out;
  EXPECT_EQ(json_text(json, "command"), d.args[0]);
  const bool inches = inches_in(d.args);
  EXPECT_EQ(json.at("input.inches"), inches ? "true" : "false") << d.name;
  std::set<std::string> held;
  for (const Figure& f : d.figures) {
    // The text is looked for anywhere in the result lines, so `before` and `after` must pin it
    // down: a bare "1" would also be found in "10".
    const std::string text = shown(json, f, inches);
    EXPECT_NE(printed.find(text), std::string::npos)
        << d.name << ": " << text << " not in\n" << printed;
    held.insert(f.key);
  }
  for (const auto& [key, words] : d.words) {
    EXPECT_EQ(json.count(key), 1u) << d.name << " " << key;
    if (json.count(key)) {
      EXPECT_EQ(json.at(key), "null") << d.name;
    }
    // The null figure's sentence stands under a key of its own, and it must be there before the
    // dialogue is searched for it.
    ASSERT_EQ(json.count(words), 1u) << d.name << " " << words;
    EXPECT_NE(printed.find(json_text(json, words)), std::string::npos)
        << d.name << ": " << json.at(words);
    held.insert(key);
  }
  for (const Given& f : d.given) {
    // A given length is converted the other way, 2 inches to about 50.8 mm. The tolerance is
    // relative, so a value of 0 must match exactly and a negative one could not pass.
    const double mm = f.length && inches ? f.value * kInch : f.value;
    EXPECT_NEAR(json_number(json, f.key), mm, 1e-7 * mm)
        << d.name << " " << f.key;
    held.insert(f.key);
  }
  EXPECT_EQ(unheld_figures(json, held, &held_numbers), "") << d.name;
  // The warnings: the messages of the dialogue's error stream, then
  // those it prints among its results.
  std::vector<std::string> expected;
  // The prefix is cut off by its length, 13 characters for a command "horn", so every non-empty
  // line must begin with it.
  const std::string prefix = "kovris " + d.args[0] + ": ";
  for (const std::string& line :
       split_lines(as_command_messages(dialogue.run.err, d.args[0])))
    if (!line.empty()) expected.push_back(line.substr(prefix.size()));
  expected.insert(expected.end(), d.warnings.begin(), d.warnings.end());
  std::vector<std::string> warnings;
  // Counts up to the first index that is absent. An empty array is flattened to "warnings" itself,
  // without an index, and so gives an empty list.
  for (std::size_t i = 0; json.count("warnings[" + std::to_string(i) + "]");
       ++i)
    warnings.push_back(json_text(json, "warnings[" + std::to_string(i) + "]"));
  EXPECT_EQ(warnings, expected) << d.name;
}

void expect_json_figures_of_every_design(const std::vector<Design>& designs) {
  std::map<std::string, std::set<std::string>> held;
  // Designs of one command share a set, so a figure that is null in one may be held as a number by
  // another. The schema can therefore be compared only after the whole table has run.
  for (const Design& d : designs)
    expect_json_figures_as_the_dialogues(d, held[d.args[0]]);
  for (const auto& [command, numbers] : held)
    EXPECT_EQ(schema_numbers_not_held(command, numbers), "") << command;
}

namespace {

/// `text` with every run of blanks and line ends made one blank.
std::string squeezed(const std::string& text) {
  // Lets a sentence that the dialogue breaks over lines match the command's single line: "a\n  b"
  // becomes "a b". The words looked for are not squeezed, so they must have single blanks.
  std::string s;
  std::istringstream in(text);
  for (std::string w; in >> w;) s += (s.empty() ? "" : " ") + w;
  return s;
}

}  // namespace

void expect_refusals_as_the_dialogues(const std::vector<Refusal>& refusals) {
  for (const Refusal& c : refusals) {
    const std::string dir = make_temp_dir();
    const RunResult r = run_kovris_with(c.args, "", dir);
    const std::string line = named_refusal(c.named, c.words);
    EXPECT_EQ(r.status, 2) << c.words;
    EXPECT_EQ(r.err, "kovris " + c.args[0] + ": " + line + "\n");
    EXPECT_EQ(r.out, "") << c.words;
    // The same words, in the same order, are the dialogue's own.
    const RunResult d = run_kovris(c.dialogue, dir);
    EXPECT_EQ(d.status, 0) << c.words;
    EXPECT_NE(squeezed(d.out + "\n" + d.err).find(c.words), std::string::npos)
        << c.words << "\n" << d.out << d.err;
    // With --json the refusal is also the object {"error": words}.
    const RunResult j = run_kovris_with(with(c.args, {"--json"}), "", dir);
    EXPECT_EQ(j.status, 2);
    EXPECT_TRUE(is_one_line(j.out)) << j.out;
    const auto json = read_json(j.out);
    // An empty map has no first element, so the size is settled before begin() is read.
    ASSERT_EQ(json.size(), 1u) << j.out;
    EXPECT_EQ(json.begin()->first, "error");
    EXPECT_EQ(json_text(json, "error"), line);
  }
}

void expect_templates_as_the_dialogues(const std::vector<TemplateDesign>& designs) {
  // Parentheses and the backslash have a meaning of their own in PostScript strings, so both ways
  // must treat them alike for the files to match.
  const std::string description = "Test horn (5) \\ for 10 GHz";
  for (const TemplateDesign& d : designs) {
    // Both ways write the same file names. In one folder the second run would replace the first's
    // files, and each would be compared with itself.
    const std::string by_dialogue = make_temp_dir();
    const std::string by_command = make_temp_dir();
    const RunResult dialogue = run_kovris(
        session(d.key,
                d.answers_before + " y\n" + description + "\n" + d.files[0] +
                    d.answers_after,
                d.inches),
        by_dialogue);
    ASSERT_EQ(dialogue.status, 0) << d.name << dialogue.err;
    const RunResult command = run_kovris_with(
        with(d.args, {"--template", d.files[0], "--description", description}),
        "", by_command);
    EXPECT_EQ(command.status, 0) << d.name << command.err;
    for (const std::string& f : d.files) {
      const std::string made = read_file(by_command + "/" + f);
      EXPECT_FALSE(made.empty()) << d.name << " " << f;
      EXPECT_EQ(made, read_file(by_dialogue + "/" + f)) << d.name << " " << f;
    }
    // The off-sheet warning (with the sheets' file) as the dialogue says it.
    EXPECT_EQ(command.err, as_command_messages(dialogue.err, d.args[0]))
        << d.name;
    // Without --description the line is empty, as for an empty answer.
    const std::string bare = make_temp_dir();
    run_kovris_with(with(d.args, {"--template", d.files[0]}), "", bare);
    if (d.files[0] == "t.ps") {
      EXPECT_EQ(description_line(read_file(bare + "/t.ps")), "%%") << d.name;
    }
  }
}
