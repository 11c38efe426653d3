// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/plain_number.h"

#include <gtest/gtest.h>

namespace {

// Runs plain_number over a table of values and compares each text exactly, streaming the value so
// a failure names its row.
TEST(PlainNumber, NeverInExponentForm) {
  struct Case { double x; int digits; const char* text; };
  // 0.99996 at 4 digits rounds to 1.000 before its exponent is taken, so the stripped text is 1.
  const Case cases[] = {{10000, 4, "10000"},    {100000, 4, "100000"},
                        {1e9, 4, "1000000000"}, {0.000123456, 3, "0.000123"},
                        {22.86, 4, "22.86"},    {22.860, 6, "22.86"},
                        {29.9792456, 4, "29.98"}, {-1.5, 3, "-1.5"},
                        {0, 4, "0"},            {12345.678, 4, "12350"},
                        {-0.00001, 1, "-0.00001"}, {0.99996, 4, "1"}};
  for (const Case& c : cases) EXPECT_EQ(plain_number(c.x, c.digits), c.text) << c.x;
}

}  // namespace
