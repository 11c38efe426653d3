// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The Windows console key path on a real console: records put into the
// console's input buffer (as the keyboard puts them) are read by
// read_terminal_key, and the console's input modes are as before after each
// key. It needs a console; under Wine, run it at a (pseudo-)terminal, where
// Wine gives the program one.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "console/terminal.h"

namespace {

INPUT_RECORD key(bool down, WORD vk, WORD scan, WCHAR ch, DWORD state = 0) {
  INPUT_RECORD r = {};
  r.EventType = KEY_EVENT;
  r.Event.KeyEvent.bKeyDown = down;
  r.Event.KeyEvent.wRepeatCount = 1;
  r.Event.KeyEvent.wVirtualKeyCode = vk;
  r.Event.KeyEvent.wVirtualScanCode = scan;
  r.Event.KeyEvent.uChar.UnicodeChar = ch;
  r.Event.KeyEvent.dwControlKeyState = state;
  return r;
}

std::vector<INPUT_RECORD> press(WORD vk, WORD scan, WCHAR ch, DWORD state = 0) {
  return {key(true, vk, scan, ch, state), key(false, vk, scan, ch, state)};
}

INPUT_RECORD focus() {
  INPUT_RECORD r = {};
  r.EventType = FOCUS_EVENT;
  r.Event.FocusEvent.bSetFocus = TRUE;
  return r;
}

class WindowsConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle_, INVALID_HANDLE_VALUE)
        << "no console: run this test at a console (under Wine, at a terminal)";
    fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(handle_), _O_RDONLY);
    ASSERT_GE(fd_, 0);
    ASSERT_TRUE(GetConsoleMode(handle_, &before_));
    FlushConsoleInputBuffer(handle_);
  }
  void TearDown() override {
    if (fd_ >= 0) _close(fd_);
  }

  void put(const std::vector<INPUT_RECORD>& records) {
    DWORD written = 0;
    ASSERT_TRUE(WriteConsoleInputW(handle_, records.data(),
                                   static_cast<DWORD>(records.size()),
                                   &written));
    ASSERT_EQ(written, records.size());
  }

  /// The next key, and a check that the console's modes are as they were.
  std::uint16_t next_key() {
    const std::uint16_t k = read_terminal_key(fd_);
    DWORD after = 0;
    EXPECT_TRUE(GetConsoleMode(handle_, &after));
    EXPECT_EQ(after, before_) << "console input modes not restored";
    return k;
  }

  HANDLE handle_ = INVALID_HANDLE_VALUE;
  int fd_ = -1;
  DWORD before_ = 0;
};

TEST_F(WindowsConsole, IsAConsoleAndAPipeIsNot) {
  EXPECT_TRUE(is_terminal(fd_));
  EXPECT_FALSE(is_pipe(fd_));
  HANDLE r, w;
  ASSERT_TRUE(CreatePipe(&r, &w, nullptr, 0));
  const int pipe_fd = _open_osfhandle(reinterpret_cast<intptr_t>(r), _O_RDONLY);
  EXPECT_FALSE(is_terminal(pipe_fd));
  EXPECT_TRUE(is_pipe(pipe_fd));
  _close(pipe_fd);
  CloseHandle(w);
  // NUL is a character device, which _isatty takes for a terminal.
  const int nul = _open("NUL", _O_RDONLY);
  ASSERT_GE(nul, 0);
  EXPECT_FALSE(is_terminal(nul));
  _close(nul);
}

TEST_F(WindowsConsole, KeysFromTheConsoleBufferOneAtATime) {
  // A letter, an arrow key, a function key, with a focus record and the
  // Ctrl key's own records among them.
  std::vector<INPUT_RECORD> all;
  for (const auto& p : {press('U', 0x16, 'u'), press(VK_UP, 0x48, 0, 0x100),
                        press(VK_F1, 0x3B, 0)})
    all.insert(all.end(), p.begin(), p.end());
  all.push_back(focus());
  all.push_back(key(true, VK_CONTROL, 0x1D, 0, LEFT_CTRL_PRESSED));
  all.push_back(key(false, VK_CONTROL, 0x1D, 0));
  all.push_back(key(true, 'E', 0x12, 'e'));
  put(all);
  EXPECT_EQ(next_key(), 'u');
  EXPECT_EQ(next_key(), kKeyNoCharacter);
  EXPECT_EQ(next_key(), kKeyNoCharacter);
  EXPECT_EQ(next_key(), 'e');
  // Nothing typed is left over for the next read.
  DWORD left = 99;
  ASSERT_TRUE(GetNumberOfConsoleInputEvents(handle_, &left));
  EXPECT_EQ(left, 0u);
}

