// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/terminal.h"

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "console/console.h"

namespace {

// ------------------------------------------------ signals while waiting
//
// The terminal is in key mode (no echo, no line editing, no signal keys)
// only while the menu waits. Every signal that would end the program in that time first puts
// the settings back; a stop (SIGTSTP) puts them back before stopping, and a
// continue (SIGCONT) sets key mode again if the menu still waits, so after
// `fg` a key is again taken without ENTER.

// What the handlers need. Written only while no handler is installed.
volatile sig_atomic_t g_waiting = 0;
int g_fd = -1;
struct termios g_saved;  // the settings the terminal had
struct termios g_keys;   // key mode

/// Signals whose default action ends the program and that another process,
/// a timer or the terminal can send while the menu waits.
std::vector<int> ending_signals() {
  std::vector<int> s = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGALRM,
                        SIGUSR1, SIGUSR2,   SIGPIPE, SIGPROF, SIGVTALRM,
                        SIGXCPU, SIGXFSZ,   SIGIO};
#ifdef SIGPWR
  s.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
  s.push_back(SIGSTKFLT);
#endif
  for (int r = SIGRTMIN; r <= SIGRTMAX; ++r) s.push_back(r);
  return s;
}

/// True when the terminal's foreground is this process's group: only then
/// may its settings change without the program being stopped for it.
bool in_foreground() { return tcgetpgrp(g_fd) == getpgrp(); }

void restore_and_die(int sig) {
  if (g_waiting) tcsetattr(g_fd, TCSANOW, &g_saved);
  signal(sig, SIG_DFL);
  raise(sig);  // delivered, with its own status, when the handler returns
}

void restore_and_stop(int sig) {
  const int saved_errno = errno;
  if (g_waiting && in_foreground()) tcsetattr(g_fd, TCSANOW, &g_saved);
  struct sigaction dfl = {}, mine = {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, &mine);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, sig);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(sig);  // stops here until continued
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  sigaction(sig, &mine, nullptr);
  // Continued, or never stopped (the kernel drops stops sent to an orphaned
  // process group): the wait goes on in key mode.
  if (g_waiting && in_foreground()) tcsetattr(g_fd, TCSANOW, &g_keys);
  errno = saved_errno;
}

void keys_again(int) {
  const int saved_errno = errno;
  if (g_waiting && in_foreground()) tcsetattr(g_fd, TCSANOW, &g_keys);
  errno = saved_errno;
}

/// The handlers of one wait: installed with the key mode, removed with it.
/// A signal the program was started with ignored (nohup, a background job)
/// stays ignored.
class WaitSignals {
 public:
  WaitSignals() : signals_(ending_signals()), old_(signals_.size()) {
    for (std::size_t i = 0; i < signals_.size(); ++i)
      set(signals_[i], restore_and_die, old_[i]);
    set(SIGTSTP, restore_and_stop, old_tstp_);
    set(SIGCONT, keys_again, old_cont_, /*always=*/true);
  }
  ~WaitSignals() {
    for (std::size_t i = 0; i < signals_.size(); ++i) reset(signals_[i], old_[i]);
    reset(SIGTSTP, old_tstp_);
    reset(SIGCONT, old_cont_);
  }
  WaitSignals(const WaitSignals&) = delete;
  WaitSignals& operator=(const WaitSignals&) = delete;

 private:
  struct Old {
    bool replaced = false;
    struct sigaction act;
  };
  static void set(int sig, void (*handler)(int), Old& old,
                  bool always = false) {
    if (sigaction(sig, nullptr, &old.act) != 0) return;
    if (!always && old.act.sa_handler != SIG_DFL) return;
    struct sigaction act = {};
    act.sa_handler = handler;
    sigemptyset(&act.sa_mask);
    act.sa_flags = SA_RESTART;
    old.replaced = sigaction(sig, &act, nullptr) == 0;
  }
  static void reset(int sig, const Old& old) {
    if (old.replaced) sigaction(sig, &old.act, nullptr);
  }

  std::vector<int> signals_;
  std::vector<Old> old_;
  Old old_tstp_, old_cont_;
};

// ------------------------------------------------ key bytes

/// Reads one byte, waiting at most `ms` milliseconds (-1: without limit).
/// Returns the byte, -1 on timeout, -2 at end of input.
int read_byte(int fd, int ms) {
  for (;;) {
    struct pollfd p = {fd, POLLIN, 0};
    int r = poll(&p, 1, ms);
    if (r < 0) {
      if (errno == EINTR) continue;
      return -2;
    }
    if (r == 0) return -1;
    unsigned char b;
    ssize_t n = read(fd, &b, 1);
    if (n == 1) return b;
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return -2;
  }
}

/// Takes the rest of an escape sequence after ESC: a byte that does not
/// come within 50 ms ends it.
std::uint16_t finish_escape(int fd) {
  return take_escape_sequence([fd] { return read_byte(fd, 50); });
}

/// Takes the continuation bytes of a UTF-8 character that began with `lead`.
void finish_utf8(int fd, int lead) {
  const int more = utf8_continuation_count(lead);
  for (int i = 0; i < more; ++i)
    if (read_byte(fd, 50) < 0) break;
}

}  // namespace

std::uint16_t read_terminal_key(int fd) {
  struct termios saved;
  if (tcgetattr(fd, &saved) != 0) {
    // Not a terminal after all: take one byte as it comes.
    int b = read_byte(fd, -1);
    return b == -2 ? kKeyEndOfInput : key_of_byte(b);
  }
  struct termios keys = saved;
  keys.c_lflag &= ~(ICANON | ECHO | ISIG);
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;

  g_saved = saved;
  g_keys = keys;
  g_fd = fd;
  std::uint16_t key;
  {
    WaitSignals handlers;
    g_waiting = 1;
    tcsetattr(fd, TCSANOW, &keys);
    int b = read_byte(fd, -1);
    if (b == -2) key = kKeyEndOfInput;
    else if (b == 0x1B) key = finish_escape(fd);
    else {
      if (b >= 0x80) finish_utf8(fd, b);
      key = key_of_byte(b);
    }
    // A continue between here and the end of the wait must not set key
    // mode again.
    sigset_t cont, before;
    sigemptyset(&cont);
    sigaddset(&cont, SIGCONT);
    sigprocmask(SIG_BLOCK, &cont, &before);
    g_waiting = 0;
    tcsetattr(fd, TCSANOW, &saved);
    sigprocmask(SIG_SETMASK, &before, nullptr);
  }
  return key;
}

bool is_terminal(int fd) { return isatty(fd) == 1; }

bool is_pipe(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
}

bool prepare_terminal_output(int) { return true; }

void read_input_as_is(int) {}
