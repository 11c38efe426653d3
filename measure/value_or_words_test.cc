// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/value_or_words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// Checks both output forms on one stream and the filtering of infinities and NaN.
TEST(ValueOrWords, TheValueAndItsUnitOrTheWords) {
  std::ostringstream out;
  // Three significant digits turn 12.345 into 12.3, which shows that the stream's own precision is
  // used.
  out.precision(3);
  write_value_or_words(out, 12.345, "dB", "no value");
  out << "|";
  write_value_or_words(out, std::nullopt, "dB", "no value");
  EXPECT_EQ(out.str(), "12.3 dB|no value");
}

TEST(ValueOrWords, OnlyAFiniteNumberIsAValue) {
  EXPECT_EQ(if_finite(2.5), 2.5);
  // Negative zero equals 0.0, so this shows only that it is kept as a value.
  EXPECT_EQ(if_finite(-0.0), 0.0);
  EXPECT_FALSE(if_finite(HUGE_VAL));
  EXPECT_FALSE(if_finite(-HUGE_VAL));
  EXPECT_FALSE(if_finite(std::nan("")));
}

}  // namespace
