// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/console_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"

namespace {

// Records as a Windows console delivers them for a key press: the key going
// down and coming up. Scan codes are those of a PC keyboard.
constexpr std::uint32_t kEnhancedKey = 0x0100;  // the grey cursor block

ConsoleInputRecord down(std::uint16_t vk, std::uint16_t scan, std::uint16_t ch,
                        std::uint32_t state = 0) {
  ConsoleInputRecord r;
  r.is_key = true;
  r.key_down = true;
  r.virtual_key = vk;
  r.scan_code = scan;
  r.character = ch;
  r.control_keys = state;
  return r;
}

ConsoleInputRecord up(ConsoleInputRecord r) {
  r.key_down = false;
  return r;
}

/// A key pressed and released.
std::vector<ConsoleInputRecord> press(std::uint16_t vk, std::uint16_t scan,
                                      std::uint16_t ch,
                                      std::uint32_t state = 0) {
  return {down(vk, scan, ch, state), up(down(vk, scan, ch, state))};
}

/// A mouse move, a focus change or a window resize: not key events.
ConsoleInputRecord not_a_key() { return ConsoleInputRecord{}; }

std::vector<std::uint16_t> keys_of(
    const std::vector<std::vector<ConsoleInputRecord>>& presses) {
  ConsoleKeyDecoder decoder;
  std::vector<std::uint16_t> keys;
  for (const auto& records : presses)
    for (const ConsoleInputRecord& r : records) {
      const std::uint16_t k = decoder.feed(r);
      if (k != kKeyNotYet) keys.push_back(k);
    }
  return keys;
}

struct KeyCase {
  const char* name;
  std::vector<std::vector<ConsoleInputRecord>> presses;
  std::vector<std::uint16_t> keys;
};

TEST(ConsoleKeys, EachPressGivesTheKeyCodeATerminalGives) {
  const std::uint16_t ctrl = 0x11;
  const KeyCase cases[] = {
      {"a letter", {press('Q', 0x10, 'q')}, {'q'}},
      {"Shift and a letter",
       {{down(0x10, 0x2A, 0, kShiftPressed)},
        press('A', 0x1E, 'A', kShiftPressed),
        {up(down(0x10, 0x2A, 0))}},
       {'A'}},
      {"a digit", {press('1', 0x02, '1')}, {'1'}},
      {"the cursor key up", {press(0x26, 0x48, 0, kEnhancedKey)},
       {kKeyNoCharacter}},
      {"the cursor key right", {press(0x27, 0x4D, 0, kEnhancedKey)},
       {kKeyNoCharacter}},
      {"the function key F1", {press(0x70, 0x3B, 0)}, {kKeyNoCharacter}},
      {"the function key F12", {press(0x7B, 0x58, 0)}, {kKeyNoCharacter}},
      {"Home", {press(0x24, 0x47, 0, kEnhancedKey)}, {kKeyNoCharacter}},
      {"Ctrl-C",
       {{down(ctrl, 0x1D, 0, kLeftCtrlPressed)},
        press('C', 0x2E, 0x03, kLeftCtrlPressed),
        {up(down(ctrl, 0x1D, 0))}},
       {kKeyCtrlC}},
      {"Ctrl-C with the right Ctrl key",
       {press('C', 0x2E, 0x03, kRightCtrlPressed)}, {kKeyCtrlC}},
      {"Ctrl-D", {press('D', 0x20, 0x04, kLeftCtrlPressed)}, {0x04}},
      {"ENTER", {press(0x0D, 0x1C, '\r')}, {'\n'}},
      {"Esc", {press(0x1B, 0x01, 0x1B)}, {0x1B}},
      {"space", {press(0x20, 0x39, ' ')}, {' '}},
      {"Alt and a letter",
       {{down(0x12, 0x38, 0, kLeftAltPressed)},
        press('X', 0x2D, 'x', kLeftAltPressed)},
       {kKeyNoCharacter}},
      {"AltGr and Q typing @",
       {press('Q', 0x10, '@', kRightAltPressed | kLeftCtrlPressed)}, {'@'}},
      // UTF-8: e acute is C3 A9, the euro sign E2 82 AC, U+1F600 F0 9F 98 80.
      {"a letter beyond ASCII", {press(0xDE, 0x28, 0xE9)}, {0xC3}},
      {"a three-byte character", {press('E', 0x12, 0x20AC, kRightAltPressed | kLeftCtrlPressed)}, {0xE2}},
      {"a character in two records",
       {{down(0, 0, 0xD83D), down(0, 0, 0xDE00)}}, {0xF0}},
      {"a lone low half", {{down(0, 0, 0xDE00)}}, {}},
      {"only Shift, Ctrl, Alt, a Windows key and Caps Lock",
       {press(0x10, 0x2A, 0, kShiftPressed), press(0x11, 0x1D, 0, kLeftCtrlPressed),
        press(0x12, 0x38, 0, kLeftAltPressed), press(0x5B, 0x5B, 0, kEnhancedKey),
        press(0x14, 0x3A, 0)},
       {}},
      {"mouse and focus records", {{not_a_key(), not_a_key()}}, {}},
      {"three keys one after another",
       {press(0x28, 0x50, 0, kEnhancedKey), press('H', 0x23, 'h'),
        press(0x71, 0x3C, 0)},
       {kKeyNoCharacter, 'h', kKeyNoCharacter}},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(keys_of(c.presses), c.keys) << c.name;
  }
}

TEST(ConsoleKeys, NoKeyCodeIsZeroSoNoKeyIsMistakenForNone) {
  // The cursor keys carry a scan code in the high byte; a NUL character
  // typed by Ctrl-@ is the same one-key code.
  EXPECT_NE(kKeyNoCharacter, kKeyNotYet);
  EXPECT_EQ(keys_of({press('2', 0x03, 0, kLeftCtrlPressed)}),
            std::vector<std::uint16_t>{kKeyNoCharacter});
}

TEST(ConsoleKeys, ARepeatingKeyIsOnePressPerRecord) {
  // Held down, a key sends more key-down records before its one key-up.
  ConsoleKeyDecoder decoder;
  const ConsoleInputRecord k = down('K', 0x25, 'k');
  EXPECT_EQ(decoder.feed(k), 'k');
  EXPECT_EQ(decoder.feed(k), 'k');
  EXPECT_EQ(decoder.feed(up(k)), kKeyNotYet);
}

}  // namespace
