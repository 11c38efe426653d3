// Plain-text files the program writes (help texts, the lens report).
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

class Console;

/// Creates or empties the file `name` and lets `write` fill it. A file that
/// cannot be opened or written, or no name (one refused as too long), is
/// reported on the error stream with "Cannot open output file for output",
/// as the templates report it, rather than lost in silence.
void write_text_file(Console& con, const std::optional<std::string>& name,
                     const std::function<void(std::ostream&)>& write);
