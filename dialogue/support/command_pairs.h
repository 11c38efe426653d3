// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// What the command-against-entry tables of the horn and cone rooms share: a
// design asked both ways, the segments of the dialogue that hold its result
// lines, the figures of its JSON object and where the dialogue prints them.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/support/commands.h"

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

/// A figure of the JSON object that is a value given on the command line
/// (a length in the user's unit, `length`), as the axial length of a cone
/// given by it: the entry does not print it again.
struct Given {
  const char* key;
  double value;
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
  std::vector<Given> given = {};
};

/// The session of one entry after the banner, with the metric setting or,
/// with `inches`, after switching to inches at entry U.
std::string session(char key, const std::string& answers, bool inches);

/// `args` with `more` after them.
std::vector<std::string> with(std::vector<std::string> args,
                              const std::vector<std::string>& more);

/// Whether `args` hold --inches.
bool inches_in(const std::vector<std::string>& args);

/// The command of `d` prints the result lines of its dialogue, and on its
/// error stream the dialogue's messages.
void expect_text_as_the_dialogues(const Design& d);

/// The JSON object of `d`'s command: one line, its command and unit, each
/// figure the dialogue's at its digits, each null figure's words the
/// dialogue's, each given figure the value given, its warnings the
/// dialogue's messages; and no number in it outside "input" that is none
/// of the design's figures, nulls and given figures. The numbers held are
/// added to `held_numbers`, for schema_numbers_not_held.
void expect_json_figures_as_the_dialogues(const Design& d,
                                          std::set<std::string>& held_numbers);

/// Each command of `designs` with every number key of its schema held by
/// one of them (expect_json_figures_as_the_dialogues over all).
void expect_json_figures_of_every_design(const std::vector<Design>& designs);

/// A value an entry refuses: the command's words, and a dialogue that
/// meets the same value first (then answers well, so that it ends).
struct Refusal {
  std::vector<std::string> args;  ///< after "kovris"
  /// What the command names before the dialogue's words: the option and,
  /// for an item of a list, its meaning, which takes the place of the
  /// question's "The answer" when it does not end in ": "; or both values
  /// where the entry asks them again together.
  std::string named;
  std::string words;
  std::string dialogue;  ///< "" when the refusal has no question of its own
};

/// Each of `refusals` refused by the command in the dialogue's words after
/// what it names, one line with status 2 and nothing on the output; the
/// same words, in the same order, the dialogue's own; and with --json also
/// the one object {"error": words}.
void expect_refusals_as_the_dialogues(const std::vector<Refusal>& refusals);

/// A template design: the command's options and the dialogue that answers
/// the same, its template question answered with a description and the
/// first of `files`.
struct TemplateDesign {
  const char* name;
  std::vector<std::string> args;  ///< after "kovris"
  char key;                       ///< the entry's letter
  std::string answers_before;     ///< up to the template question
  std::string answers_after;      ///< after the file name
  bool inches;
  std::vector<std::string> files;  ///< what both must write
};

/// Each of `designs` written by the command with --template and
/// --description and by the dialogue: every file byte for byte the
/// dialogue's, the off-sheet warning as the dialogue says it, and without
/// --description an empty description line, as for an empty answer.
void expect_templates_as_the_dialogues(const std::vector<TemplateDesign>& designs);
