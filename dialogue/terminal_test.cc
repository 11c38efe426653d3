// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The menu key at a real (pseudo-)terminal: taken at once without ENTER and
// without echo, Ctrl-C and function keys, the terminal left as it was found,
// and no CPU used while the menu waits.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "dialogue/support/kovris_run.h"

namespace {

/// The program on the slave side of a pseudo-terminal; the test types on the
/// master side and reads what the screen would show.
class TerminalSession {
 public:
  /// With `as_job`, the program runs as a job of a shell-like parent in
  /// the same session (its own process group, in the foreground), as a
  /// shell with job control runs it; only such a job can be stopped.
  explicit TerminalSession(bool as_job = false) {
    struct winsize ws = {25, 80, 0, 0};
    if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return;
    tcgetattr(slave_, &before_);
    int pids[2] = {-1, -1};
    if (as_job && pipe(pids) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      dup2(slave_, 0);
      dup2(slave_, 1);
      dup2(slave_, 2);
      close(master_);
      if (slave_ > 2) close(slave_);
      if (as_job) {
        close(pids[0]);
        const pid_t job = fork();
        if (job == 0) {
          setpgid(0, 0);
          signal(SIGTTOU, SIG_IGN);
          tcsetpgrp(0, getpgrp());
          signal(SIGTTOU, SIG_DFL);
          execl(KOVRIS_BINARY, "kovris", static_cast<char*>(nullptr));
          _exit(127);
        }
        setpgid(job, job);
        ssize_t w = write(pids[1], &job, sizeof job);
        (void)w;
        close(pids[1]);
        // Pass the job's end on: its status, or 128 + its signal.
        int status = 0;
        while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
        }
        _exit(WIFEXITED(status) ? WEXITSTATUS(status)
                                : 128 + WTERMSIG(status));
      }
      execl(KOVRIS_BINARY, "kovris", static_cast<char*>(nullptr));
      _exit(127);
    }
    program_ = pid_;
    if (as_job) {
      close(pids[1]);
      pid_t job = -1;
      if (pid_ > 0 && read(pids[0], &job, sizeof job) == sizeof job)
        program_ = job;
      close(pids[0]);
    }
  }

  ~TerminalSession() {
    if (pid_ > 0 && !reaped_) {
      if (program_ > 0 && program_ != pid_) kill(program_, SIGKILL);
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }

  bool started() const { return pid_ > 0 && program_ > 0; }
  /// The program's own process.
  pid_t pid() const { return program_; }

  /// Waits until the program is stopped (true) or `ms` milliseconds pass.
  bool wait_stopped(int ms = 5000) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
      if (process_state() == 'T') return true;
      read_some(20);
    }
    return false;
  }

  /// The state letter of the program in /proc (R, S, T, ...).
  char process_state() const {
    std::ifstream stat("/proc/" + std::to_string(program_) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)),
                    std::istreambuf_iterator<char>());
    std::size_t close_paren = all.rfind(')');
    if (close_paren == std::string::npos || close_paren + 2 >= all.size())
      return '?';
    return all[close_paren + 2];
  }

  void type(const std::string& keys) {
    ssize_t n = write(master_, keys.data(), keys.size());
    (void)n;
  }

  /// Reads the screen output until `text` has appeared after the read mark,
  /// or `ms` milliseconds have passed; returns what arrived since the mark
  /// and moves the mark to the end.
  std::string read_until(const std::string& text, int ms = 5000) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (screen_.find(text, mark_) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
      if (left <= 0) break;
      if (!read_some(static_cast<int>(left))) break;
    }
    std::string got = screen_.substr(mark_);
    mark_ = screen_.size();
    return got;
  }

  /// Everything that arrives within `ms` milliseconds.
  std::string read_for(int ms) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
      if (left <= 0) break;
      if (!read_some(static_cast<int>(left))) break;
    }
    std::string got = screen_.substr(mark_);
    mark_ = screen_.size();
    return got;
  }

  /// Waits for the program to end; its exit status, or -(signal number).
  int wait_exit(int ms = 5000) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      pid_t r = waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        reaped_ = true;
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        if (WIFSIGNALED(status)) return -WTERMSIG(status);
      }
      read_some(20);
    }
    return 999;
  }

  /// The terminal settings the program found, and those it left.
  const struct termios& before() const { return before_; }
  struct termios now() const {
    struct termios t;
    tcgetattr(slave_, &t);
    return t;
  }

  /// User plus system CPU time of the program so far, in clock ticks.
  long cpu_ticks() const {
    std::ifstream stat("/proc/" + std::to_string(program_) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)),
                    std::istreambuf_iterator<char>());
    std::size_t close_paren = all.rfind(')');
    if (close_paren == std::string::npos) return -1;
    std::istringstream fields(all.substr(close_paren + 2));
    std::string f;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
      if (i == 14) utime = std::stol(f);
      if (i == 15) stime = std::stol(f);
    }
    return utime + stime;
  }

 private:
  bool read_some(int ms) {
    struct pollfd p = {master_, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return false;
    char buf[4096];
    ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) return false;
    screen_.append(buf, static_cast<std::size_t>(n));
    return true;
  }

  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;      // the child this test waits for
  pid_t program_ = -1;  // the program itself (the child, or its job)
  bool reaped_ = false;
  struct termios before_ {};
  std::string screen_;
  std::size_t mark_ = 0;
};

