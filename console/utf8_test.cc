// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, WellFormedSequencesWithTheirCharacters) {
  // The byte forms are worked from the code points by the UTF-8 rule
  // (RFC 3629): U+00B0 degree sign, U+00D8 O with stroke, U+20AC euro sign,
  // U+1F4E1 satellite antenna, and the ends of each length.
  const struct {
    const char* bytes;
    std::size_t length;
    char32_t code_point;
  } cases[] = {
      {"A", 1, 0x41},           {"\x7F", 1, 0x7F},
      {"\xC2\xB0", 2, 0xB0},    {"\xC3\x98 60", 2, 0xD8},
      {"\xC2\x80", 2, 0x80},    {"\xDF\xBF", 2, 0x7FF},
      {"\xE2\x82\xAC", 3, 0x20AC}, {"\xE0\xA0\x80", 3, 0x800},
      {"\xED\x9F\xBF", 3, 0xD7FF}, {"\xEE\x80\x80", 3, 0xE000},
      {"\xEF\xBF\xBF", 3, 0xFFFF}, {"\xF0\x90\x80\x80", 4, 0x10000},
      {"\xF0\x9F\x93\xA1", 4, 0x1F4E1}, {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
  };
  for (const auto& c : cases) {
    char32_t cp = 0;
    EXPECT_EQ(utf8_length(c.bytes, 0, &cp), c.length) << c.bytes;
    EXPECT_EQ(cp, c.code_point) << c.bytes;
    EXPECT_EQ(utf8_length(c.bytes, 0), c.length) << c.bytes;
  }
  // Not only at the start.
  char32_t cp = 0;
  EXPECT_EQ(utf8_length("Horn \xC3\x98", 5, &cp), 2u);
  EXPECT_EQ(cp, 0xD8u);
}

TEST(Utf8, WhatIsNotUtf8) {
  const char* const cases[] = {
      "\x80",             // a continuation byte alone
      "\xBF" "A",
      "\xE9t\xE9",        // Latin-1 e acute
      "\xC0\xAF",         // overlong "/"
      "\xC1\xBF",         // overlong U+7F
      "\xE0\x80\xAF",     // overlong in three bytes
      "\xE0\x9F\xBF",     // overlong U+7FF
      "\xF0\x8F\xBF\xBF", // overlong U+FFFF
      "\xED\xA0\x80",     // the first surrogate
      "\xED\xBF\xBF",     // the last
      "\xF4\x90\x80\x80", // beyond U+10FFFF
      "\xF5\x80\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF",
      "\xC3" "A",         // a lead without its continuation
      "\xE2\x82",         // cut short by the end of the text
      "\xF0\x9F\x93",
  };
  for (const char* bytes : cases) {
    char32_t cp = 0x2A;
    EXPECT_EQ(utf8_length(bytes, 0, &cp), 0u) << bytes;
    EXPECT_EQ(cp, 0x2Au) << "left as it was";
  }
}

}  // namespace
