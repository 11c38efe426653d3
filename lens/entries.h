// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The door of the lens room: menu entry L, a metal-plate lens for a
// rectangular horn feed (entries.cc), and its command (commands.cc). Both
// call the design (lens_design.h) and print its report (lens_report.h).
#pragma once

#include <iosfwd>

class Console;

/// Asks the frequency, lens diameter and plate spacing, the feed waveguide
/// and the horn; prints the design and its plate table, and offers to save
/// the banner, the report and a character sketch to a text file.
void mlens(Console& con);

/// The command of the same entry, `kovris lens`: the arguments from argv[1]
/// (the command's name) on, the report on `out`, messages on `err`. It
/// calls the entry's design and prints its report, so the figures and the
/// saved file are the dialogue's. Returns 0 done, 2 a usage error or a
/// refused value, 1 a file or stream not written.
int run_lens(int argc, const char* const* argv, std::ostream& out,
             std::ostream& err);
