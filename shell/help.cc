// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "shell/help.h"

#include <optional>
#include <ostream>
#include <string>

#include "console/banner.h"
#include "console/console.h"
#include "console/text_file.h"
#include "shell/help_text.h"

void info(Console& con) {
  banner(con.out);
  info_listing(con.out);
  // Asked after the whole text has been shown, so a refusal costs the reader nothing. Any result
  // but a capital 'Y' ends the entry before a file name is asked.
  const char mode =
      con.letter(" \n\nWrite this information to file (Yes or No) ");
  if (mode != 'Y') return;
  const std::optional<std::string> outname =
      con.file_name("\nEnter output filename: ");
  // The text is produced afresh for the file, so the file holds the banner and the listing but not
  // the questions. The name is passed on still optional: its empty case is left to
  // write_text_file.
  write_text_file(con, outname, [](std::ostream& ostrm) {
    banner(ostrm);
    info_listing(ostrm);
  });
}

// Goes straight from the text to the file name, with no Yes or No question, and puts no banner on
// the screen or in the file.
void postinfo(Console& con) {
  post_print(con.out);
  const std::optional<std::string> outname =
      con.file_name("\nEnter output filename: ");
  write_text_file(con, outname,
            [](std::ostream& ostrm) { post_print(ostrm); });
}
