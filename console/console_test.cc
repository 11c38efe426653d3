// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/console.h"
#include "console/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

long line_count(const std::string& s) {
  return std::count(s.begin(), s.end(), '\n');
}

// For the death tests, whose messages must reach the real error stream.
struct ToStderr {
  std::istringstream in;
  std::ostringstream out;
  Console con{in, out, std::cerr};
  explicit ToStderr(const std::string& input) : in(input) {}
};

TEST(ConsoleNumber, ReadsItemsAsFormattedExtractionDoes) {
  Dialogue f("12 34\n12abc\n");
  EXPECT_EQ(f.con.number("A: "), 12.0);
  EXPECT_EQ(f.con.number("B: "), 34.0);
  EXPECT_EQ(f.con.number("C: "), 12.0);
  // "abc" is left for the next read.
  EXPECT_EQ(f.con.letter("D: "), 'A');
  EXPECT_EQ(f.out.str(), "A: B: C: D: ");
  EXPECT_EQ(f.err.str(), "");
}

TEST(ConsoleNumber, NonNumberIsReportedTheLineDiscardedAndThePromptAskedAgain) {
  Dialogue f("abc 5\n7\n");
  EXPECT_EQ(f.con.number("\nFrequency in MHz: "), 7.0);
  EXPECT_EQ(f.out.str(), "\nFrequency in MHz: \nFrequency in MHz: ");
  EXPECT_NE(f.err.str().find("\"abc 5\""), std::string::npos) << f.err.str();
  EXPECT_EQ(line_count(f.err.str()), 1);
}

TEST(ConsoleNumber, RefusesWhatIsNotAFiniteNumber) {
  // nan and inf are words here; 1e999 cannot be held; 0,6 is a decimal comma;
  // "1e" and "-" are not whole numbers.
  for (const char* bad : {"nan", "inf", "-infinity", "1e999", "0,6", "1e", "-",
                          ".", "1e+x"}) {
    Dialogue f(std::string(bad) + "\n2.5\n");
    EXPECT_EQ(f.con.number("P: "), 2.5) << bad;
    EXPECT_EQ(f.out.str(), "P: P: ") << bad;
    EXPECT_EQ(line_count(f.err.str()), 1)
        << bad << ": " << f.err.str();
  }
}

TEST(ConsoleNumber, AcceptsTheFormsOfADouble) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"+3", 3}, {"-2.5", -2.5}, {".5", 0.5}, {"5.", 5},
               {"1e3", 1000}, {"1E-2", 0.01}, {"0x10", 0}};
  for (const auto& c : cases) {
    Dialogue f(std::string(c.text) + "\n");
    EXPECT_DOUBLE_EQ(f.con.number("P: "), c.value) << c.text;
    EXPECT_EQ(f.err.str(), "") << c.text;
  }
}

TEST(ConsoleNumber, OutOfRangeIsRefusedWithTheRangeAndAskedAgain) {
  Dialogue f("0 -3 10\n");
  EXPECT_EQ(f.con.number("L: ", Range::positive()), 10.0);
  EXPECT_EQ(f.out.str(), "L: L: L: ");
  EXPECT_NE(f.err.str().find("greater than 0"), std::string::npos);
  EXPECT_EQ(line_count(f.err.str()), 2);
}

TEST(ConsoleNumber, RefusalsLeaveTheOutputPrecisionAlone) {
  Dialogue f("x\n0 1\n");
  f.out.precision(3);
  f.con.number("L: ", Range::positive());
  EXPECT_EQ(f.out.precision(), 3);
}

TEST(ConsoleInteger, ReadsAsIntExtractionDoes) {
  Dialogue f("3.5\n99999999999\n4\n");
  EXPECT_EQ(f.con.integer("N: "), 3);
  EXPECT_DOUBLE_EQ(f.con.number("X: "), 0.5);  // ".5" was left
  EXPECT_EQ(f.con.integer("N: "), 4);         // the huge one is refused
  EXPECT_NE(f.err.str().find("too large"), std::string::npos);
}

TEST(ConsoleFloat, RefusesNumbersBeyondTheFloatRange) {
  Dialogue f("1e300\n2\n");
  EXPECT_EQ(f.con.number_float("F: "), 2.0f);
  EXPECT_NE(f.err.str().find("too large"), std::string::npos);
}

TEST(ConsoleLetter, TakesOneNonBlankCharacterUpperCased) {
  Dialogue f("  \n yes\n");
  EXPECT_EQ(f.con.letter("Q? "), 'Y');
  EXPECT_EQ(f.con.letter("Q? "), 'E');
}

