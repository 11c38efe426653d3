// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// A text typed for a file (a template's description line): nothing but
// text. A line feed in it would end a PostScript comment and run the rest
// as drawing commands (a stray line across the printed template); a
// carriage return or a form feed ends the line for some readers; XML 1.0
// has no room for most control characters at all; a DXF value ends at its
// line end. So such a text holds no control character:
//
//  - the C0 controls 0x00 to 0x1f (tab, line feed, carriage return,
//    escape, ...),
//  - DEL, 0x7f,
//  - the C1 controls U+0080 to U+009F written in UTF-8 (0xc2 0x80 to
//    0xc2 0x9f): U+0085, the next-line character, is a line end to some
//    readers, and none of them is a character a builder means to type.
//
// A lone byte 0x80 to 0x9f that is not part of a UTF-8 character is no
// control character of the text's own (it is Windows-1252 or broken UTF-8)
// and passes; each writer deals with bytes that are not UTF-8 as it does.
//
// A command refuses such a text, naming the character (`control_character_in`);
// a dialogue line has each one folded to a blank (`blanks_for_controls`).
#pragma once

#include <optional>
#include <string>

/// The first control character in `text` (above), in words: "a line feed",
/// "a carriage return", "a tab", "an escape", otherwise "a control
/// character 0x07" (two hex digits) or, for C1, "a control character
/// U+0085". Nullopt when `text` holds none.
std::optional<std::string> control_character_in(const std::string& text);

/// `text` with each control character (a C1 control's two bytes together)
/// made one blank; everything else as it was.
std::string blanks_for_controls(const std::string& text);
