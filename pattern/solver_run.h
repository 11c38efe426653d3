// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Running the field solver's programs as child processes (POSIX only): each
// in the run's working folder, bound to at most the asked number of CPUs
// (the far-field tool otherwise takes every CPU of the machine), its
// standard output and error read line by line as it runs, and stopped when
// the user presses Ctrl-C.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ChildOutcome {
  bool started = false;      ///< the program was found and ran
  bool interrupted = false;  ///< Ctrl-C (or a termination request) stopped it
  int exit_status = -1;      ///< its exit status when it exited by itself
  int signal = 0;            ///< the signal that ended it, 0 when none
};

/// Runs `args` (args[0] looked up on PATH) in `dir` on at most `threads`
/// CPUs; every line it writes goes to `on_line` (without its line end).
/// While it runs, SIGINT and SIGTERM stop the child instead of this
/// program; the handlers are put back afterwards.
ChildOutcome run_child(const std::vector<std::string>& args, const std::string& dir,
                       int threads, const std::function<void(const std::string&)>& on_line);

/// True when `name` is an executable file in a folder of PATH.
bool on_path(const std::string& name);

/// CPUs this process may run on.
int usable_cores();

/// Memory free for a new program, bytes (MemAvailable of /proc/meminfo,
/// or half the physical memory where that is not known).
double available_memory_bytes();

/// A new empty folder under TMPDIR (or /tmp); empty on failure.
std::string make_work_folder();