TEST(ConsoleLetterOr, EndOfInputGivesTheDefault) {
  Dialogue f("  \n");
  EXPECT_EQ(f.con.letter_or("T? ", 'N'), 'N');
}

TEST(ConsoleLine, DiscardsTheRestOfTheAnswerThenReadsTheNextLine) {
  Dialogue f("Yes\n\nfile.ps\n");
  EXPECT_EQ(f.con.letter("T? "), 'Y');
  f.con.discard_line();
  EXPECT_EQ(f.con.line("D: "), "");  // an empty description is empty
  EXPECT_EQ(f.con.file_name("F: ").value(), "file.ps");
}

TEST(ConsoleLine, CutsALongLineAndDiscardsTheRest) {
  Dialogue f(std::string(1500, 'd') + "\nname\n");
  EXPECT_EQ(f.con.line("D: ").size(), 1023u);
  EXPECT_EQ(f.con.file_name("F: ").value(), "name");
}

TEST(ConsoleLine, MakesEachControlCharacterABlankAndSaysNothing) {
  // A tab, a CRLF script's carriage return, an escape sequence pasted from
  // a terminal, a C1 next-line: each one blank; the line end stays the end.
  Dialogue f("a\tb\r\n\x1b[1mbold\xc2\x85x\x7f\nname\r\n");
  EXPECT_EQ(f.con.line("D: "), "a b ");
  f.con.discard_line();
  EXPECT_EQ(f.con.line("D: "), " [1mbold x ");
  EXPECT_EQ(f.con.file_name("F: ").value(), "name");
  EXPECT_EQ(f.err.str(), "");
}

TEST(ConsoleFileName, TakesOneWordDroppingTheRestOfItsLine) {
  // "my horn.pdf": the name is "my"; "horn.pdf" answers nothing else.
  Dialogue f("my horn.pdf\nY\n  b.ps \t\r\nc.ps\n");
  EXPECT_EQ(f.con.file_name("F: ").value(), "my");
  EXPECT_EQ(f.err.str(),
            "The file name ended at the blank after \"my\": the rest of the "
            "line (\"horn.pdf\") was dropped.\n");
  EXPECT_EQ(f.con.letter("Q? "), 'Y');
  // Blanks alone after a name (a Windows line end among them) are no text.
  f.err.str("");
  EXPECT_EQ(f.con.file_name("F: ").value(), "b.ps");
  EXPECT_EQ(f.con.file_name("F: ").value(), "c.ps");
  EXPECT_EQ(f.err.str(), "");
}

TEST(ConsoleFileName, RefusesOneTooLong) {
  Dialogue f(std::string(1024, 'n') + " next\n");
  EXPECT_FALSE(f.con.file_name("F: ").has_value());
  EXPECT_NE(f.err.str().find("1023"), std::string::npos);
  EXPECT_EQ(f.con.file_name("F: ").value(), "next");  // the long word is gone
}

TEST(ConsoleStartup, TakesOneCharacterWithoutSkippingBlanks) {
  Dialogue f("\nh");
  EXPECT_TRUE(f.con.startup_char());
  EXPECT_EQ(f.con.menu_key(), 'h');
  EXPECT_FALSE(f.con.startup_char());
}

TEST(ConsoleMenuKey, SkipsBlanksAndKnowsCtrlCAndTheEnd) {
  Dialogue f(" \n\tq\x03");
  EXPECT_EQ(f.con.menu_key(), 'q');
  EXPECT_EQ(f.con.menu_key(), kKeyCtrlC);
  EXPECT_EQ(f.con.menu_key(), kKeyEndOfInput);
}

TEST(ConsoleMenuKey, TakesTheKeyUnitsATerminalGives) {
  // Each input holds one key, then "c": the key must not leave bytes behind.
  struct Case {
    const char* input;
    std::uint16_t key;
  } cases[] = {
      {"\xc3\xa9" "c", 0xC3},               // e acute, two bytes
      {"\xe2\x82\xac" "c", 0xE2},          // euro sign, three bytes
      {"\xf0\x9f\x93\xa1" "c", 0xF0},     // satellite antenna, four bytes
      {"\x1b[A" "c", kKeyNoCharacter},     // cursor up
      {"\x1bOP" "c", kKeyNoCharacter},     // F1
      {"\x1b[15~" "c", kKeyNoCharacter},   // F5
      {"\x1b[[A" "c", kKeyNoCharacter},    // F1 of the Linux console
      {"\x1bx" "c", kKeyNoCharacter},      // Alt-x
      {"\x1b\nc", 0x1B},                   // a lone Esc on its line
  };
  for (const Case& c : cases) {
    Dialogue f(c.input);
    EXPECT_EQ(f.con.menu_key(), c.key) << c.input;
    EXPECT_EQ(f.con.menu_key(), 'c') << c.input;
  }
  // A stray continuation byte, or a lead byte without its continuation,
  // is one key of its own and takes nothing else.
  Dialogue g("\xa9" "c" "\xc3" "c");
  EXPECT_EQ(g.con.menu_key(), 0xA9);
  EXPECT_EQ(g.con.menu_key(), 'c');
  EXPECT_EQ(g.con.menu_key(), 0xC3);
  EXPECT_EQ(g.con.menu_key(), 'c');
  Dialogue end("\x1b");
  EXPECT_EQ(end.con.menu_key(), 0x1B);
  EXPECT_EQ(end.con.menu_key(), kKeyEndOfInput);
}

