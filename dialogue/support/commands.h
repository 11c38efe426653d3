// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Reads what the commands print, for the dialogue tests that set a command
// beside its entry: the entry's result lines without its prompts, and the
// command's JSON read back by a real JSON reader.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dialogue/support/kovris_run.h"

// The words of a figure without a number: words_key.
#include "console/json_words.h"

/// The result lines of one entry's dialogue, as the command prints them:
/// `entry` (from entry_output) with each text of `prompts` taken out in
/// turn, each at its first place at or after where the one before was
/// taken out, and the line ends it then begins with dropped. A prompt that
/// is not there is left out of the result and named in `missing`.
std::string result_lines(const std::string& entry,
                         const std::vector<std::string>& prompts,
                         std::string* missing = nullptr);

/// The JSON text `json` read back by Python's json module: every value by
/// its path ("input.freq_mhz", "plates[0].shift_mm"), as json.dumps writes
/// it (numbers with every digit, strings in quotes, null, true, false).
/// Empty when the reader refused the text; "" names the error then.
std::map<std::string, std::string> read_json(const std::string& json);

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

/// The first line `r` wrote on its error stream.
std::string first_error_line(const RunResult& r);
