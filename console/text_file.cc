// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/text_file.h"

#include <ostream>

#include "console/console.h"
#include "console/output_file.h"

void report_not_opened(Console& con) {
  // Buffered output goes out first, so the message follows it where both streams share a terminal.
  con.out.flush();
  con.err << "Cannot open output file for output";
  con.err.flush();
}

void write_text_file(Console& con, const std::optional<std::string>& name,
                     const std::function<void(std::ostream&)>& write) {
  // With no name, `write` is never called and the result counts as a file that did not open.
  const Written written =
      name ? write_whole_file(*name, write) : Written::kNotOpened;
  if (written == Written::kNotOpened) {
    report_not_opened(con);
    return;
  }
  // `*name` holds a value here, because a missing name returned above. Results other than these
  // two end without a message.
  if (written == Written::kCutShort || written == Written::kRemoved)
    con.refuse("The file " + *name +
               " could not be written in full (is the disk full?); " +
               (written == Written::kRemoved
                    ? "the unfinished file is removed."
                    : "what was written there is incomplete."));
}
