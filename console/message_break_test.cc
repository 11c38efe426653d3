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

}  // namespace
