// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "console/test_support.h"

namespace {

/// 25.4 as a float, widened: the millimetres of one inch the program uses.
constexpr double kInchAsFloat = 25.399999618530273;

// The unit setting outlives a test, so it is put back after each one; otherwise a test that
// switched to inches would change the results of those that run after it.
class Length : public ::testing::Test {
 protected:
  void TearDown() override { reset_units(); }
};

TEST_F(Length, AsksInMillimetresOrInchesAndReturnsMillimetres) {
  reset_units();
  Dialogue mm("12.5\n");
  EXPECT_EQ(ask_length(mm.con, "L: ", Range::positive(), Overflow::kLength),
            12.5);
  EXPECT_EQ(mm.out.str(), "L: ");
  EXPECT_EQ(mm.err.str(), "");

  switch_to_inches();
  Dialogue in("2\n");
  // The inch is the float 25.4 widened to double, so 2 inches are 50.799999237060547 mm and an
  // exact comparison with 50.8 would fail.
  EXPECT_EQ(ask_length(in.con, "L: ", Range::positive(), Overflow::kLength),
            2 * kInchAsFloat);
}

TEST_F(Length, TheRangeAppliesToTheNumberAsTyped) {
  switch_to_inches();
  // The range is in inches: 30 inches (762 mm) passes a range up to 100,
  // 300 inches does not.
  Dialogue d("300\n30\n");
  EXPECT_EQ(ask_length(d.con, "L: ", Range::between(0, 100), Overflow::kLength),
            30 * kInchAsFloat);
  // The refusal shows the bounds as typed, in inches, without converting them to millimetres.
  EXPECT_EQ(d.err.str(),
            "The answer 300 is not accepted here: enter a number from 0 to "
            "100.\n");
}

TEST_F(Length, AnOverflowIsRefusedInTheWordsAskedFor) {
  switch_to_inches();
  struct Case {
    Overflow overflow;
    const char* refusal;
  };
  // 1e308 inches would be 2.54e309 mm, which no double holds, so the prompt appears a second time
  // and the answer 1 gives one inch. Range::any() has no upper bound to stop the number earlier.
  for (const Case& c :
       {Case{Overflow::kLength,
             "The length 1e+308 inches is too large to use: enter a smaller "
             "length.\n"},
        Case{Overflow::kNumber,
             "The number 1e+308 is too large to use as a length: enter a "
             "smaller number.\n"}}) {
    Dialogue d("1e308\n1\n");
    EXPECT_EQ(ask_length(d.con, "L: ", Range::any(), c.overflow), kInchAsFloat);
    EXPECT_EQ(d.err.str(), c.refusal);
    EXPECT_EQ(d.out.str(), "L: L: ");
  }
  // With kPassOn the same overflow comes back as an infinity after a single question, and nothing
  // is written to the error stream.
  Dialogue pass("1e308");
  EXPECT_TRUE(
      std::isinf(ask_length(pass.con, "L: ", Range::any(), Overflow::kPassOn)));
  EXPECT_EQ(pass.err.str(), "");
  EXPECT_TRUE(pass.all_read());
}

TEST_F(Length, AnotherUnitNamesItselfInTheRefusal) {
  reset_units();
  // 1e306 times 1000 overflows, while 2 gives 2000 mm. The refusal takes its word from the
  // LengthUnit passed in, although millimetres are the unit in force.
  Dialogue d("1e306\n2\n");
  EXPECT_EQ(ask_length_in(d.con, "L: ", LengthUnit{1000.0, "meters"},
                          Range::positive(), Overflow::kLength),
            2000.0);
  EXPECT_EQ(d.err.str(),
            "The length 1e+306 meters is too large to use: enter a smaller "
            "length.\n");
}

TEST_F(Length, TheUserUnitIsTheSettingInForce) {
  reset_units();
  EXPECT_EQ(user_unit().mm, 1.0);
  EXPECT_STREQ(user_unit().name, "mm");
  switch_to_inches();
  EXPECT_EQ(user_unit().mm, kInchAsFloat);
  EXPECT_STREQ(user_unit().name, "inches");
}

TEST_F(Length, AFloatLengthRefusesZeroAndOverflowInFloat) {
  switch_to_inches();
  // 1e-46 is 0 as a float; 2^124 = 2.126764793e37 inches is 5.4e38 mm,
  // beyond FLT_MAX (3.4e38), although 2^124 itself is a float.
  Dialogue d("1e-46\n2.126764793e37\n3\n");
  // The expected value is a float product, as in the function; a product in double could differ in
  // its last digits. The second answer rounds to 2^124 as a float, which prints with the same ten
  // digits that were typed.
  EXPECT_EQ(ask_positive_length_float(d.con, "D: "), 25.4f * 3.0f);
  EXPECT_EQ(
      d.err.str(),
      "That number is too small to hold as a length: enter a larger "
      "number.\n"
      "The number 2.126764793e+37 is too large to use as a length: enter a "
      "smaller number.\n");
}

TEST_F(Length, ShownInTheUserUnitWithEitherWord) {
  reset_units();
  EXPECT_EQ(length_text(20.0, UnitWord::kName), "20 mm");
  EXPECT_EQ(length_text(10.0, UnitWord::kPromptWord), "10 mm.");
  // Six significant digits cannot show 1234567 in full, so %g rounds it and changes to the
  // exponent form.
  EXPECT_EQ(length_text(1234567.0, UnitWord::kName), "1.23457e+06 mm");
  switch_to_inches();
  // 10 mm / 25.4 = 0.3937007...; 38.1 mm is 1.5 inches.
  EXPECT_EQ(length_text(10.0, UnitWord::kPromptWord), "0.393701 inches");
  // Dividing by the float inch gives slightly more than 1.5, and rounding to six digits hides the
  // difference.
  EXPECT_EQ(length_text(38.1, UnitWord::kName), "1.5 inches");
}

TEST_F(Length, WrittenOnAStreamInItsPrecisionWithThePaddedUnit) {
  reset_units();
  std::ostringstream mm;
  mm.precision(4);
  mm << in_user_unit(150.4321) << "|";
  // Precision 4 cuts 150.4321 to 150.4. Of the two blanks before "mm.", one is written by the
  // operator and the other belongs to the padded unit text.
  EXPECT_EQ(mm.str(), "150.4  mm.  |");
  // Writing a length must leave the stream's precision as the caller set it.
  EXPECT_EQ(mm.precision(), 4);
  switch_to_inches();
  // 127 mm is 5 inches; 100 mm is 3.937007874 inches.
  std::ostringstream in;
  in.precision(3);
  in << in_user_unit(127.0) << "|" << in_user_unit(100.0);
  EXPECT_EQ(in.str(), "5  inches |3.94  inches ");
}

}  // namespace
