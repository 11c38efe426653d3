// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Text inside a PostScript string "( ... )" as the template files write
// their labels: the canvas of every template and the pages of the pattern
// plot. (The tiled sheets escape their strings as PDF does, with octal
// escapes: drawing/pdf_file.h.)
#pragma once

#include <string>

/// PostScript text in parentheses must keep them balanced (and backslashes
/// escaped) or the file breaks: returns `text` escaped for "( ... ) show",
/// a carriage return or line feed as a blank.
std::string ps_string(const std::string& text);
