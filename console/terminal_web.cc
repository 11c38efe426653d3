// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The terminal of the web page build: a page has none. The page runs the
// commands and never the menu, so no key is ever waited for; a read that
// would block in a browser ends the input at once instead.
#include "console/terminal.h"

#include "console/console.h"

std::uint16_t read_terminal_key(int) { return kKeyEndOfInput; }

bool is_terminal(int) { return false; }

/// The page's standard output is a string stream, never a pipe whose reader
/// could go away.
bool is_pipe(int) { return false; }

bool prepare_terminal_output(int) { return false; }

void read_input_as_is(int) {}
