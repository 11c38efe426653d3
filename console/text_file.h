// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Plain-text files the program writes (help texts, the lens report).
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

class Console;

/// "Cannot open output file for output" on the error stream (no line end,
/// the console's output flushed before it): every file the program cannot
/// open gets these words.
void report_not_opened(Console& con);

/// Creates or empties the file `name` and lets `write` fill it. A file that
/// cannot be opened, or no name (one refused as too long), is reported on
/// the error stream with "Cannot open output file for output", as the
/// templates report it, rather than lost in silence; one that cannot be
/// written in full is reported and, when the program created it, removed
/// (see console/output_file.h).
void write_text_file(Console& con, const std::optional<std::string>& name,
                     const std::function<void(std::ostream&)>& write);
