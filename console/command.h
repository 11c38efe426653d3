// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// What every calculating command shares (kovris horn, kovris cone, ...):
//
//  - The options: the command's own, plus --help, --json and (for commands
//    with lengths) --inches, read by console/options.h. `kovris CMD --help`
//    prints the command's help and ends with status 0.
//  - A usage error (an unknown or missing option, a value that is not a
//    number) is one line "kovris CMD: ..." on the error stream, status 2.
//    An option whose value is named TEXT (--description TEXT) is text that
//    goes into a file as it is: one that holds a control character is a
//    usage error naming it ("--description holds a line feed";
//    console/text_field.h), before anything is calculated or written.
//  - A value the entry's dialogue would refuse (and ask again) is refused in
//    the dialogue's own words, made one line, after the option it was given
//    to and, for an item of a list, the item's meaning ("kovris horn:
//    --guide: the H-plane side 0 is not accepted here: ..."), on the error
//    stream with status 2. A file that cannot be written is one line too,
//    status 1.
//    Nothing is ever asked: the console the entry's steps run on reads from
//    an empty input.
//  - With --json every one of these failures, usage errors included, is
//    also one object {"error": "..."} on the output stream, its words those
//    of the error stream's line after "kovris CMD: ". A line that cannot be
//    read asked for JSON when --json stands anywhere on it before a "--";
//    one that was read, when --json is among its options (not the value of
//    another). --help prints its help alone.
//  - The entry's steps write their result lines to the console as in the
//    dialogue; the command keeps them and, at the end, prints them (the
//    default) or the JSON object of its figures (--json). The warnings come
//    from the design's result, given by the command itself: those the
//    dialogue says on its error stream (say_warning) go to the error
//    stream, one line "kovris CMD: ..." each, and under "warnings" in the
//    JSON object; those it prints among its result lines (warn) under
//    "warnings" only. Nothing said on the console's error stream is kept.
//    A message the dialogue breaks over several screen lines (with
//    console/message_break.h) is one line and one string here.
//
// Lengths are typed in mm, or in inches with --inches (the entries' unit
// switch, in force while the command runs); JSON lengths are always mm.
//
// A command behind a room's door reads, in outline:
//
//   int run_cone(int argc, const char* const* argv, std::ostream& out,
//                std::ostream& err) {
//     Command cmd("cone", kConeHelp, out, err);
//     if (!cmd.read(argc, argv, {{"freq", "MHZ"}, {"aperture", "D"}}))
//       return cmd.status();
//     ConeInput in;
//     if (!read_frequency(cmd, antenna) || ...) return cmd.status();
//     const ConeDesign design = design_cone(in);  // no console in it
//     if (!design.refusal.empty())             // the dialogue's words
//       return cmd.refuse(design.refusal), cmd.status();
//     if (!design.horn.gain_estimable)         // the warning, in its words
//       cmd.say_warning(kPhaseErrorTooLarge);
//     write_cone_report(cmd.console().out, design.horn, in.by_length);
//     return cmd.finish([&](JsonWriter& j) { ... });
//   }
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/json.h"
#include "console/length.h"
#include "console/options.h"
#include "console/subject.h"

/// The last lines of the --help of a command that writes a template, after
/// its --template line: a string literal, so that a command's whole help
/// stays one constant.
#define KOVRIS_TEMPLATE_COMMAND_HELP                                          \
  "  --description TEXT  the template's description line (empty if not "    \
  "given)\n"                                                                  \
  "  --inches            lengths given and shown in inches (default mm)\n"   \
  "  --json              one JSON object instead of the text (lengths in "   \
  "mm)\n"                                                                     \
  "  --help              this text\n"                                         \
  "A value the entry would refuse is refused in its words on the standard "  \
  "error,\n"                                                                  \
  "status 2.\n"

class Command {
 public:
  /// `name` as typed after "kovris" ("horn"); `help` the text of --help.
  Command(const char* name, const char* help, std::ostream& out,
          std::ostream& err);
  /// Puts the metric setting back if --inches switched it.
  ~Command();
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  /// Reads argv[2] onwards (argv[1] is the command's name) against `known`
  /// and the common flags; --inches only when `lengths`. False when the
  /// command is over: its help was printed or the line has a usage error
  /// (a TEXT value with a control character among them); then return
  /// status(). The command takes no operands (one with `takes_operand`).
  bool read(int argc, const char* const* argv, std::vector<OptionSpec> known,
            bool lengths = true);
  int status() const { return status_; }