TEST_F(WindowsConsole, CtrlCIsAKeyWhileTheMenuWaits) {
  // With the console's own Ctrl-C handling on, as it is outside the wait, a
  // Ctrl-C would be an event rather than a record: it is put into the
  // buffer with that handling off, as the wait has it.
  ASSERT_TRUE(SetConsoleMode(handle_, before_ & ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT)));
  put(press('C', 0x2E, 0x03, LEFT_CTRL_PRESSED));
  ASSERT_TRUE(SetConsoleMode(handle_, before_));
  EXPECT_EQ(next_key(), kKeyCtrlC);
}

// Stands in for the system's own Ctrl-C handler, which would end the test:
// it notes that the event came to it and types an 'x', so that the wait
// ends with a key that is not Ctrl-C.
HANDLE g_fallback_input = INVALID_HANDLE_VALUE;
volatile LONG g_fell_through = 0;
BOOL WINAPI fallback_handler(DWORD) {
  InterlockedExchange(&g_fell_through, 1);
  INPUT_RECORD r[2] = {key(true, 'X', 0x2D, 'x'), key(false, 'X', 0x2D, 'x')};
  DWORD w;
  WriteConsoleInputW(g_fallback_input, r, 2, &w);
  return TRUE;
}

TEST_F(WindowsConsole, CtrlCAsAControlEventIsTheKeyWhileTheMenuWaits) {
  // A Ctrl-C that comes as an event rather than a record (Wine at a Unix
  // terminal sends one) is read as the Ctrl-C key, and no handler after the
  // wait's own sees it.
  g_fallback_input = handle_;
  g_fell_through = 0;
  ASSERT_TRUE(SetConsoleCtrlHandler(fallback_handler, TRUE));
  HANDLE sender = CreateThread(
      nullptr, 0,
      [](LPVOID) -> DWORD {
        Sleep(300);
        GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
        return 0;
      },
      nullptr, 0, nullptr);
  ASSERT_NE(sender, nullptr);
  EXPECT_EQ(next_key(), kKeyCtrlC);
  WaitForSingleObject(sender, INFINITE);
  CloseHandle(sender);
  Sleep(100);  // a handler still running on the event's thread finishes
  SetConsoleCtrlHandler(fallback_handler, FALSE);
  EXPECT_EQ(g_fell_through, 0) << "the Ctrl-C event went on past the wait";
}

TEST_F(WindowsConsole, TheWaitBlocksUntilAKeyComes) {
  // A key written by another thread after a while is the key read; the wait
  // before it sleeps rather than spins (its CPU time stays small).
  HANDLE h = handle_;
  HANDLE typist = CreateThread(
      nullptr, 0,
      [](LPVOID arg) -> DWORD {
        Sleep(500);
        INPUT_RECORD r[2] = {key(true, 'Q', 0x10, 'q'), key(false, 'Q', 0x10, 'q')};
        DWORD w;
        WriteConsoleInputW(static_cast<HANDLE>(arg), r, 2, &w);
        return 0;
      },
      h, 0, nullptr);
  ASSERT_NE(typist, nullptr);
  FILETIME created, ended, kernel0, user0, kernel1, user1;
  GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel0, &user0);
  EXPECT_EQ(next_key(), 'q');
  GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel1, &user1);
  WaitForSingleObject(typist, INFINITE);
  CloseHandle(typist);
  auto ticks = [](const FILETIME& f) {
    return (static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
  };
  const unsigned long long used = ticks(kernel1) - ticks(kernel0) + ticks(user1) - ticks(user0);
  EXPECT_LT(used, 1000000ull) << "CPU time in 100 ns units while waiting 0.5 s";
}

}  // namespace
