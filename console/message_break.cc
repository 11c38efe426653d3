// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/message_break.h"

#include <ios>
#include <ostream>
#include <string>

namespace {

/// The stream's own word that holds the mark (0 on every stream at first).
int mark_index() {
  // xalloc returns a new index at each call, so the static keeps one for the whole run; marking
  // and reading must use the same slot.
  static const int index = std::ios_base::xalloc();
  return index;
}

bool is_space(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' ||
         ch == '\v';
}

}  // namespace

std::ostream& message_break(std::ostream& os) {
  return os << (os.iword(mark_index()) != 0 ? ' ' : '\n');
}

void messages_in_one_line(std::ostream& os) { os.iword(mark_index()) = 1; }

void write_message(std::ostream& os, const std::string& screen) {
  for (std::size_t i = 0; i < screen.size(); ++i) {
    // In "a\nb" the line end qualifies; in "a\n\nb" each has another beside it, so the paragraph
    // gap stays, as does a line end that starts or finishes the text.
    const bool inner_break = screen[i] == '\n' && i > 0 &&
                             i + 1 < screen.size() && screen[i - 1] != '\n' &&
                             screen[i + 1] != '\n';
    if (inner_break)
      message_break(os);
    else
      os << screen[i];
  }
}

std::string one_line(const std::string& text) {
  std::string line;
  bool blank = false;
  for (char ch : text) {
    if (is_space(ch)) {
      // The blank is only noted here and written before the next character, so trailing ones
      // vanish; while the line is empty nothing is noted, which drops leading ones.
      blank = !line.empty();
      continue;
    }
    if (blank) line += ' ';
    blank = false;
    line += ch;
  }
  return line;
}
