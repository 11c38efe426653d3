// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/text_file.h"

#include <ostream>
#include <string>

#include "console/console.h"
#include "console/output_file.h"

std::string not_opened_message(const Written* w) {
  // Without a name, Console::file_name refused it as too long.
  return std::string("Cannot open output file for output") +
         (w ? not_opened_words(*w)
            : ": the file name is longer than 1023 characters");
}

void say_not_opened(Console& con, const std::string& words) {
  con.out.flush();
  con.err << words;
  con.err.flush();
}

std::string report_not_opened(Console& con, const Written* w) {
  const std::string words = not_opened_message(w);
  say_not_opened(con, words);
  return words;
}

std::string write_text_file(Console& con,
                            const std::optional<std::string>& name,
                            const std::function<void(std::ostream&)>& write) {
  if (!name) return report_not_opened(con);
  const Written written = write_whole_file(*name, write);
  if (written.result == Written::Result::kNotOpened)
    return report_not_opened(con, &written);
  if (written.whole()) return "";
  const std::string words = "The file " + *name +
                            " could not be written in full: " +
                            cut_short_words(written) + ".";
  con.refuse(words);
  return words;
}
