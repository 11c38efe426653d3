// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/command.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "console/message_break.h"
#include "console/text_field.h"
#include "console/units.h"

// Turns a command line into checked values and ends the command with either an error or its
// results. read comes first, since the value checks look up what it parsed and the error reports
// depend on the JSON flag it sets. A check that fails reports at once, stores the status and
// returns false, so the caller has only to stop. Result lines gather in memory and reach the
// output in finish, so a run refused midway prints no partial results.
Command::Command(const char* name, const char* help, std::ostream& out,
                 std::ostream& err)
    : name_(std::string("kovris ") + name),
      help_(help),
      out_(out),
      err_(err),
      unsaid_(nullptr),
      console_(nothing_, text_, unsaid_) {}

Command::~Command() {
  // The unit setting lives outside this object, so inches left in force would change how later
  // lengths are read.
  if (inches_) reset_units();
}

bool Command::read(int argc, const char* const* argv,
                   std::vector<OptionSpec> known, bool lengths) {
  // Help is looked for before the options are parsed, so a line such as --bogus --help still ends
  // with status 0.
  if (asks_for_help(argc, argv, 2)) {
    out_ << help_;
    out_.flush();
    // Tested after the flush, since a buffered write may fail only there.
    status_ = out_ ? 0 : 1;
    return false;
  }
  known.push_back({"json", nullptr});
  if (lengths) known.push_back({"inches", nullptr});
  // A line that cannot be read still asked for JSON when --json stands
  // anywhere before a "--": its usage error is then a JSON object too.
  json_ = given_before_end(argc, argv, 2, "--json");
  if (const auto bad = read_options(argc, argv, 2, known, options_))
    return usage(*bad);
  // The parsed options replace the early guess: in --size --json the second word is the value of
  // --size, so JSON goes back off.
  json_ = options_.has("json");
  const std::vector<std::string>& operands = options_.operands();
  if (operand_name_ != nullptr && operands.size() > 1)
    return usage(std::string("one ") + operand_name_ + " only, not also '" +
                 operands[1] + "'");
  if (operand_name_ == nullptr && !operands.empty())
    return usage("unexpected argument '" + operands[0] +
                 "' (" + name_ + " --help lists the options)");
  // A TEXT value goes into a file as it stands: no control character.
  for (const OptionSpec& option : known) {
    // The null test comes first because a flag has no value_name, and no std::string may be built
    // from a null pointer.
    if (option.value_name == nullptr ||
        std::string(option.value_name) != "TEXT")
      continue;
    const std::string* text = options_.value(option.name);
    if (text == nullptr) continue;
    if (const auto control = control_character_in(*text))
      return usage(std::string("--") + option.name + " holds " + *control);
  }
  inches_ = options_.has("inches");
  // Switched only after the last usage error, so a line that fails to read leaves the units alone.
  if (inches_) set_english_units();
  return true;
}

const std::string* Command::operand() const {
  const std::vector<std::string>& operands = options_.operands();
  return operand_name_ != nullptr && !operands.empty() ? &operands[0]
                                                       : nullptr;
}

const std::string* Command::needed(const char* name) {
  const std::string* v = options_.value(name);
  if (v == nullptr) usage(std::string("--") + name + " is needed");
  return v;
}

bool Command::number(const Subject& of, const std::string& text,
                     const Range& range, double& into) {
  NumberFault fault;
  const auto v = parse_decimal(text, &fault);
  if (!v) {
    // 1e999 is a number too big to hold and is refused with the range; 0x10 is no number and is a
    // usage error.
    if (fault == NumberFault::kTooLarge)
      return refuse(of, text, too_large_text(text, range));
    return usage(of.option + " needs a number, not '" + text + "'");
  }
  if (!range.accepts(*v)) return refuse(of, text, out_of_range_text(text, range));
  into = *v;
  return true;
}

bool Command::number(const char* name, const Range& range, double& into) {
  const std::string* text = needed(name);
  return text != nullptr && number(Subject(name), *text, range, into);
}

