// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// What the command-against-entry tables of the horn and cone rooms share: a
// design asked both ways, the segments of the dialogue that hold its result
// lines, the figures of its JSON object and where the dialogue prints them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

/// The millimetres of an inch as the unit switch holds it.
constexpr double kInch = static_cast<double>(25.4f);

/// Text between two markers of a dialogue: from the end of `from` to the
/// start of the next `to`.
struct Segment {
  std::string from, to;
};

/// The question after an entry's results when it offers a template.
extern const char kTemplateQuestion[];

/// A figure of the JSON object and where the dialogue prints it: `before`,
/// the number with `digits` significant digits (a length divided by the
/// user's unit), `after`.
struct Figure {
  const char* key;
  int digits;
  const char* before;
  const char* after;
  bool length;
};

/// One design, asked both ways.
struct Design {
  const char* name;
  std::vector<std::string> args;  ///< after "kovris"
  std::string dialogue;           ///< the whole input of the dialogue
  std::vector<Segment> results;   ///< where its result lines are
  std::vector<Figure> figures;
  /// Keys that must be null in the JSON, each with the key of its words.
  std::vector<std::pair<const char*, const char*>> words;
  /// The warnings the dialogue prints among its results (after those of
  /// its error stream in the JSON object's "warnings").
  std::vector<std::string> warnings;
};

/// The session of one entry after the banner, with the metric setting or,
/// with `inches`, after switching to inches at entry U.
std::string session(char key, const std::string& answers, bool inches);

/// The result lines the dialogue printed: its segments, joined, without
/// the line ends that open them (they follow the answer typed).
std::string result_lines(const std::string& out,
                         const std::vector<Segment>& segments);

/// A JSON text read by Python's json module, strictly (NaN, Infinity and
/// repeated keys refused), flattened to "key" and "input.key" for the
/// members of the object and "warnings.N" for its warnings; numbers as
/// repr() writes them, strings as they are, null as "null". Empty when the
/// text is not one JSON object on one line.
std::map<std::string, std::string> read_flat_json(const std::string& json);

/// `args` with `more` after them.
std::vector<std::string> with(std::vector<std::string> args,
                              const std::vector<std::string>& more);

/// Whether `args` hold --inches.
bool inches_in(const std::vector<std::string>& args);
