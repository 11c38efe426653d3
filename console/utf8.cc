// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/utf8.h"

// Decodes one UTF-8 character: the lead byte gives the length and the first bits, and each
// continuation byte adds six more. The range check then rejects forms the bit patterns alone would
// let through: C0 AF decodes to 0x2F, below the 0x80 that two bytes must reach.
std::size_t utf8_length(const std::string& text, std::size_t i,
                        char32_t* code_point) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  std::size_t n;
  char32_t cp;
  if (lead < 0x80) {
    n = 1;
    cp = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    n = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    n = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    n = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  if (n > text.size() - i) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  // The least code point each length may carry: shorter forms are overlong.
  static const char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  // Stored only after every check, so a failed call leaves the caller's value untouched.
  if (code_point) *code_point = cp;
  return n;
}
