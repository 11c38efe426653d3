// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/support/commands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/pipe.h"

// Turns what kovris prints into values a test can compare. An entry's result lines are cut from
// its dialogue by markers, and a command's JSON is flattened by a Python script into a map from
// path to JSON text, which the number, string and figure helpers then look up. The key "" in that
// map means the text was not read as an object with members. The paths of numbers a test has held
// are gathered without array indices, in the form compared with the command's schema. Several
// failures come back as text, so that the caller's comparison shows them.
const char* unit_text(bool inches) { return inches ? " inches " : " mm.  "; }

// Each prompt ends one segment and begins the next, so n prompts give n + 1 segments: "A" and "B"
// give ("", "A"), ("A", "B") and ("B", ""). Without prompts the one segment is the whole entry.
std::vector<Segment> without_prompts(const std::vector<std::string>& prompts) {
  std::vector<Segment> segments;
  std::string from;
  for (const std::string& p : prompts) {
    segments.push_back({from, p});
    from = p;
  }
  segments.push_back({from, ""});
  return segments;
}

namespace {

/// `text` without the line ends it begins with.
std::string without_leading_line_ends(const std::string& text) {
  // Line ends alone are dropped; blanks that indent the first result line stay, as the command's
  // output is compared exactly.
  const std::size_t first = text.find_first_not_of('\n');
  return first == std::string::npos ? "" : text.substr(first);
}

}  // namespace

std::string result_lines(const std::string& entry,
                         const std::vector<Segment>& segments,
                         std::string* missing) {
  std::string text;
  // Ends the search at the first marker not found, keeping the text joined so far. The marker is
  // appended to `missing`, which is not cleared first.
  const auto lacking = [&](const std::string& marker) {
    if (missing) *missing += "[" + marker + "]";
    return without_leading_line_ends(text) + "<no '" + marker + "'>";
  };
  std::size_t at = 0;
  for (const Segment& s : segments) {
    std::size_t start = at;
    if (!s.from.empty()) {
      const std::size_t from = entry.find(s.from, at);
      if (from == std::string::npos) return lacking(s.from);
      start = from + s.from.size();
    }
    const std::size_t end =
        s.to.empty() ? entry.size() : entry.find(s.to, start);
    if (end == std::string::npos) return lacking(s.to);
    text += entry.substr(start, end - start);
    // The position stays before `to`, not after it, so the next segment can use the same marker as
    // its `from`. With prompts "A? " and "B? ", the entry "A? 1\nB? 2\n" gives "1\n2\n".
    at = end;
  }
  return without_leading_line_ends(text);
}

namespace {

// Prints "path=value" for every value of the object on standard input,
// with json.dumps, and "!" and the reason when json refuses it (NaN and
// Infinity, and a key given twice in one object, refused too).
constexpr const char kFlatten[] =
    "import json, sys\n"
    "def walk(path, v):\n"
    "    if isinstance(v, (dict, list)) and not v:\n"
    "        print(path + '=' + json.dumps(v))\n"
    "    elif isinstance(v, dict):\n"
    "        for k, x in v.items():\n"
    "            walk(path + '.' + k if path else k, x)\n"
    "    elif isinstance(v, list):\n"
    "        for i, x in enumerate(v):\n"
    "            walk('%s[%d]' % (path, i), x)\n"
    "    else:\n"
    "        print(path + '=' + json.dumps(v))\n"
    "def refuse(constant):\n"
    "    raise ValueError('not JSON: ' + constant)\n"
    "def members(pairs):\n"
    "    keys = [k for k, _ in pairs]\n"
    "    if len(set(keys)) != len(keys):\n"
    "        raise ValueError('a key given twice: ' + repr(keys))\n"
    "    return dict(pairs)\n"
    "try:\n"
    "    walk('', json.loads(sys.stdin.buffer.read().decode('utf-8'),\n"
    "         parse_constant=refuse,\n"
    "         object_pairs_hook=members))\n"
    "except ValueError as e:\n"
    "    print('!' + str(e))\n";

}  // namespace

std::map<std::string, std::string> read_json(const std::string& json) {
  const std::string dir = make_temp_dir();
  const std::string script = dir + "/flatten.py", input = dir + "/in.json";
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // Python opens it.
  std::ofstream(script, std::ios::binary) << kFlatten;
  std::ofstream(input, std::ios::binary) << json;
  const ShellResult r = run_shell("python3 " + shell_quoted(script) + " < " +
                                  shell_quoted(input));
  std::map<std::string, std::string> values;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    // A refusal replaces the whole map, and its "!" stays in the value.
    if (!line.empty() && line[0] == '!') return {{"", line}};
    // The first '=' divides path from value, so a value may contain more of them but a key may
    // not. json.dumps escapes line ends within strings, which keeps each value on one line.
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos)
      values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  // Also covers a script that fails without a "!" line, as when python3 cannot be started.
  if (r.status != 0) return {{"", r.out}};
  return values;
}

bool is_one_line(const std::string& out) {
  // The test for empty text is needed: there size() - 1 wraps round to npos, which is also what
  // find returns, and the comparison would hold.
  return !out.empty() && out.find('\n') == out.size() - 1;
}

double json_number(const std::map<std::string, std::string>& values,
                   const std::string& path) {
  const auto it = values.find(path);
  if (it == values.end() || it->second.empty()) return NAN;
  const char* from = it->second.c_str();
  char* end = nullptr;
  const double x = std::strtod(from, &end);
  // The whole text must be a number. For null, true or a quoted string strtod stops at the start,
  // so the result is NaN, even for "5" in quotes.
  return *end == '\0' && end != from ? x : NAN;
}

