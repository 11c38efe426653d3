// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/message_break.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(MessageBreak, ALineEndOnTheScreenABlankOnAMarkedStream) {
  std::ostringstream screen, marked, other;
  messages_in_one_line(marked);
  for (std::ostringstream* os : {&screen, &marked, &other})
    *os << "first half," << message_break << "second half." << message_break;
  EXPECT_EQ(screen.str(), "first half,\nsecond half.\n");
  EXPECT_EQ(marked.str(), "first half, second half. ");
  // The mark belongs to the one stream it was set on.
  EXPECT_EQ(other.str(), screen.str());
}

TEST(WriteMessage, TheParagraphsInnerLineEndsAreItsScreenBreaks) {
  struct Case {
    const char* screen;
    const char* one_line;  ///< on a marked stream
  };
  const Case cases[] = {
      // The lone line ends inside the paragraph break; the blank lines
      // around it and a line end at either end are the message's own.
      {" \n\nThe flare is outside,\nwhich cannot\nbe placed.\n\n",
       " \n\nThe flare is outside, which cannot be placed.\n\n"},
      {"ERROR: excessive phase error in Le\n\n",
       "ERROR: excessive phase error in Le\n\n"},
      {"\nA\nB\n", "\nA B\n"},
      {"", ""},
      {"\n", "\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream screen, marked;
    messages_in_one_line(marked);
    write_message(screen, c.screen);
    write_message(marked, c.screen);
    EXPECT_EQ(screen.str(), c.screen);
    EXPECT_EQ(marked.str(), c.one_line) << c.screen;
  }
}

TEST(OneLine, EveryRunOfBlanksAndLineEndsIsOneBlank) {
  EXPECT_EQ(one_line("  a \n\n b\t c  \n"), "a b c");
  EXPECT_EQ(one_line("\n\n"), "");
}

}  // namespace
