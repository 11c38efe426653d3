// Menu keys from a POSIX terminal: one key press, taken at once, not echoed.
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
std::uint16_t read_terminal_key(int fd);
