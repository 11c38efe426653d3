// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The one check of UTF-8 text, for every writer that must hand its reader
// well-formed characters: the JSON strings, the text of the SVG and the
// solver's XML, the PDF's text strings. What a writer puts in place of a
// byte that fails the check (U+FFFD, "?") is the writer's affair.
#pragma once

#include <cstddef>
#include <string>

/// The length (1 to 4) of the well-formed UTF-8 sequence that begins at
/// `text[i]`, or 0 when the bytes there are not one: a continuation byte
/// without its lead, a lead without all its continuation bytes, an overlong
/// form (C0 AF for "/"), a surrogate (ED A0 80) or a code point beyond
/// U+10FFFF. Where it is one and `code_point` is given, the character is
/// put there. `i` must be below text.size().
std::size_t utf8_length(const std::string& text, std::size_t i,
                        char32_t* code_point = nullptr);
