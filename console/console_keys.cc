// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/console_keys.h"

#include "console/console.h"

namespace {

/// Keys that only change what another key does, or switch a lock.
bool is_modifier(std::uint16_t vk) {
  switch (vk) {
    case 0x10: case 0x11: case 0x12:              // Shift, Ctrl, Alt
    case 0x14: case 0x90: case 0x91:              // Caps, Num, Scroll Lock
    case 0x5B: case 0x5C:                         // the Windows keys
    case 0xA0: case 0xA1: case 0xA2: case 0xA3:   // left and right Shift, Ctrl
    case 0xA4: case 0xA5:                         // left and right Alt
      return true;
    default:
      return false;
  }
}

bool is_high_surrogate(std::uint16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(std::uint16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

/// The first byte of the UTF-8 form of the 16-bit character `c` (not a
/// surrogate, not ASCII).
std::uint16_t utf8_lead(std::uint16_t c) {
  if (c < 0x800) return static_cast<std::uint16_t>(0xC0 | (c >> 6));
  return static_cast<std::uint16_t>(0xE0 | (c >> 12));
}

/// The first byte of the UTF-8 form of a character beyond 16 bits, from the
/// high half of its surrogate pair: the low half never reaches bit 18.
std::uint16_t utf8_lead_of_pair(std::uint16_t high) {
  const std::uint32_t code = 0x10000u + ((high - 0xD800u) << 10);
  return static_cast<std::uint16_t>(0xF0 | (code >> 18));
}

}  // namespace

std::uint16_t ConsoleKeyDecoder::feed(const ConsoleInputRecord& r) {
  if (!r.is_key || !r.key_down) return kKeyNotYet;
  const std::uint16_t c = r.character;
  if (pending_lead_ != 0) {
    // The low half completes the character; anything else ends it there.
    const std::uint16_t lead = pending_lead_;
    pending_lead_ = 0;
    return lead;
  }
  if (c == 0) return is_modifier(r.virtual_key) ? kKeyNotYet : kKeyNoCharacter;
  const bool alt = (r.control_keys & (kLeftAltPressed | kRightAltPressed)) != 0;
  const bool ctrl = (r.control_keys & (kLeftCtrlPressed | kRightCtrlPressed)) != 0;
  // Alt with a key is an escape sequence at a terminal: one key. AltGr, which
  // types characters such as @ on many keyboards, reports as Ctrl and Alt.
  if (alt && !ctrl) return kKeyNoCharacter;
  if (c == 0x03) return kKeyCtrlC;
  if (c == '\r') return '\n';
  if (c < 0x80) return c;
  if (is_high_surrogate(c)) {
    pending_lead_ = utf8_lead_of_pair(c);
    return kKeyNotYet;
  }
  if (is_low_surrogate(c)) return kKeyNotYet;  // half of a broken pair
  return utf8_lead(c);
}
