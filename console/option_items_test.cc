// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/option_items.h"

#include <gtest/gtest.h>

TEST(NumberItems, SplitsAtCommasWithinTheCountsGiven) {
  struct Case {
    const char* text;
    std::size_t least, most;
    std::vector<std::string> items;  ///< empty: refused
  };
  const Case cases[] = {
      {"30,100", 2, 2, {"30", "100"}},
      {"3.5,-2", 2, 3, {"3.5", "-2"}},
      {"3.5,-2,1e3", 2, 3, {"3.5", "-2", "1e3"}},
      // Too large for a double still counts: its own reading refuses it.
      {"1e999,2", 2, 2, {"1e999", "2"}},
      {"30", 2, 2, {}},
      {"30,100,5", 2, 2, {}},
      {"30,", 2, 2, {}},
      {",30", 2, 2, {}},
      {"a,b", 2, 2, {}},
      {"0x10,2", 2, 2, {}},
      {"30, 100", 2, 2, {}},
  };
  for (const Case& k : cases) {
    const auto items = number_items(k.text, k.least, k.most);
    if (k.items.empty()) {
      EXPECT_FALSE(items) << k.text;
    } else {
      ASSERT_TRUE(items) << k.text;
      EXPECT_EQ(*items, k.items);
    }
  }
}
