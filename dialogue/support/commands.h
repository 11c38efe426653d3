// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Reads what the commands print, for the dialogue tests that set a command
// beside its entry: the entry's result lines, cut from its dialogue between
// markers, the command's JSON read back by a real JSON reader, and which of
// its figures no check has held.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/support/kovris_run.h"

// The words of a figure without a number: words_key.
#include "console/json_words.h"

/// The millimetres of an inch as the unit switch holds it (a float).
constexpr double kInch = static_cast<double>(25.4f);

/// The unit the entries' questions name for a length: " mm.  " or, after
/// the unit switch, " inches ".
const char* unit_text(bool inches);

/// Text of an entry's dialogue between two markers: from the end of `from`
/// to the start of the next `to`. An empty `from` starts where the segment
/// before ended (the entry's start for the first); an empty `to` runs to
/// the entry's end.
struct Segment {
  std::string from, to;
};

/// The segments of an entry around its `prompts`: all of its text but
/// them, each prompt looked for at or after the end of the one before.
std::vector<Segment> without_prompts(const std::vector<std::string>& prompts);

/// The result lines of one entry's dialogue, as the command prints them:
/// the text of `entry` (from entry_output) in each of `segments` in turn,
/// each looked for at or after where the one before ended, joined, and the
/// line ends it then begins with dropped (they follow the answer typed). A
/// marker that is not there ends the text with "<no 'MARKER'>", so that a
/// comparison fails, and is named in `missing`.
std::string result_lines(const std::string& entry,
                         const std::vector<Segment>& segments,
                         std::string* missing = nullptr);

/// The JSON text `json` read back by Python's json module: every value by
/// its path ("input.freq_mhz", "plates[0].shift_mm", "warnings[1]"), as
/// json.dumps writes it (numbers with every digit, strings in quotes, null,
/// true, false; an empty object or array as {} or []). NaN, Infinity and a
/// key repeated in one object are refused. When the reader refused the
/// text, the map holds "" alone, naming the error; a text that is no JSON
/// object with members also comes back under "".
std::map<std::string, std::string> read_json(const std::string& json);

/// Whether `out` is one line ended by its line end, as a command's JSON
/// object is.
bool is_one_line(const std::string& out);

/// The JSON value at `path` as a number (NaN when it is not one).
double json_number(const std::map<std::string, std::string>& values,
                   const std::string& path);

/// The JSON string at `path` without its quotes and escapes, as Python read
/// it; "<no string at PATH>" when there is none.
std::string json_text(const std::map<std::string, std::string>& values,
                      const std::string& path);

/// The first number written after `label` in `text`, as written ("" when
/// there is none).
std::string written_after(const std::string& text, const std::string& label);

/// `args` with --json at its end.
std::vector<std::string> with_json(std::vector<std::string> args);

/// The line of a command's refusal: `named`, the option (and item) it
/// names, then the dialogue's `words`; an item's meaning ("--guide: the
/// H-plane side ", not ending in ": ") takes the place of the question's
/// "The answer" or "The number".
std::string named_refusal(const std::string& named, const std::string& words);

/// The command `args` (args[0] its name) refuses a value in the dialogue's
/// `words`, naming `named` first: status 2, nothing on the standard output,
/// "kovris NAME: " and named_refusal on the error stream; with --json the
/// same status and {"error": ...} alone.
void expect_refusal(const std::vector<std::string>& args,
                    const std::string& named, const std::string& words);

/// The figures of a command's JSON object `json` (from read_json) that
/// `held` does not hold: the path of every number, or null that stands for
/// one, outside its "input", one a line ("" when each is held, and a line
/// saying so when `json` is no object read). A test holds a figure by
/// checking its value against the text or an independent value, and then
/// puts its path in `held`; so that a figure added to the JSON without such
/// a check fails.
/// When `held_numbers` is given, the path of each number held is added to
/// it, an array's index written [] ("plates[].shift_mm").
std::string unheld_figures(const std::map<std::string, std::string>& json,
                           const std::set<std::string>& held,
                           std::set<std::string>* held_numbers = nullptr);

/// The number keys of `command`'s result in its JSON Schema
/// (share/schema/COMMAND.json), outside "input", that `held_numbers` (as
/// unheld_figures gathers them over a table of designs) lacks, one a line:
/// a figure that no design gave as a number and held ("" when there is
/// none).
std::string schema_numbers_not_held(const std::string& command,
                                    const std::set<std::string>& held_numbers);

/// The first line `r` wrote on its error stream.
std::string first_error_line(const RunResult& r);