TEST(ConsoleStartup, SkipsAByteOrderMarkAtTheVeryStart) {
  Dialogue f("\xef\xbb\xbf\nh");
  EXPECT_TRUE(f.con.startup_char());
  EXPECT_EQ(f.con.menu_key(), 'h');
  // Only at the start: later it is a key like any other.
  Dialogue g("\n\xef\xbb\xbfh");
  EXPECT_TRUE(g.con.startup_char());
  EXPECT_EQ(g.con.menu_key(), 0xEF);
  EXPECT_EQ(g.con.menu_key(), 'h');
  Dialogue only("\xef\xbb\xbf");
  EXPECT_FALSE(only.con.startup_char());
}

TEST(ConsolePause, SkipsBlankLinesAndReportsTheEnd) {
  Dialogue f("\n\n  c rest");
  EXPECT_TRUE(f.con.pause("P: "));
  EXPECT_EQ(f.con.menu_key(), 'r');
  Dialogue g("\n \n");
  EXPECT_FALSE(g.con.pause("P: "));
}

TEST(ConsoleEndOfInputDeathTest, InsideADialogueEndsWithStatusOne) {
  EXPECT_EXIT(
      {
        ToStderr f("  \n");
        f.con.number("P: ");
      },
      ::testing::ExitedWithCode(1), "input ended");
  EXPECT_EXIT(
      {
        ToStderr f("abc\n");
        f.con.number("P: ");
      },
      ::testing::ExitedWithCode(1), "input ended");
  EXPECT_EXIT(
      {
        ToStderr f("");
        f.con.letter("Q? ");
      },
      ::testing::ExitedWithCode(1), "input ended");
}

TEST(RangeDescribe, NamesTheAcceptedRange) {
  EXPECT_EQ(Range::positive().describe(), "greater than 0");
  EXPECT_EQ(Range::between(0.001, 10000000).describe(),
            "from 0.001 to 10000000");
  EXPECT_EQ(Range::strictly_between(0, 90).describe(),
            "greater than 0 and less than 90");
  EXPECT_TRUE(Range::between(1, 2).accepts(2));
}

TEST(RangeDescribe, LimitsAreShownAsAUserWouldWriteThem) {
  // 10000 mm in inches is 393.700787...: given as written it is 393.701,
  // shown so and accepted so.
  const Range inches = Range::above_up_to(0.0, as_typed(10000.0 / 25.4));
  EXPECT_EQ(inches.describe(), "greater than 0 and at most 393.701");
  EXPECT_TRUE(inches.accepts(393.701));
  EXPECT_FALSE(inches.accepts(393.7011));
  // A limit 6 digits do not hold is rounded toward the accepted side, so
  // the number named is accepted: 393.7 below an upper limit, 0.333334
  // above a lower one.
  EXPECT_EQ(Range::between(0.0, 10000.0 / 25.4).describe(), "from 0 to 393.7");
  EXPECT_EQ(Range::at_least(1.0 / 3.0).describe(), "at least 0.333334");
  EXPECT_EQ(Range::above(-1.0 / 3.0).describe(), "greater than -0.333333");
  EXPECT_EQ(Range::between(-2.0 / 3.0, 2.0 / 3.0).describe(),
            "from -0.666666 to 0.666666");
  // Limits 6 digits hold keep their plain form.
  EXPECT_EQ(Range::between(-32768, 32767).describe(), "from -32768 to 32767");
  EXPECT_EQ(Range::above_up_to(0, 100).describe(),
            "greater than 0 and at most 100");
  EXPECT_EQ(as_typed(0.0254), 0.0254);
  EXPECT_FALSE(Range::strictly_between(1, 2).accepts(2));
}

}  // namespace