bool Command::length(const Subject& of, const std::string& text,
                     const Range& range, Overflow overflow, double& mm) {
  double typed = 0.0;
  if (!number(of, text, range, typed)) return false;
  const LengthUnit unit = user_unit();
  mm = typed * unit.mm;
  // 1e308 inches passes a range without an upper end, but overflows to infinity in mm, which keeps
  // that infinity even when the length is refused.
  if (std::isfinite(mm) || overflow == Overflow::kPassOn) return true;
  return refuse(of, text, length_too_large_text(typed, unit.name, overflow));
}

bool Command::items(const char* name, std::size_t count, const char* names,
                    std::vector<std::string>& into) {
  const std::string* text = needed(name);
  if (text == nullptr) return false;
  into.clear();
  std::size_t start = 0;
  bool numbers = true;
  for (;;) {
    const std::size_t comma = text->find(',', start);
    // For 1.5,1e999 the comma at 3 gives 1.5, then start is 4 and the rest is the last item. An
    // empty value still yields one empty item.
    into.push_back(text->substr(
        start, comma == std::string::npos ? std::string::npos : comma - start));
    NumberFault fault;
    if (!parse_decimal(into.back(), &fault) && fault != NumberFault::kTooLarge)
      numbers = false;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (!numbers || into.size() != count)
    return usage(std::string("--") + name + " needs " + names + ", not '" +
                 *text + "'");
  return true;
}

void Command::say(const std::string& line) {
  err_ << name_ << ": " << line << "\n";
  err_.flush();
}

void Command::error(const std::string& line) {
  say(line);
  if (json_) {
    JsonWriter j(out_);
    j.begin_object();
    j.field("error", line);
    j.end_object();
    out_.flush();
  }
}

bool Command::usage(const std::string& message) {
  error(message);
  status_ = 2;
  return false;
}

bool Command::refuse(const std::string& words) {
  error(one_line(words));
  status_ = 2;
  return false;
}

bool Command::refuse(const Subject& of, const std::string& typed,
                     const std::string& words) {
  return refuse(subject_refusal(of, typed, words));
}

bool Command::failed(const std::string& words) {
  // refuse stores status 2, so 1 has to be assigned after it.
  refuse(words);
  status_ = 1;
  return false;
}

void Command::say_warning(const std::string& words) {
  const std::string line = one_line(words);
  if (!line.empty()) said_.push_back(line);
}

void Command::warn(const std::string& words) {
  warned_.push_back(one_line(words));
}

std::vector<std::string> Command::warnings() const {
  std::vector<std::string> all = said_;
  all.insert(all.end(), warned_.begin(), warned_.end());
  return all;
}

int Command::finish(const std::function<void(JsonWriter&)>& fields) {
  const std::vector<std::string> all = warnings();
  if (json_) {
    JsonWriter j(out_);
    j.begin_object();
    // Skips the 7 characters of the prefix the constructor added: "kovris horn" gives "horn".
    j.field("command", name_.substr(7));
    // Runs inside the open object, so fields must add whole members and leave the object open for
    // the warnings.
    fields(j);
    j.key("warnings");
    j.begin_array();
    for (const std::string& w : all) j.string(w);
    j.end_array();
    j.end_object();
  } else {
    const std::string text = text_.str();
    // Only line ends are skipped, so the first line keeps its indent. If nothing else was written
    // the search gives npos, on which substr would throw; min turns it into the size, giving an
    // empty string.
    out_ << text.substr(std::min(text.find_first_not_of('\n'), text.size()));
  }
  // Flushing here sends the results ahead of the warnings and lets a failed write show in the
  // later test of out_.
  out_.flush();
  // The warnings as the dialogue says them on its error stream; those the
  // results carry are already among the result lines.
  for (const std::string& line : said_) say(line);
  if (!out_) {
    say("the results could not be written to the standard output");
    return status_ = 1;
  }
  // Overwrites any earlier status, so finish is for a command in which nothing was refused.
  return status_ = 0;
}
