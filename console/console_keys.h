// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu keys from the input records of a Windows console.
//
// A Windows console delivers what the user does as records: a key going down
// or up (with its virtual key code, scan code, the character it types and the
// state of Shift, Ctrl and Alt), the mouse, focus and window size. The menu
// needs one key code per key press, the same code a POSIX terminal gives for
// the same key. This decoder is plain code over plain records, so it is built
// and tested on every system; the console part that reads the records lives
// in terminal_windows.cc.
#pragma once

#include <cstdint>

/// One console input record, as much of it as the menu needs. The fields
/// mirror the Windows KEY_EVENT_RECORD.
struct ConsoleInputRecord {
  bool is_key = false;          ///< a key event (not mouse, focus, resize)
  bool key_down = false;        ///< pressed, not released
  std::uint16_t virtual_key = 0;
  std::uint16_t scan_code = 0;
  std::uint16_t character = 0;  ///< UTF-16 code unit; 0 when none is typed
  std::uint32_t control_keys = 0;
};

/// Bits of `ConsoleInputRecord::control_keys` (the Windows values).
constexpr std::uint32_t kRightAltPressed = 0x0001;
constexpr std::uint32_t kLeftAltPressed = 0x0002;
constexpr std::uint32_t kRightCtrlPressed = 0x0004;
constexpr std::uint32_t kLeftCtrlPressed = 0x0008;
constexpr std::uint32_t kShiftPressed = 0x0010;

/// Not yet a key: the record was a release, a modifier alone, the mouse, or
/// the first half of a character that takes two records.
constexpr std::uint16_t kKeyNotYet = 0;

/// Turns records into menu key codes (see console.h), one key press at a
/// time, with the codes a POSIX terminal gives for the same key:
///  - a character key gives its character; ENTER gives '\n' (a terminal maps
///    its CR to LF); Esc gives 0x1B; Ctrl-C gives kKeyCtrlC;
///  - a key that types no character (cursor, function, Insert, Home...) and
///    Alt with a letter are one key, kKeyNoCharacter; Shift, Ctrl, Alt, the
///    Windows keys and the lock keys alone are no key at all;
///  - a character beyond ASCII gives the first byte of its UTF-8 form, as a
///    terminal's first byte of it; one beyond 16 bits comes as two records
///    (a surrogate pair) and gives its code at the second.
class ConsoleKeyDecoder {
 public:
  /// The key code the record completes, or kKeyNotYet.
  std::uint16_t feed(const ConsoleInputRecord& record);

 private:
  std::uint16_t pending_lead_ = 0;  ///< UTF-8 lead byte awaiting its low half
};
