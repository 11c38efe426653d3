// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Plain-text files the program writes (help texts, the lens report).
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

class Console;

struct Written;

/// "Cannot open output file for output": every file the program cannot
/// open gets these words, followed by the name and the system's reason when
/// there was a name to open (`w`), or else by why there was none (a name
/// longer than 1023 characters, the one name refused).
std::string not_opened_message(const Written* w = nullptr);

/// Says `words`, the not_opened_message of a file, on the error stream as
/// every dialogue says it: the console's output flushed before it, and no
/// line end after it.
void say_not_opened(Console& con, const std::string& words);

/// Both: says the not_opened_message of `w` and returns the words.
std::string report_not_opened(Console& con, const Written* w = nullptr);

/// Writes the file `name` whole, filled by `write` (console/output_file.h:
/// a file there is replaced only by a whole new one). A file that cannot be
/// opened, or no name (one refused as too long), is reported on the error
/// stream with "Cannot open output file for output", as the templates
/// report it, rather than lost in silence; one that cannot be written in
/// full is reported in one line with the file's name and the system's
/// reason. Returns the words it said (a command says them as its failure);
/// "" when the file was written whole.
std::string write_text_file(Console& con,
                            const std::optional<std::string>& name,
                            const std::function<void(std::ostream&)>& write);
