// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The signals that end a field-solver run (POSIX only). While the run's
// guard lives, a request to stop is only noted, so that the program can
// stop its solver's processes and remove the working folder before it
// ends: without it, Ctrl-C, a closed terminal or a closed pipe ended this
// program at once and left openEMS running under init, its files behind.
#pragma once

#ifndef _WIN32

#include <signal.h>

/// Catches SIGINT, SIGTERM, SIGQUIT and SIGHUP (SIGHUP not when it was
/// ignored at the start, as under nohup, so such a run still outlives its
/// terminal), ignores SIGPIPE (a write to a closed output then fails with
/// EPIPE, an error the run handles, instead of ending the program) and
/// wakes the wait for a child on SIGCHLD. The handlers only note the
/// signal and write a byte to a pipe of their own (async-signal-safe); the
/// wait for a child polls that pipe beside the child's output, so nothing
/// is lost between two looks and nothing spins. Every signal's handling is
/// put back as it was when the guard goes. One guard at a time.
///
/// The solver runs in a process group of its own, which the terminal's
/// Ctrl-Z and `fg` no longer reach: while a group is followed, SIGTSTP
/// stops it (SIGSTOP) before it stops this program, and SIGCONT continues
/// it, so that a suspended run holds no CPU.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  /// The first signal that asked the run to stop, 0 while none did.
  int requested() const;

  /// The read end of the wake-up pipe (non-blocking), for poll; -1 when
  /// no pipe could be made (then only the noted signal is left to look at).
  int wake_fd() const;

  /// Empties the wake-up pipe.
  void drain() const;

  /// The process group Ctrl-Z and `fg` are passed on to; 0 for none
  /// (the group must still exist: its leader not yet waited for).
  void follow(pid_t group) const;

  /// In a forked child before exec: each signal's handling as it was
  /// before the guard (a handler becomes the default at exec), so that
  /// the solver ends on SIGTERM and a nohup's ignored SIGHUP stays ignored.
  void restore_in_child() const;

 private:
  static constexpr int kCount = 8;
  struct sigaction old_[kCount];
};

#endif  // _WIN32
