// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The system calls a web page has not got, for the web build only: the CPU
// affinity calls with which the solver's runner shares the cores out among
// its child processes. A page starts no process (it does not offer
// `kovris simulate`), so they only ever answer that there is no affinity,
// and the runner falls back on its one-core count.
#include <sched.h>

#include <cerrno>

extern "C" {

int sched_getaffinity(pid_t, size_t, cpu_set_t*) {
  errno = ENOSYS;
  return -1;
}

int sched_setaffinity(pid_t, size_t, const cpu_set_t*) {
  errno = ENOSYS;
  return -1;
}

int __sched_cpucount(size_t, const cpu_set_t*) { return 0; }

}  // extern "C"
