// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The program's command line: `kovris --help`, `kovris --version` and the
// `kovris pattern` command. Without arguments the program is the menu.
#pragma once

#include <iosfwd>

/// Runs the command that `argv` names (argc > 1) with results on `out` and
/// messages on `err`; returns the exit status: 0 done, 2 a usage error
/// (one line on `err`), 1 a file or stream that could not be written.
int run_command_line(int argc, const char* const* argv, std::ostream& out,
                     std::ostream& err);
