// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// A message too long for the 80-column screen is broken over lines where it
// reads well; a command gives each message as one line (one line on its
// error stream, one string in its JSON). The message marks its screen breaks
// with `message_break`, and the stream it is written to decides: a line end
// on the screen, a blank on a stream marked with `messages_in_one_line`.
#pragma once

#include <iosfwd>
#include <string>

/// Writes a screen break of a long message: "\n", or " " on a stream marked
/// by messages_in_one_line.
std::ostream& message_break(std::ostream& os);

/// Marks `os` so that the message breaks written to it are blanks.
void messages_in_one_line(std::ostream& os);

/// Writes `screen`, a message as the screen shows it, to `os`: each line
/// end that breaks a paragraph (a lone "\n" between two characters of
/// text) as message_break, every other character as it is. For words kept
/// in their screen form, as the designs keep them, and said on a console
/// or a command's error stream.
void write_message(std::ostream& os, const std::string& screen);

/// `text` as one line: every run of blanks and line ends one blank, none at
/// either end. A message as a command gives it: one line on its error
/// stream, one string in its JSON.
std::string one_line(const std::string& text);
