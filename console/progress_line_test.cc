// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ProgressLine, InPlaceAtATerminalPlainLinesOtherwise) {
  struct Case {
    bool in_place;
    const char* shown;
  };
  const Case cases[] = {
      // At a terminal: back to the line's start, the state, the rest of the
      // line erased (a shorter state leaves no tail of the longer one); one
      // line end once the work is done.
      {true, "\rstep 10, energy -3.5 dB\x1b[K\rstep 200, energy -12 dB\x1b[K\n"},
      // To a pipe or a file: a message line for each state, nothing after.
      {false,
       "kovris demo: step 10, energy -3.5 dB\n"
       "kovris demo: step 200, energy -12 dB\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream err;
    {
      ProgressLine line(err, "kovris demo", c.in_place);
      EXPECT_TRUE(line.show("step 10, energy -3.5 dB"));
      EXPECT_TRUE(line.show("step 200, energy -12 dB"));
      line.end();
      line.end();  // ended once only
    }
    EXPECT_EQ(err.str(), c.shown);
  }
}

TEST(ProgressLine, ALineLeftOpenIsEndedAndAStringStreamIsNoTerminal) {
  std::ostringstream err;
  {
    ProgressLine line(err, "kovris demo", true);
    line.show("half");
  }
  EXPECT_EQ(err.str(), "\rhalf\x1b[K\n");
  // Nothing has been shown: nothing to end.
  std::ostringstream quiet;
  { ProgressLine line(quiet, "kovris demo", true); }
  EXPECT_EQ(quiet.str(), "");
  EXPECT_FALSE(progress_in_place(quiet));
}

TEST(ProgressLine, AClosedErrorStreamIsSaid) {
  std::ostringstream err;
  err.setstate(std::ios::badbit);
  ProgressLine line(err, "kovris demo", false);
  EXPECT_FALSE(line.show("lost"));
}

}  // namespace