const char kQuitLine[] = "   Quit\r\n";
const char kClear[] = "\x1b[2J\x1b[H";

/// Starts a session and brings it to the menu.
void to_menu(TerminalSession& t) {
  ASSERT_TRUE(t.started());
  t.read_until("Hit <ENTER> key to continue");
  t.type("\r");
  std::string menu = t.read_until(kQuitLine);
  ASSERT_NE(menu.find(kQuitLine), std::string::npos) << menu;
  ASSERT_NE(menu.find(kClear), std::string::npos) << "screen not cleared";
  // A key typed while the menu is still being drawn reaches a terminal in
  // line mode: give the program time to start waiting for the key.
  usleep(100000);
}

bool same_settings(const struct termios& a, const struct termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag &&
         a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

TEST(TerminalKeys, KeyIsTakenWithoutEnterOrEchoAndPromptsEcho) {
  TerminalSession t;
  to_menu(t);
  t.type("u");  // lower case, no ENTER
  std::string shown = t.read_until("(Yes or No) ");
  EXPECT_EQ(shown.rfind(" \r\n\r\nCurrently using Metric  units", 0), 0u)
      << "the key was echoed or needed ENTER: [" << shown << "]";
  t.type("y\r");
  shown = t.read_until("Enter C to continue: ");
  EXPECT_EQ(shown.rfind("y\r\n", 0), 0u) << "answers are echoed: " << shown;
  t.type("c\r");
  t.read_until(kQuitLine);
  t.type("u");
  EXPECT_NE(t.read_until("(Yes or No) ").find("English units"),
            std::string::npos);
  t.type("n\r");
  t.read_until("Enter C to continue: ");
  t.type("c\r");
  t.read_until(kQuitLine);
  t.type("q");
  EXPECT_EQ(t.wait_exit(), 0);
  EXPECT_TRUE(same_settings(t.before(), t.now()));
}

TEST(TerminalKeys, CtrlCAtTheMenuEndsWithStatusZero) {
  TerminalSession t;
  to_menu(t);
  t.type("\x03");
  EXPECT_EQ(t.wait_exit(), 0);
  EXPECT_TRUE(same_settings(t.before(), t.now()));
}

TEST(TerminalKeys, CursorFunctionAndMultiByteKeysGiveOneHuhEach) {
  for (const char* key : {"\x1b[A", "\x1bOP", "\x1b[15~", "\xc3\xa9", "J",
                          " ", "\r", "\x04"}) {
    TerminalSession t;
    to_menu(t);
    t.type(key);
    std::string shown = t.read_until("Enter C to continue: ");
    EXPECT_EQ(shown, "Huh?\r\n\r\nEnter C to continue: ") << "key " << key;
    // Nothing of the key is left to answer the pause: it still waits.
    EXPECT_EQ(t.read_for(200), "") << "key " << key;
    t.type("c\r");
    t.read_until(kQuitLine);
    usleep(100000);
    t.type("Q");
    EXPECT_EQ(t.wait_exit(), 0) << "key " << key;
  }
}

TEST(TerminalKeys, LoneEscIsTheEscKey) {
  TerminalSession t;
  to_menu(t);
  t.type("\x1b");
  EXPECT_EQ(t.read_until("Enter C to continue: "),
            "Huh?\r\n\r\nEnter C to continue: ");
  t.type("c\r");
  t.read_until(kQuitLine);
  t.type("q");
  EXPECT_EQ(t.wait_exit(), 0);
}

TEST(TerminalKeys, WaitingAtTheMenuUsesNoCpu) {
  TerminalSession t;
  to_menu(t);
  const long start = t.cpu_ticks();
  sleep(2);
  const long used = t.cpu_ticks() - start;
  EXPECT_LE(used, 2) << "clock ticks used while waiting for a key";
  t.type("q");
  EXPECT_EQ(t.wait_exit(), 0);
}

TEST(TerminalKeys, SignalsWhileTheMenuWaitsRestoreTheTerminal) {
  // Sent by another process (kill, timeout -s INT) or a timer: the terminal
  // is left as found, and the program ends with the signal's own status.
  for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGALRM, SIGUSR1, SIGUSR2,
                  SIGRTMIN}) {
    TerminalSession t;
    to_menu(t);
    usleep(100000);
    kill(t.pid(), sig);
    EXPECT_EQ(t.wait_exit(), -sig) << strsignal(sig);
    EXPECT_TRUE(same_settings(t.before(), t.now())) << strsignal(sig);
  }
}

