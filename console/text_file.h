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

/// What became of a text file: written whole, not opened (or no name to
/// open), or cut short; `words` say the last two as the dialogues say them.
struct TextFileResult {
  enum class Kind { kWritten, kNotOpened, kCutShort };
  Kind kind = Kind::kWritten;
  std::string words;  ///< "" when written whole
};

/// Writes the file `name` whole, filled by `write` (console/output_file.h:
/// a file there is replaced only by a whole new one), and says nothing. A
/// file that cannot be opened, or no name (one refused as too long), gets
/// "Cannot open output file for output", as the templates word it, rather
/// than being lost in silence; one that cannot be written in full gets one
/// line with the file's name and the system's reason. A command gives the
/// words as its failure.
TextFileResult write_text_file(const std::optional<std::string>& name,
                               const std::function<void(std::ostream&)>& write);

/// Says the words of `r` on the error stream as the dialogues say them: a
/// file not opened with no line end after it (say_not_opened), one cut
/// short as one line; nothing for a file written whole.
void say_text_file_result(Console& con, const TextFileResult& r);

/// Both, for a dialogue: writes the file, says its words, and returns them.
std::string write_text_file(Console& con,
                            const std::optional<std::string>& name,
                            const std::function<void(std::ostream&)>& write);
