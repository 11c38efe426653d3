// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Entries R, M and N run one after another on one console, as the menu loop
// runs them: the digit count each leaves in force is the one the next
// number printed without its own count gets.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "measure/entries.h"
#include "console/console.h"
#include "console/units.h"
#include "console/test_support.h"

namespace {

struct Session : Dialogue {
  using Dialogue::Dialogue;

  /// A third, printed with the digit count in force now.
  std::string third() {
    std::ostringstream probe;
    probe.precision(out.precision());
    probe << 1.0 / 3.0;
    return probe.str();
  }
};

const char kRange[] = "10000 600 30 2\n";
const char kMeter[] = "10000 15.2 20 3.5 -1 150\n";
const char kSkyGround[] = "10 290 3 0\n";

TEST(DigitsLeftInForce, EachEntryLeavesItsLastCount) {
  reset_units();
  Session s(std::string(kRange) + kMeter + kSkyGround + kRange);
  EXPECT_EQ(s.third(), "0.333333");  // 6 at start
  range(s.con);
  EXPECT_EQ(s.third(), "0.3333");
  nf_corr(s.con);
  EXPECT_EQ(s.third(), "0.33");
  noise_sky_ground(s.con);
  EXPECT_EQ(s.third(), "0.333");
  range(s.con);
  EXPECT_EQ(s.third(), "0.3333");
  EXPECT_EQ(s.err.str(), "");
}

TEST(DigitsLeftInForce, SkyGroundEndedAtOnceChangesNothing) {
  reset_units();
  // N ended by its first Y factor, or after Y factors that give no
  // temperature, prints no number and leaves R's 4 digits.
  Session s(std::string(kRange) + "10 290 0\n" + "10 290 1e-20 -1\n");
  range(s.con);
  noise_sky_ground(s.con);
  EXPECT_EQ(s.third(), "0.3333");
  noise_sky_ground(s.con);
  EXPECT_EQ(s.third(), "0.3333");
  EXPECT_NE(s.err.str().find("rounds to 1"), std::string::npos);
}

TEST(DigitsLeftInForce, CountsAreSetEvenWhenAValueIsSaidInWords) {
  reset_units();
  // A Y factor beyond what sky and ground give is refused and sets
  // nothing; the one worked after it sets 3.
  Session s(std::string(kRange) + "10 290 100 3 0\n" +
            "10000 1e38 20 3.5 -1 150\n");
  range(s.con);
  noise_sky_ground(s.con);
  EXPECT_EQ(s.third(), "0.333");
  // An excess noise setting of 1e38 dB: no Y factor, no gain, no
  // efficiency, and still 2 digits left in force.
  nf_corr(s.con);
  EXPECT_EQ(s.third(), "0.33");
  EXPECT_EQ(s.out.str().find("inf"), std::string::npos);
  EXPECT_EQ(s.out.str().find("nan"), std::string::npos);
}

}  // namespace
