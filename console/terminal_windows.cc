// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu keys from a Windows console: the console's input modes are changed
// only while the menu waits, the key comes from the console's input records
// (see console_keys.h), and a handler for the console's control events puts
// the modes back before Ctrl-Break or closing the window ends the program,
// and turns a Ctrl-C event into the Ctrl-C key.
#include "console/terminal.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdlib>

#include "console/console.h"
#include "console/console_keys.h"

namespace {

// What the control handler, which runs on a thread of its own, needs to put
// the console back.
HANDLE g_saved_handle = INVALID_HANDLE_VALUE;
DWORD g_saved_mode = 0;
volatile LONG g_saved_valid = 0;

// The output modes found at start, put back at exit.
HANDLE g_output_handle = INVALID_HANDLE_VALUE;
DWORD g_output_mode = 0;

/// The Ctrl-C key as the console's input buffer holds it.
INPUT_RECORD ctrl_c_record() {
  INPUT_RECORD r = {};
  r.EventType = KEY_EVENT;
  r.Event.KeyEvent.bKeyDown = TRUE;
  r.Event.KeyEvent.wRepeatCount = 1;
  r.Event.KeyEvent.wVirtualKeyCode = 'C';
  r.Event.KeyEvent.wVirtualScanCode = 0x2E;
  r.Event.KeyEvent.uChar.UnicodeChar = 0x03;
  r.Event.KeyEvent.dwControlKeyState = LEFT_CTRL_PRESSED;
  return r;
}

BOOL WINAPI restore_and_end(DWORD event) {
  if (!g_saved_valid) return FALSE;
  // Ctrl-C while the menu waits is the Ctrl-C key, however the console hands
  // it on: with the console's own Ctrl-C handling off it is a key record, but
  // a control event may still come (another program's, or Wine's at a Unix
  // terminal, where Ctrl-C is a signal). The key goes into the input that the
  // menu is waiting on, and the menu quits as it does for the key.
  if (event == CTRL_C_EVENT) {
    const INPUT_RECORD r = ctrl_c_record();
    DWORD written = 0;
    if (WriteConsoleInputW(g_saved_handle, &r, 1, &written) && written == 1)
      return TRUE;
  }
  SetConsoleMode(g_saved_handle, g_saved_mode);
  return FALSE;  // the system's own handler then ends the program
}

void restore_output_mode() {
  SetConsoleMode(g_output_handle, g_output_mode);
}

HANDLE handle_of(int fd) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

ConsoleInputRecord from_windows(const INPUT_RECORD& in) {
  ConsoleInputRecord r;
  if (in.EventType != KEY_EVENT) return r;
  const KEY_EVENT_RECORD& k = in.Event.KeyEvent;
  r.is_key = true;
  r.key_down = k.bKeyDown != 0;
  r.virtual_key = k.wVirtualKeyCode;
  r.scan_code = k.wVirtualScanCode;
  r.character = static_cast<std::uint16_t>(k.uChar.UnicodeChar);
  r.control_keys = k.dwControlKeyState;
  return r;
}

/// One byte from a handle that is not a console after all.
std::uint16_t read_one_byte(int fd) {
  unsigned char b;
  return _read(fd, &b, 1) == 1 ? key_of_byte(b) : kKeyEndOfInput;
}

}  // namespace

std::uint16_t read_terminal_key(int fd) {
  const HANDLE h = handle_of(fd);
  DWORD saved;
  if (h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &saved))
    return read_one_byte(fd);

  g_saved_handle = h;
  g_saved_mode = saved;
  g_saved_valid = 1;
  SetConsoleCtrlHandler(restore_and_end, TRUE);
  // No line editing, no echo, and Ctrl-C as a key rather than an event.
  SetConsoleMode(h, saved & ~static_cast<DWORD>(ENABLE_LINE_INPUT |
                                                ENABLE_ECHO_INPUT |
                                                ENABLE_PROCESSED_INPUT));
  ConsoleKeyDecoder decoder;
  std::uint16_t key = kKeyNotYet;
  while (key == kKeyNotYet) {
    // Sleeps until the console has input; the read below then never waits.
    if (WaitForSingleObject(h, INFINITE) != WAIT_OBJECT_0) {
      key = kKeyEndOfInput;
      break;
    }
    INPUT_RECORD record;
    DWORD got = 0;
    if (!ReadConsoleInputW(h, &record, 1, &got)) {
      key = kKeyEndOfInput;
      break;
    }
    if (got == 1) key = decoder.feed(from_windows(record));
  }
  SetConsoleMode(h, saved);
  SetConsoleCtrlHandler(restore_and_end, FALSE);
  g_saved_valid = 0;
  return key;
}

bool is_terminal(int fd) {
  // _isatty is true for any character device, NUL included; only a console
  // has console modes.
  const HANDLE h = handle_of(fd);
  DWORD mode;
  return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode) != 0;
}

bool is_pipe(int fd) {
  const HANDLE h = handle_of(fd);
  return h != INVALID_HANDLE_VALUE && GetFileType(h) == FILE_TYPE_PIPE;
}

bool prepare_terminal_output(int fd) {
  const HANDLE h = handle_of(fd);
  DWORD mode;
  if (h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode)) return false;
  if (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
  // Consoles before Windows 10 do not take the sequences: no clearing there.
  if (!SetConsoleMode(h, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING))
    return false;
  g_output_handle = h;
  g_output_mode = mode;
  std::atexit(restore_output_mode);
  return true;
}

void read_input_as_is(int fd) { _setmode(fd, _O_BINARY); }
