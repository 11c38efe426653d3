// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Reads the program's console output and files, for the dialogue tests:
// one entry's text, a number or a line by the label it follows, and the one
// check that no number is written as nan or inf.
#pragma once

#include <string>
#include <vector>

/// What the `which`-th entry of a session wrote (counting from 0): from the
/// end of that menu to the pause after it, or to the end of the output when
/// no pause follows. "" when the session shows fewer menus.
std::string entry_output(const std::string& out, int which = 0);

/// What each entry of a session wrote, in order (entries that end in a
/// pause only).
std::vector<std::string> entry_outputs(const std::string& out);

/// `x` written with `digits` significant digits, as "%g" writes it.
std::string g(double x, int digits);
/// A number as written, read back and written again with `digits` digits.
std::string g(const std::string& written, int digits);

/// What follows the first `label` in `text` ("" when there is none).
std::string after(const std::string& text, const std::string& label);

/// The first line of `text` that contains `piece`, without its line end;
/// "<no line with ...>" when there is none, so that a comparison shows it.
std::string line_with(const std::string& text, const std::string& piece);

/// The description line of a template: the first line that begins and ends
/// with "%" ("%%" when the description is empty).
std::string description_line(const std::string& text);

/// The number written right after the first `label` in `text` (blanks
/// skipped), or NaN when there is no such label or no number after it.
double number_after(const std::string& text, const std::string& label);

/// The first `count` numbers after the first `label` in `text`, as written
/// (words between them skipped); fewer when the text ends first.
std::vector<std::string> numbers_after(const std::string& text,
                                       const std::string& label,
                                       std::size_t count);

/// True when `text` holds a token where a number stands spelled nan, inf or
/// infinity, in any case and with an optional sign ("-nan", "inf dBi",
/// "1 mm INF mm lineto"). Text between double quotes on a line is the
/// user's own echoed answer and is not looked at.
bool has_nan_or_inf(const std::string& text);

/// One "% sheet R,C of ROWS,COLUMNS: page P, x X0 to X1 mm, y Y0 to Y1 mm"
/// line of a tiled-sheets file: the sheet's row and column, how many there
/// are, and the window (mm) of template page P the sheet shows.
struct SheetComment {
  int row, column, rows, columns, page;
  double x0, x1, y0, y1;
};

/// Every sheet line of `text`, in file order.
std::vector<SheetComment> sheet_comments(const std::string& text);

/// The messages of a run's error stream as the command `command` says them:
/// each message with its blanks trimmed and inner runs made one,
/// "kovris COMMAND: " before. A message is a line, or the lines the
/// dialogue breaks one long message into on the screen: a paragraph set off
/// by a blank line before and after it (as the phase-centre words are).
std::string as_command_messages(const std::string& err,
                                const std::string& command);
