// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The title block shown at start-up, by entry I and in the lens report.
#include "console/banner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(Banner, IsTheTitleBlock) {
  std::ostringstream os;
  banner(os);
  const std::string b = os.str();
  EXPECT_EQ(b.substr(0, 4), "\n\n\n\n");
  EXPECT_NE(b.find("             *    KOVRIS     * \n"), std::string::npos);
  EXPECT_EQ(b.substr(b.size() - 5), ".\n\n\n\n");
}

}  // namespace