bool key_mode(const struct termios& t) {
  return (t.c_lflag & (ICANON | ECHO | ISIG)) == 0;
}

TEST(TerminalKeys, AStopRestoresTheTerminalAndContinueTakesKeysAgain) {
  TerminalSession t(/*as_job=*/true);
  to_menu(t);
  ASSERT_TRUE(key_mode(t.now())) << "the menu waits in key mode";
  kill(t.pid(), SIGTSTP);
  ASSERT_TRUE(t.wait_stopped()) << "state " << t.process_state();
  // Stopped, the shell has the terminal as it was.
  EXPECT_TRUE(same_settings(t.before(), t.now()));
  kill(t.pid(), SIGCONT);
  // After `fg` the menu takes its key without ENTER again.
  for (int i = 0; i < 100 && !key_mode(t.now()); ++i) usleep(20000);
  EXPECT_TRUE(key_mode(t.now()));
  t.type("u");
  EXPECT_NE(t.read_until("(Yes or No) ").find("Currently using Metric"),
            std::string::npos);
  // No longer at the menu: a stop and continue leave line mode alone.
  kill(t.pid(), SIGTSTP);
  ASSERT_TRUE(t.wait_stopped());
  kill(t.pid(), SIGCONT);
  usleep(200000);
  EXPECT_TRUE(same_settings(t.before(), t.now()));
  t.type("n\r");
  t.read_until("Enter C to continue: ");
  t.type("c\r");
  t.read_until(kQuitLine);
  usleep(100000);
  t.type("q");
  EXPECT_EQ(t.wait_exit(), 0);
  EXPECT_TRUE(same_settings(t.before(), t.now()));
}

TEST(TerminalKeys, AStopThatCannotStopLeavesKeyModeOn) {
  // Run as a session leader, the program's group is orphaned and the kernel
  // drops the stop: the menu still takes its key without ENTER.
  TerminalSession t;
  to_menu(t);
  kill(t.pid(), SIGTSTP);
  usleep(200000);
  EXPECT_NE(t.process_state(), 'T');
  EXPECT_TRUE(key_mode(t.now()));
  t.type("q");
  EXPECT_EQ(t.wait_exit(), 0);
  EXPECT_TRUE(same_settings(t.before(), t.now()));
}

TEST(TerminalKeys, ASignalIgnoredAtTheStartStaysIgnoredAtTheMenu) {
  // As under nohup: a hang-up does not end the program.
  signal(SIGHUP, SIG_IGN);  // inherited by the program
  TerminalSession t;
  signal(SIGHUP, SIG_DFL);
  to_menu(t);
  kill(t.pid(), SIGHUP);
  usleep(200000);
  t.type("q");
  EXPECT_EQ(t.wait_exit(), 0);
  EXPECT_TRUE(same_settings(t.before(), t.now()));
}

TEST(TerminalKeys, MenuKeyIsAFreshPressAndTheRestOfTheLineAnswersOn) {
  // At the pause "c 10000" is typed: the c continues, and the 10000 left on
  // the line answers the first prompt of the entry chosen by the next key.
  TerminalSession t;
  to_menu(t);
  t.type("J");
  t.read_until("Enter C to continue: ");
  t.type("c 10000\r");
  t.read_until(kQuitLine);
  usleep(100000);
  t.type("r");
  const std::string shown = t.read_until("in  mm.  : ");
  EXPECT_NE(shown.find("Frequency in MHz: "), std::string::npos) << shown;
  EXPECT_NE(shown.find("Largest aperture diameter to be measured, in  mm.  : "),
            std::string::npos)
      << "the frequency was not taken from the line: " << shown;
  t.type("\x04");
  EXPECT_EQ(t.wait_exit(), 1);
}

TEST(TerminalKeys, CtrlDEndsTheInputAtAPromptButNotAtTheMenu) {
  TerminalSession t;
  to_menu(t);
  t.type("u");
  t.read_until("(Yes or No) ");
  t.type("\x04");
  EXPECT_EQ(t.wait_exit(), 1);
  EXPECT_TRUE(same_settings(t.before(), t.now()));
}

}  // namespace
