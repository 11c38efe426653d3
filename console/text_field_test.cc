// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/text_field.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct Named {
  std::string text;
  const char* words;  ///< nullptr: no control character
};

TEST(TextField, NamesTheFirstControlCharacterInWords) {
  const Named cases[] = {
      {"first line\nsecond", "a line feed"},
      {"ends in a return\r", "a carriage return"},
      {"a\tb", "a tab"},
      {"\x1b[31mred", "an escape"},
      {"bell\a", "a control character 0x07"},
      {"nul\0in it"s, "a control character 0x00"},
      {"unit sep\x1f", "a control character 0x1f"},
      {"form\ffeed", "a control character 0x0c"},
      {"rub\x7fout", "a control character 0x7f"},
      // C1 in UTF-8: next line U+0085, and both ends of the block.
      {"next\xc2\x85line", "a control character U+0085"},
      {"\xc2\x80", "a control character U+0080"},
      {"\xc2\x9f", "a control character U+009F"},
      // The first of two is named.
      {"x\ty\nz", "a tab"},
      // Text: blanks, punctuation, UTF-8 letters, the characters just
      // above C1 (U+00A0 no-break space, U+00B0 degree sign), a lone byte
      // 0x85 that is no UTF-8 character, and a 0xc2 at the very end.
      {"", nullptr},
      {"20 dB horn for 10368 MHz, WR-90 (copper) 100% ~", nullptr},
      {"Gr\xc3\xbc\xc3\x9f" "e \xc2\xa0 45\xc2\xb0", nullptr},
      {"Windows-1252 \x85", nullptr},
      {"cut \xc2", nullptr},
  };
  for (const Named& c : cases) {
    const auto got = control_character_in(c.text);
    if (c.words == nullptr)
      EXPECT_FALSE(got.has_value()) << c.text << ": " << *got;
    else
      EXPECT_EQ(got.value_or("<none>"), c.words) << c.text;
  }
}

TEST(TextField, FoldsEachControlCharacterToOneBlank) {
  const struct {
    std::string typed, folded;
  } cases[] = {
      {"tab\there", "tab here"},
      {"line ends in a return\r", "line ends in a return "},
      {"two\t\tblanks", "two  blanks"},
      {"\x1b[1mbold", " [1mbold"},
      {"a\0b\x7f"s, "a b "},
      {"next\xc2\x85line", "next line"},
      {"no-break\xc2\xa0space stays", "no-break\xc2\xa0space stays"},
      {"lone \x85 byte stays", "lone \x85 byte stays"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::string got = blanks_for_controls(c.typed);
    EXPECT_EQ(got, c.folded) << c.typed;
    EXPECT_FALSE(control_character_in(got).has_value()) << c.typed;
  }
}

}  // namespace
