// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/text_field.h"

#include <cstdio>

namespace {

/// The length of the control character at `text[i]`: 1 for C0 and DEL, 2
/// for a C1 control in UTF-8, 0 when there is none there.
std::size_t control_at(const std::string& text, std::size_t i) {
  const unsigned char b = static_cast<unsigned char>(text[i]);
  if (b < 0x20 || b == 0x7f) return 1;
  // The size test comes first because a 0xc2 may be the last byte, as in "cut \xc2"; with no
  // second byte to read it counts as text.
  if (b == 0xc2 && i + 1 < text.size()) {
    const unsigned char next = static_cast<unsigned char>(text[i + 1]);
    // Second bytes from 0xa0 up make printable characters such as the degree sign, 0xc2 0xb0, and
    // must pass.
    if (next >= 0x80 && next <= 0x9f) return 2;
  }
  return 0;
}

}  // namespace

std::optional<std::string> control_character_in(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t n = control_at(text, i);
    if (n == 0) continue;
    const unsigned char b = static_cast<unsigned char>(text[i]);
    char code[16];
    if (n == 2) {
      // After 0xc2 the second byte equals the code point, so 0xc2 0x85 prints as U+0085 without
      // any decoding.
      std::snprintf(code, sizeof code, "U+%04X",
                    static_cast<unsigned char>(text[i + 1]) & 0xffu);
      return std::string("a control character ") + code;
    }
    switch (b) {
      case '\n': return std::string("a line feed");
      case '\r': return std::string("a carriage return");
      case '\t': return std::string("a tab");
      case 0x1b: return std::string("an escape");
      default: break;
    }
    std::snprintf(code, sizeof code, "0x%02x", b);
    return std::string("a control character ") + code;
  }
  return std::nullopt;
}

std::string blanks_for_controls(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = control_at(text, i);
    if (n == 0) {
      out += text[i++];
    } else {
      out += ' ';
      // Stepping by n takes both bytes of a C1 control at once; a step of one would leave its
      // second byte in the result as a stray byte.
      i += n;
    }
  }
  return out;
}
