// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/text_file.h"

#include <ostream>

#include "console/console.h"
#include "console/output_file.h"

void report_not_opened(Console& con, const Written* w) {
  con.out.flush();
  con.err << "Cannot open output file for output";
  // Without a name, Console::file_name refused it as too long.
  con.err << (w ? not_opened_words(*w)
                : ": the file name is longer than 1023 characters");
  con.err.flush();
}

void write_text_file(Console& con, const std::optional<std::string>& name,
                     const std::function<void(std::ostream&)>& write) {
  if (!name) {
    report_not_opened(con);
    return;
  }
  const Written written = write_whole_file(*name, write);
  if (written.result == Written::Result::kNotOpened) {
    report_not_opened(con, &written);
    return;
  }
  if (!written.whole())
    con.refuse("The file " + *name + " could not be written in full: " +
               cut_short_words(written) + ".");
}
