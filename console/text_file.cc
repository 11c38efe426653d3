// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/text_file.h"

#include <ostream>
#include <string>

#include "console/console.h"
#include "console/output_file.h"

// Writes text files through write_whole_file and turns the outcome into a kind and the words for
// it. Writing and speaking are separate steps, so a caller without a console can use the words as
// its own failure message. The dialogue's form of write_text_file chains the two and returns the
// same words.
std::string not_opened_message(const Written* w) {
  // Without a name, Console::file_name refused it as too long.
  return std::string("Cannot open output file for output") +
         (w ? not_opened_words(*w)
            : ": the file name is longer than 1023 characters");
}

void say_not_opened(Console& con, const std::string& words) {
  // Output and messages are separate streams; without this flush a pending prompt could appear
  // after the message that answers it.
  con.out.flush();
  con.err << words;
  con.err.flush();
}

std::string report_not_opened(Console& con, const Written* w) {
  const std::string words = not_opened_message(w);
  say_not_opened(con, words);
  return words;
}

TextFileResult write_text_file(const std::optional<std::string>& name,
                               const std::function<void(std::ostream&)>& write) {
  using Kind = TextFileResult::Kind;
  // A missing name ends here, before `write` is called, and the null default of not_opened_message
  // supplies the reason.
  if (!name) return {Kind::kNotOpened, not_opened_message()};
  const Written written = write_whole_file(*name, write);
  if (written.result == Written::Result::kNotOpened)
    return {Kind::kNotOpened, not_opened_message(&written)};
  if (written.whole()) return {};
  return {Kind::kCutShort, "The file " + *name + " could not be written in full: " +
                               cut_short_words(written) + "."};
}

void say_text_file_result(Console& con, const TextFileResult& r) {
  switch (r.kind) {
    case TextFileResult::Kind::kWritten:
      break;
    case TextFileResult::Kind::kNotOpened:
      say_not_opened(con, r.words);
      break;
    case TextFileResult::Kind::kCutShort:
      // Unlike say_not_opened, this ends the message with a line end.
      con.refuse(r.words);
      break;
  }
}

std::string write_text_file(Console& con,
                            const std::optional<std::string>& name,
                            const std::function<void(std::ostream&)>& write) {
  const TextFileResult r = write_text_file(name, write);
  say_text_file_result(con, r);
  return r.words;
}
