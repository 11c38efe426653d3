// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The fixed parts of the two help texts: their headings and short lines,
// their order, the 78-column limit and their length.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/help_text.h"
#include "console/test_support.h"

namespace {

std::string info_text() {
  std::ostringstream s;
  info_listing(s);
  return s.str();
}

std::string printing_text() {
  std::ostringstream s;
  post_print(s);
  return s.str();
}

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() &&
         s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The calibration file's line names the install folder, which the builder
// chooses; only a folder too long to fit may push that one line past 78.
bool is_install_path_line(const std::string& line) {
#ifdef _WIN32
  // The Windows program's calibration file lies beside it.
  return line == "      calibrate.ps in the KOVRIS folder";
#endif
  return line.rfind("      /", 0) == 0 &&
         ends_with(line, "/kovris/calibrate.ps") &&
         line.find(' ', 6) == std::string::npos;
}

void expect_fits_console(const std::string& text) {
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find('\t'), std::string::npos);
  EXPECT_EQ(text.find('\r'), std::string::npos);
  int n = 0;
  for (const std::string& line : lines_of(text)) {
    ++n;
    if (is_install_path_line(line) && line.size() - 6 > 72) continue;
    EXPECT_LE(line.size(), 78u) << "line " << n << ": " << line;
  }
}

TEST(InfoListing, HeadingsInOrderByteForByte) {
  const std::string text = info_text();
  // Each heading stands on its own line with a blank line after it; M says
  // what it was called before.
  const std::vector<std::string> headings = {
      "\nVERSION 3:\n\n",
      "\nMENU CHOICES:\n\n",
      "\n  H\n\n",
      "\n  E\n\n",
      "\n  D\n\n",
      "\n  L\n\n",
      "\n  R\n\n",
      "\n  M  (was C in previous versions)\n\n",
      "\n  P\n\n",
      "\n  I\n\n",
      "\n  U\n\n",
      "\n  O\n\n",
      "\n  F\n\n",
      "\n  N\n\n",
      "\n  C\n\n",
      "\n  G\n\n",
      "\n  W\n\n",
      "\n  Q\n\n'Q' for Quit ends the program.\n\n\n",
  };
  std::size_t from = 0;
  for (const std::string& h : headings) {
    const std::size_t at = text.find(h, from);
    ASSERT_NE(at, std::string::npos) << "missing or out of order: " << h;
    EXPECT_EQ(text.find(h, at + 1), std::string::npos) << "twice: " << h;
    from = at + h.size() - 1;
  }
  EXPECT_EQ(text.find("\n  M\n"), std::string::npos);
  EXPECT_TRUE(ends_with(text, "\n  Q\n\n'Q' for Quit ends the program.\n\n\n"));
  // The introduction comes first and names the program.
  EXPECT_EQ(text.rfind("KOVRIS", 0), 0u);
}

TEST(InfoListing, FitsTheConsoleAndHasItsLength) {
  const std::string text = info_text();
  expect_fits_console(text);
  const int n = static_cast<int>(lines_of(text).size());
  EXPECT_GE(n, 195);  // about 215 lines
  EXPECT_LE(n, 235);
}

TEST(PostPrint, TitleScaleLineAndScriptsByteForByte) {
  const std::string text = printing_text();
  const std::string title = "\n            PRINTING POSTSCRIPT[tm] FILES\n\n";
  EXPECT_EQ(text.rfind(title, 0), 0u);
  const std::size_t scale = text.find("\n              1.0 1.0 scale\n");
  const std::size_t debian = text.find("apt-get install ghostscript\n");
  const std::size_t batch =
      text.find("\n      The batch files are as follows:\n\n");
  ASSERT_NE(scale, std::string::npos);
  ASSERT_NE(debian, std::string::npos);
  ASSERT_NE(batch, std::string::npos);
  EXPECT_LT(scale, debian);
  EXPECT_LT(debian, batch);

  // Two scripts, each: its name, a blank line, its one command line
  // indented by exactly three blanks; they end the text.
  const std::vector<std::string> after = lines_of(text.substr(batch + 1));
  ASSERT_EQ(after.size(), 9u);
  EXPECT_EQ(after[1], "");
  const char* names[] = {"kovris-view", "kovris-print"};
  for (int i = 0; i < 2; ++i) {
    const std::size_t at = 2 + 4 * i;
    EXPECT_EQ(after[at], std::string("      ") + names[i]);
    EXPECT_EQ(after[at + 1], "");
    EXPECT_EQ(after[at + 2].rfind("   gs -", 0), 0u) << after[at + 2];
    EXPECT_NE(after[at + 2].find("-dSAFER"), std::string::npos);
    EXPECT_NE(after[at + 2].find("\"$1\""), std::string::npos);
    if (i == 0) {
      EXPECT_EQ(after[at + 3], "");
    }
  }
  EXPECT_NE(after[8].find("-r60x60"), std::string::npos);
}

TEST(PostPrint, NamesTheInstalledCalibrationFile) {
  int found = 0;
  for (const std::string& line : lines_of(printing_text()))
    if (is_install_path_line(line)) ++found;
  EXPECT_EQ(found, 1);
  EXPECT_NE(printing_text().find("Ghostscript"), std::string::npos);
}

TEST(PostPrint, FitsTheConsoleAndHasItsLength) {
  const std::string text = printing_text();
  expect_fits_console(text);
  const int n = static_cast<int>(lines_of(text).size());
  EXPECT_GE(n, 82);  // about 91 lines: the forms of the file name take ten
  EXPECT_LE(n, 98);
}

}  // namespace

namespace {

TEST(InfoListing, EntryISaysThePatternCommandInASentence) {
  // In entry I's own paragraph, after the words about saving the text.
  const std::string text = info_text();
  const std::size_t i = text.find("\n  I\n");
  const std::size_t saved = text.find("This text can be saved to a file.\n", i);
  const std::size_t command = text.find(
      "Outside the menu, the command kovris pattern TEMPLATE prints the E- and\n"
      "H-plane patterns of a horn from its template, with the beamwidths and the\n"
      "edge taper and efficiency it gives a dish (see kovris pattern --help).\n\n",
      saved);
  ASSERT_NE(i, std::string::npos);
  EXPECT_NE(saved, std::string::npos);
  EXPECT_NE(command, std::string::npos);
  EXPECT_LT(command, text.find("\n  U\n"));
}

}  // namespace