std::string json_text(const std::map<std::string, std::string>& values,
                      const std::string& path) {
  const auto it = values.find(path);
  // Numbers, null, true and false have no opening quote and give the same "<no string" text as an
  // absent path.
  if (it == values.end() || it->second.size() < 2 || it->second[0] != '"')
    return "<no string at " + path + ">";
  // Read back once more by Python, so that its escapes are undone by it.
  const std::string dir = make_temp_dir();
  const std::string input = dir + "/s.json";
  std::ofstream(input, std::ios::binary) << it->second;
  // The text is written rather than printed, so that no line end is added to the string compared.
  const ShellResult r = run_shell(
      "python3 -c 'import json,sys; "
      "sys.stdout.write(json.load(sys.stdin))' < " +
      shell_quoted(input));
  return r.out;
}

std::string written_after(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return "";
  // Skips blanks but not line ends, so a number on the next line is not taken for the label's.
  std::size_t i = text.find_first_not_of(' ', at + label.size());
  if (i == std::string::npos) return "";
  const std::size_t start = i;
  if (text[i] == '-' || text[i] == '+') ++i;
  // After the first character a sign belongs to the number only behind an 'e': "-1.5e-3 dB" gives
  // "-1.5e-3", and "12-3" gives "12".
  while (i < text.size() &&
         (std::isdigit(static_cast<unsigned char>(text[i])) ||
          text[i] == '.' || text[i] == 'e' ||
          ((text[i] == '-' || text[i] == '+') && text[i - 1] == 'e')))
    ++i;
  return text.substr(start, i - start);
}

std::vector<std::string> with_json(std::vector<std::string> args) {
  args.push_back("--json");
  return args;
}

std::string named_refusal(const std::string& named, const std::string& words) {
  // `named` is either empty or at least two characters long, as substr throws when the start is
  // beyond the end.
  if (named.empty() || named.substr(named.size() - 2) == ": ")
    return named + words;
  // The item's meaning takes the subject's place: "--guide: the H-plane side " with "The answer is
  // too small" gives "--guide: the H-plane side is too small". Words with neither subject fail the
  // test.
  for (const std::string lead : {"The answer ", "The number "})
    if (words.compare(0, lead.size(), lead) == 0)
      return named + words.substr(lead.size());
  ADD_FAILURE() << "no question's subject in: " << words;
  return named + words;
}

void expect_refusal(const std::vector<std::string>& args,
                    const std::string& named, const std::string& words) {
  const std::string line = named_refusal(named, words);
  const RunResult r = run_kovris_with(args);
  EXPECT_EQ(r.status, 2) << words;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "kovris " + args[0] + ": " + line + "\n");
  const RunResult j = run_kovris_with(with_json(args));
  EXPECT_EQ(j.status, 2);
  const auto json = read_json(j.out);
  // A text that could not be read also gives a map of one value, under "", so the check of "error"
  // below is what tells them apart.
  EXPECT_EQ(json.size(), 1u) << j.out;
  EXPECT_EQ(json_text(json, "error"), line);
}

namespace {

/// `path` with each array's index written [].
std::string without_indices(const std::string& path) {
  std::string key;
  for (std::size_t i = 0; i < path.size(); ++i) {
    key += path[i];
    // Goes to just before the ']', which the loop's step then reaches and copies:
    // "plates[12].shift_mm" becomes "plates[].shift_mm".
    if (path[i] == '[') i = path.find(']', i) - 1;
  }
  return key;
}

}  // namespace

std::string unheld_figures(const std::map<std::string, std::string>& json,
                           const std::set<std::string>& held,
                           std::set<std::string>* held_numbers) {
  // A text not read as an object holds no figure that could be checked.
  if (json.empty() || json.count("")) return "no JSON object read\n";
  std::string unheld;
  for (const auto& [path, value] : json) {
    if (path.compare(0, 6, "input.") == 0) continue;
    const bool number = !std::isnan(json_number(json, path));
    // Strings, true and false are passed over, but null counts as a figure and must be held. A
    // held null is not added to `held_numbers`, so some other design has to give that figure as a
    // number.
    if (!number && value != "null") continue;
    if (held.count(path) == 0)
      unheld += path + " = " + value + "\n";
    else if (number && held_numbers)
      held_numbers->insert(without_indices(path));
  }
  return unheld;
}

std::string schema_numbers_not_held(const std::string& command,
                                    const std::set<std::string>& held_numbers) {
  const ShellResult r = run_shell(
      "python3 " +
      shell_quoted(std::string(KOVRIS_SOURCE) +
                   "/dialogue/support/json_figures.py") +
      " " +
      shell_quoted(std::string(KOVRIS_SOURCE) + "/share/schema/" + command +
                   ".json"));
  // An empty list counts as a failure, as it would otherwise look the same as every number being
  // held.
  if (r.status != 0 || r.out.empty()) return "no schema read: " + r.out;
  std::string lacking;
  std::istringstream keys(r.out);
  for (std::string key; std::getline(keys, key);)
    if (held_numbers.count(key) == 0) lacking += key + "\n";
  return lacking;
}

std::string first_error_line(const RunResult& r) {
  // Without a line end find returns npos, and substr then gives the whole text.
  return r.err.substr(0, r.err.find('\n'));
}
