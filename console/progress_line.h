// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// A command's progress while it works (the solver's time steps, the offset
// dish fit's search), shown on the error stream so that the standard output
// holds the result alone. At a terminal it is one line rewritten in place
// (carriage return, the text, erase to the end of the line), ended by a line
// end when the work is done; to a pipe or a file, where a carriage return
// would leave every state on one long line, each state is a line of its own
// "kovris CMD: TEXT", like the command's other messages.
#pragma once

#include <iosfwd>
#include <string>

/// True when `err` is the program's standard error and that is a terminal:
/// where a progress line can be rewritten in place.
bool progress_in_place(const std::ostream& err);

class ProgressLine {
 public:
  /// `me` as the command's messages begin ("kovris simulate"); `in_place`
  /// usually progress_in_place(err).
  ProgressLine(std::ostream& err, std::string me, bool in_place);
  /// Ends a line left open.
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  /// Shows `text` (one line, no line end) as the state now; flushed. False
  /// when the error stream can no longer be written.
  bool show(const std::string& text);
  /// Ends the line rewritten in place, so that what follows starts on a
  /// line of its own; nothing to do for plain lines.
  void end();

 private:
  std::ostream& err_;
  std::string me_;
  bool in_place_;
  bool open_ = false;
};
