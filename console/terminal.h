// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The terminal: menu keys, one key press taken at once and not echoed, and
// how the program tells a terminal from a pipe or a file. This is all of the
// program that differs between systems, beside the file writer's system
// calls (output_place.h): terminal_posix.cc for POSIX
// terminals, terminal_windows.cc for the Windows console.
#pragma once

#include <cstdint>

/// Waits (blocking, no polling) for one key press on the terminal `fd` and
/// returns its key code: the character in the low byte; 0x2E03 for Ctrl-C;
/// kKeyNoCharacter (character 0) for a cursor or function key, whose whole escape sequence is
/// taken as the one key; 0x1B for a lone Esc; the first byte of a multi-byte
/// UTF-8 character, whose other bytes are taken with it; kKeyEndOfInput when
/// the terminal is closed.
///
/// The terminal is switched to non-canonical, no-echo, no-signal mode only
/// while it waits, and back before it returns. Any signal that would end the
/// program during the wait (SIGINT and SIGTERM from another process,
/// SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2 and the rest) restores the
/// settings first and then ends the program as the signal would, with its
/// own status; a signal the program was started with ignored stays ignored.
/// A stop (SIGTSTP) restores the settings before the program stops, and the
/// continue (SIGCONT) sets key mode again while the wait goes on. These
/// handlers exist only while waiting.
/// (At a Windows console: its input modes, restored before Ctrl-Break or
/// closing the window ends the program.)
std::uint16_t read_terminal_key(int fd);

/// True when `fd` is a terminal or a Windows console, false for a pipe, a
/// file or a device such as NUL.
bool is_terminal(int fd);

/// True when `fd` is a pipe or a socket: a write there fails when its reader
/// has gone.
bool is_pipe(int fd);

/// Readies the terminal `fd` for the program's output. True when it takes
/// the ANSI sequences that clear the screen.
bool prepare_terminal_output(int fd);

/// Input from a pipe or a file on `fd` is read byte for byte as it is, the
/// same bytes on every system (Windows would drop CRs and stop at Ctrl-Z).
void read_input_as_is(int fd);
