// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Running the field solver's programs as child processes (POSIX only): each
// in the run's working folder, bound to at most the asked number of CPUs
// (the far-field tool otherwise takes every CPU of the machine), its
// standard output and error read line by line as it runs, and stopped,
// with every process it started, when the run is asked to stop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include "solver/stop_signals.h"
#endif

struct ChildOutcome {
  bool started = false;      ///< the program was found and ran
  bool interrupted = false;  ///< a signal of StopSignals stopped it
  int stop_signal = 0;       ///< that signal, 0 when none
  bool output_closed = false;  ///< stopped because `on_line` could not pass a line on
  int exit_status = -1;      ///< its exit status when it exited by itself
  int signal = 0;            ///< the signal that ended it, 0 when none
};

/// Runs `args` (args[0] looked up on PATH) in `dir` on at most `threads`
/// CPUs; every line it writes goes to `on_line` (without its line end),
/// which returns false when it could not pass the line on (its output was
/// closed). The child runs in a process group of its own (a Ctrl-C at the
/// terminal reaches this program only) and is killed by the system should
/// this program die first. When `stop` notes a signal, or `on_line`
/// returns false, the whole group gets SIGTERM, and SIGKILL after
/// kStopGraceSeconds; when the child has ended, whatever is left of its
/// group is killed. The child has been waited for when this returns: no
/// process it started is left running. Not started at all when `stop`
/// already noted a signal.
#ifndef _WIN32
ChildOutcome run_child(const std::vector<std::string>& args, const std::string& dir,
                       int threads, const std::function<bool(const std::string&)>& on_line,
                       const StopSignals& stop);
#endif

/// Seconds the solver is given to end on SIGTERM before it is killed.
constexpr int kStopGraceSeconds = 3;

/// True when `name` is an executable file in a folder of PATH.
bool on_path(const std::string& name);

/// CPUs this process may run on.
int usable_cores();

/// Memory free for a new program, bytes (MemAvailable of /proc/meminfo,
/// or half the physical memory where that is not known).
double available_memory_bytes();

/// A new empty folder under TMPDIR (or /tmp); empty on failure.
std::string make_work_folder();
