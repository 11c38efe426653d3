// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/units.h"

#include <gtest/gtest.h>

#include <sstream>

#include "console/console.h"
#include "console/test_support.h"

namespace {

// Each call makes a new Dialogue, but the unit globals outlive it, so a second call starts from
// the setting the first one left.
std::string run_u(const std::string& answer) {
  Dialogue d(answer);
  english_units(d.con);
  return d.out.str();
}

TEST(Units, SwitchesToInchesAndBack) {
  reset_units();
  EXPECT_EQ(run_u("y\n"),
            " \n\nCurrently using Metric  units for dimensions\n"
            " \n\nChange to alternate units(Yes or No) ");
  EXPECT_EQ(metric, 25.4f);
  EXPECT_STREQ(units, " inches ");
  EXPECT_STREQ(unit_type, "English");
  EXPECT_TRUE(english_in_force());
  EXPECT_EQ(run_u("Y\n").substr(0, 44),
            " \n\nCurrently using English units for dimensi");
  EXPECT_EQ(metric, 1.0f);
  EXPECT_STREQ(units, " mm.  ");
  EXPECT_STREQ(unit_type, "Metric ");
}

TEST(Units, AnyOtherAnswerChangesNothing) {
  reset_units();
  for (const char* a : {"n\n", "x\n", "1\n"}) {
    run_u(a);
    EXPECT_EQ(metric, 1.0f) << a;
  }
}

TEST(Units, ConversionsFollowTheSetting) {
  reset_units();
  run_u("y\n");
  // A typed inch is stored as 25.4 mm; a stored 254 mm shows as 10 inches.
  EXPECT_NEAR(1.0 * metric, 25.4, 1e-6);
  // 25.4f lies about 4e-7 below 25.4, which the 1e-6 tolerance absorbs.
  EXPECT_NEAR(0.9 * metric, 22.86, 1e-6);
  std::ostringstream shown;
  // The quotient is a hair over 10, and the stream's default six digits print it as 10. The double
  // space is this blank plus the one that opens `units`.
  shown << 254.0 / metric << " " << units;
  EXPECT_EQ(shown.str(), "10  inches ");
  // Inches would otherwise stay in force for whatever runs next in this process.
  reset_units();
}

}  // namespace
