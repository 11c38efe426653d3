// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "solver/stop_signals.h"

#ifndef _WIN32

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

/// The guarded signals, in the order of StopSignals::old_.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGQUIT, SIGHUP,
                            SIGPIPE, SIGCHLD, SIGTSTP, SIGCONT};

volatile std::sig_atomic_t stop_signal = 0;
volatile std::sig_atomic_t followed = 0;  // a pid_t
int wake[2] = {-1, -1};

extern "C" void on_suspend(int) {
  const int saved = errno;
  if (followed > 0) kill(-static_cast<pid_t>(followed), SIGSTOP);
  // Stops here (SIGSTOP cannot be caught) until continued; SIGCONT's
  // handler then continues the group.
  kill(getpid(), SIGSTOP);
  errno = saved;
}

extern "C" void on_continue(int) {
  const int saved = errno;
  if (followed > 0) kill(-static_cast<pid_t>(followed), SIGCONT);
  errno = saved;
}

extern "C" void on_signal(int s) {
  const int saved = errno;
  if (s != SIGCHLD && stop_signal == 0) stop_signal = s;
  if (wake[1] >= 0) {
    const char byte = 0;
    // A full pipe already holds a wake-up: the byte is not needed.
    if (write(wake[1], &byte, 1) < 0) {
    }
  }
  errno = saved;
}

void set_flags(int fd) {
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

StopSignals::StopSignals() {
  stop_signal = 0;
  if (pipe(wake) == 0) {
    set_flags(wake[0]);
    set_flags(wake[1]);
  } else {
    wake[0] = wake[1] = -1;
  }
  struct sigaction caught {};
  caught.sa_handler = on_signal;
  sigemptyset(&caught.sa_mask);
  // Restarted, so that a signal never turns a write to the terminal into
  // a failed write; poll returns at a signal all the same.
  caught.sa_flags = SA_RESTART;
  struct sigaction child = caught;
  child.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  sigemptyset(&ignored.sa_mask);
  struct sigaction suspend = caught, resume = caught;
  suspend.sa_handler = on_suspend;
  resume.sa_handler = on_continue;
  followed = 0;
  for (int k = 0; k < kCount; ++k) {
    const int s = kSignals[k];
    sigaction(s, nullptr, &old_[k]);
    // Not a signal ignored at the start: a hang-up under nohup, or a
    // Ctrl-Z where the shell has no job control.
    if ((s == SIGHUP || s == SIGTSTP) && old_[k].sa_handler == SIG_IGN) continue;
    const struct sigaction* mine = s == SIGPIPE   ? &ignored
                                   : s == SIGCHLD ? &child
                                   : s == SIGTSTP ? &suspend
                                   : s == SIGCONT ? &resume
                                                  : &caught;
    sigaction(s, mine, nullptr);
  }
}

StopSignals::~StopSignals() {
  followed = 0;
  for (int k = 0; k < kCount; ++k) sigaction(kSignals[k], &old_[k], nullptr);
  for (int& fd : wake) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

int StopSignals::requested() const { return stop_signal; }

void StopSignals::follow(pid_t group) const { followed = group; }

int StopSignals::wake_fd() const { return wake[0]; }

void StopSignals::drain() const {
  char buf[64];
  if (wake[0] < 0) return;
  while (read(wake[0], buf, sizeof buf) > 0) {
  }
}

void StopSignals::restore_in_child() const {
  for (int k = 0; k < kCount; ++k) sigaction(kSignals[k], &old_[k], nullptr);
}

#endif  // _WIN32