  /// Before `read`: the command takes one operand at most (kovris pattern's
  /// TEMPLATE), `name` in the usage error of a second ("one TEMPLATE only,
  /// not also '...'").
  void takes_operand(const char* name) { operand_name_ = name; }
  /// The operand `takes_operand` allowed; nullptr when none was given.
  const std::string* operand() const;

  const Options& options() const { return options_; }
  bool json() const { return json_; }
  bool inches() const { return inches_; }
  bool has(const char* name) const { return options_.has(name); }
  /// The value of `name`, or nullptr after a usage error "--NAME is
  /// needed".
  const std::string* needed(const char* name);

  // Values. Each returns false after the usage error or refusal it gave;
  // the command then returns status().

  /// A plain decimal in `range`, from the option's `text`: not a number is a
  /// usage error; too large or outside `range` a refusal in the console's
  /// words.
  bool number(const Subject& of, const std::string& text,
              const Range& range, double& into);
  /// The same for a required option.
  bool number(const char* name, const Range& range, double& into);
  /// A length typed in the user's unit: `range` applies to the number as
  /// typed, as at a length question; `mm` is it in millimetres. Millimetres
  /// that overflow a double are refused in the words `overflow` names, or
  /// (kPassOn) passed on as an infinity.
  bool length(const Subject& of, const std::string& text,
              const Range& range, Overflow overflow, double& mm);
  /// The `count` comma-separated numbers of option `name`'s value, as text;
  /// a usage error "--NAME needs NAMES, not '...'" when the count differs or
  /// an item is not a number (an item too large is left to `number`).
  bool items(const char* name, std::size_t count, const char* names,
             std::vector<std::string>& into);

  /// Usage error: one line on the error stream and, with --json, as
  /// {"error": ...}; status 2.
  bool usage(const std::string& message);
  /// Refusal in the entry's words (made one line, its blanks trimmed): one
  /// line on the error stream and, with --json, as {"error": ...}; status 2.
  bool refuse(const std::string& words);
  /// Refusal of the value `typed` of `of` in the entry's words, the option
  /// (and item) named first: subject_refusal.
  bool refuse(const Subject& of, const std::string& typed,
              const std::string& words);

  /// The console the entry's steps run on: nothing to read, the result
  /// lines kept by the command. What is said on its error stream is not
  /// kept: a command gives its warnings itself (say_warning, warn).
  Console& console() { return console_; }
  /// A warning the entry says on its error stream (the design's or the
  /// file writer's words): said on the command's error stream after its
  /// results, one line "kovris CMD: ..." (the message made one line), and
  /// listed under "warnings" in the JSON object.
  void say_warning(const std::string& words);
  /// A warning the entry prints among its result lines (not on the error
  /// stream): listed under "warnings" in the JSON object, after those
  /// given to say_warning.
  void warn(const std::string& words);

  /// A file could not be written (status 1): `words` as one line on the
  /// error stream and, with --json, as {"error": ...}.
  bool failed(const std::string& words);

  /// The end of a command that calculated: prints the result lines the
  /// steps wrote (their leading line ends dropped: they only parted the
  /// answer typed in the dialogue from the results), or with --json one
  /// object: "command", what `fields` writes (the command's "input" and
  /// figures), and "warnings". Then the warnings given to say_warning go to
  /// the error stream.
  /// Returns the status: 0, or 1 when the output could not be written.
  int finish(const std::function<void(JsonWriter&)>& fields);

  /// The error stream and "kovris CMD", for the command's progress while
  /// it works (console/progress_line.h).
  std::ostream& error_stream() { return err_; }
  const std::string& me() const { return name_; }

  /// The warnings given to say_warning, then those given to `warn`, one
  /// line each, in that order.
  std::vector<std::string> warnings() const;

 private:
  void say(const std::string& line);
  /// Says `line` on the error stream and, with --json, as {"error": ...}.
  void error(const std::string& line);
  std::string name_;
  const char* help_;
  const char* operand_name_ = nullptr;
  std::ostream& out_;
  std::ostream& err_;
  Options options_;
  bool json_ = false;
  bool inches_ = false;
  int status_ = 0;
  std::istringstream nothing_;
  std::ostringstream text_;
  std::ostream unsaid_;  ///< the console's error stream: goes nowhere
  Console console_;
  std::vector<std::string> said_;
  std::vector<std::string> warned_;
};
