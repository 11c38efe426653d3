// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// What one entry leaves to the next: the unit setting and the console's
// digit count, and answers typed ahead on one line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogue/support/kovris_run.h"

namespace {

const char kRange[] = "r\n10000 600 30 2\nc\n";       // leaves 4 digits
const char kMeter[] = "m\n10000 15.2 20 3.5 2.0 150 -1 -1 150\nc\n";  // 2
const char kLens[] = "l\n10000 300 20 22.86 10.16 100 70 60 d n\nc\n";
const char kFit[] = "t\n10000 600 540 55 270 0\nc\n";

/// The text after `label` up to the next blank, comma or line end, in each
/// line of `out` that holds `label`.
std::vector<std::string> values_after(const std::string& out,
                                      const std::string& label) {
  std::vector<std::string> values;
  for (std::size_t p = out.find(label); p != std::string::npos;
       p = out.find(label, p + 1)) {
    const std::size_t start = p + label.size();
    const std::size_t end = out.find_first_of(" ,\n", start);
    values.push_back(out.substr(start, end - start));
  }
  return values;
}

TEST(CrossEntry, LensPhaseCentresTakeTheDigitCountLeftByTheEntryBefore) {
  // The lens prints its horn's phase centres with the precision in force:
  // 6 at start, 4 after a range design, 2 after a meter-reading entry.
  const RunResult r = run_kovris(std::string("\n") + kLens + kRange + kLens +
                                 kMeter + kLens + "q\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // The phase-centre check after the horn's dimensions (the report's own
  // lines, indented, set their own digit count).
  const auto e = values_after(r.out, ": E-Plane phase center is ");
  ASSERT_EQ(e.size(), 3u) << r.out;
  EXPECT_EQ(e[0], "0.51287");  // 0.512870 at 6 digits, trailing zero dropped
  EXPECT_EQ(e[1], "0.5129");
  EXPECT_EQ(e[2], "0.51");
}

TEST(CrossEntry, AW2IMUWithoutPhasingLengthLeavesThreeDigits) {
  // Its last number is the flare angle with 3 digits; the words after it
  // keep 3 in force.
  const RunResult r = run_kovris(
      std::string("\n") + "w\n10000\nn\n20 36.565\nn\nc\n" + kLens + "q\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto e = values_after(r.out, ": E-Plane phase center is ");
  ASSERT_EQ(e.size(), 1u) << r.out;
  EXPECT_EQ(e[0], "0.513");
}

TEST(CrossEntry, CurveFittingProgressTakesTheDigitCountLeftBefore) {
  const RunResult alone = run_kovris(std::string("\n") + kFit + "q\n");
  const RunResult after_range =
      run_kovris(std::string("\n") + kRange + kFit + "q\n");
  ASSERT_EQ(alone.status, 0) << alone.err;
  ASSERT_EQ(after_range.status, 0) << after_range.err;
  const auto six = values_after(alone.out, " Curve fitting, error = ");
  const auto four = values_after(after_range.out, " Curve fitting, error = ");
  ASSERT_GT(six.size(), 100u);
  ASSERT_EQ(four.size(), six.size()) << "the same search, line for line";
  EXPECT_EQ(six.front(), "151.302");
  EXPECT_EQ(four.front(), "151.3");
  // Every progress line is the same number, to 4 digits instead of 6.
  for (std::size_t i = 0; i < six.size(); i += 97) {
    int digits = 0;
    for (char ch : four[i].substr(0, four[i].find('e')))
      if (ch >= '0' && ch <= '9' && (digits > 0 || ch != '0')) ++digits;
    EXPECT_LE(digits, 4) << four[i];
    const double a = std::stod(six[i]), b = std::stod(four[i]);
    EXPECT_LE(std::fabs(a - b), 6e-4 * std::fabs(a)) << "line " << i;
  }
}

TEST(CrossEntry, TheUnitSettingCarriesOverUntilSwitchedBack) {
  const RunResult r = run_kovris(
      "\nu\ny\nc\nr\n10000 24 100 6\nc\nu\ny\nc\nr\n10000 600 30 2\nc\nq\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t second_r = r.out.find("Currently using English");
  ASSERT_NE(second_r, std::string::npos);
  const std::string inches = r.out.substr(0, second_r);
  const std::string metric = r.out.substr(second_r);
  EXPECT_NE(inches.find("to be measured, in  inches : "), std::string::npos);
  EXPECT_NE(inches.find("range length in feet  : "), std::string::npos);
  EXPECT_NE(metric.find("to be measured, in  mm.  : "), std::string::npos);
  EXPECT_NE(metric.find("range length in meters: "), std::string::npos);
}

TEST(CrossEntry, AnswersTypedAheadOnOneLineAnswerTheNextPrompts) {
  // One answer a line, or all on one line, or the first answers already
  // after the pause's "c": the same dialogue.
  const RunResult lines =
      run_kovris("\nr\n10000\n600\n30\n2\nc\nq\n");
  const RunResult one_line = run_kovris("\nr\n10000 600 30 2\nc\nq\n");
  const RunResult after_pause = run_kovris("\nJ\nc r 10000 600\n30 2 c q\n");
  ASSERT_EQ(lines.status, 0);
  EXPECT_EQ(one_line.out, lines.out);
  EXPECT_EQ(one_line.err, "");
  const std::string huh = "Huh?\n\nEnter C to continue: ";
  const std::size_t cut = after_pause.out.find(huh);
  ASSERT_NE(cut, std::string::npos);
  // Drop the "Huh?", its pause and the menu shown again after it.
  std::string rest = after_pause.out.substr(0, cut) +
                     after_pause.out.substr(cut + huh.size());
  const std::size_t menu_again = rest.find("\nEnter first letter", cut);
  const std::size_t menu_end = rest.find("   Quit\n", menu_again);
  rest.erase(menu_again, menu_end + 8 - menu_again);
  EXPECT_EQ(rest, lines.out);
}

}  // namespace
