// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/subject.h"

#include "console/console.h"
#include "console/message_break.h"

namespace {

bool starts_with(const std::string& text, const std::string& lead) {
  return text.compare(0, lead.size(), lead) == 0;
}

std::string with_dashes(const std::string& option) {
  return starts_with(option, "--") ? option : "--" + option;
}

}  // namespace

Subject::Subject(const char* option) : option(with_dashes(option)) {}

Subject::Subject(const std::string& option) : option(with_dashes(option)) {}

Subject::Subject(const std::string& option, const std::string& item)
    : option(with_dashes(option)), item(item) {}

std::string subject_refusal(const Subject& of, const std::string& typed,
                            const std::string& words) {
  const std::string line = one_line(words);
  if (of.item.empty()) return of.option + ": " + line;
  // The question's own subject, "The answer 0 is not accepted here", is
  // the item's: "the H-plane side 0 is not accepted here".
  for (const char* lead : {"The answer ", "The number "})
    if (starts_with(line, lead))
      return of.option + ": " + of.item + " " +
             line.substr(std::string(lead).size());
  return of.option + ": " + of.item + " " + shown_text(typed) +
         " is not accepted here: " + line;
}
