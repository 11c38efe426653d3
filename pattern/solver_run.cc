// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/solver_run.h"

#ifndef _WIN32

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Starts an external program in a chosen folder on a limited set of CPUs, and answers the
// questions before such a run: is it on PATH, how many cores, how much memory, which scratch
// folder. run_child forks and reads two pipes: the child's output, cut into lines for a callback,
// and an errno if it could not start. This flag links the signal handler to run_child's loops,
// which pass a stop request on as SIGTERM. Flag and handlers belong to the whole process, so runs
// must not overlap.
volatile std::sig_atomic_t stop_requested = 0;

extern "C" void on_stop_signal(int) { stop_requested = 1; }

/// The first `threads` CPUs this process may use, for the child.
void limit_cpus(int threads) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  cpu_set_t mine;
  CPU_ZERO(&mine);
  int taken = 0;
  // With CPUs 2, 3, 6 and 7 allowed and `threads` 2, the mask becomes 2 and 3.
  for (int c = 0; c < CPU_SETSIZE && taken < threads; ++c)
    if (CPU_ISSET(c, &allowed)) {
      CPU_SET(c, &mine);
      ++taken;
    }
  // An empty mask would be refused by the kernel, so with `threads` below 1 the child keeps its
  // CPUs.
  if (taken > 0) sched_setaffinity(0, sizeof mine, &mine);
}

}  // namespace

bool on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string p = path;
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = p.find(':', start);
    std::string dir = p.substr(start, colon - start);
    if (dir.empty()) dir = ".";
    const std::string file = dir + "/" + name;
    struct stat st;
    // Folders can carry the execute bit too, hence the regular-file test.
    if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0)
      return true;
    if (colon == std::string::npos) return false;
    start = colon + 1;
  }
}

int usable_cores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int n = CPU_COUNT(&allowed);
    if (n > 0) return n;
  }
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<int>(n) : 1;
}

double available_memory_bytes() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  double kb;
  std::string unit;
  while (in >> key >> kb >> unit)
    if (key == "MemAvailable:") return kb * 1024;
  const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
  if (pages > 0 && size > 0) return 0.5 * static_cast<double>(pages) * static_cast<double>(size);
  return 1e9;
}

std::string make_work_folder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kovris-simulate-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable, NUL-terminated buffer.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return "";
  return buf.data();
}

ChildOutcome run_child(const std::vector<std::string>& args, const std::string& dir,
                       int threads, const std::function<void(const std::string&)>& on_line) {
  ChildOutcome outcome;
  int out[2], failed[2];
  if (pipe(out) != 0) return outcome;
  if (pipe(failed) != 0) {
    close(out[0]);
    close(out[1]);
    return outcome;
  }
  // A successful exec closes this end, so the parent's read finds end of file; a failed one leaves
  // it open for errno.
  fcntl(failed[1], F_SETFD, FD_CLOEXEC);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  struct sigaction stop {}, old_int {}, old_term {};
  stop.sa_handler = on_stop_signal;
  sigemptyset(&stop.sa_mask);
  stop.sa_flags = 0;  // no restart: a read returns at once with EINTR
  stop_requested = 0;
  sigaction(SIGINT, &stop, &old_int);
  sigaction(SIGTERM, &stop, &old_term);

  const pid_t child = fork();
  if (child == 0) {
    // The child: the default signal handling, its own CPUs, its output
    // into the pipe.
    signal(SIGINT, SIG_DFL);
    // Until exec, the inherited handler would merely set the child's own copy of the flag, and a
    // stop would be lost.
    signal(SIGTERM, SIG_DFL);
    close(out[0]);
    close(failed[0]);
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    close(out[1]);
    const int null_in = open("/dev/null", O_RDONLY);
    if (null_in >= 0) dup2(null_in, STDIN_FILENO);
    // A failed chdir skips exec and reports its errno through the same pipe.
    if (chdir(dir.c_str()) == 0) {
      limit_cpus(threads);
      execvp(argv[0], argv.data());
    }
    const int e = errno;
    if (write(failed[1], &e, sizeof e) < 0) _exit(126);
    _exit(127);
  }
  // While the parent held a write end open, its reads would never see end of file.
  close(out[1]);
  close(failed[1]);
  if (child < 0) {
    close(out[0]);
    close(failed[0]);
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGTERM, &old_term, nullptr);
    return outcome;
  }
  std::string pending;
  char buf[4096];
  bool killed = false;
  for (;;) {
    if (stop_requested && !killed) {
      kill(child, SIGTERM);
      killed = true;
    }
    const ssize_t n = read(out[0], buf, sizeof buf);
    // An interrupted read goes back to the top, where the flag is turned into one SIGTERM; reading
    // then goes on until the output ends.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(buf, static_cast<std::size_t>(n));
    std::size_t nl;
    // The bytes a, CR, LF, b give the line "a", an empty one that is dropped, and "b" kept
    // pending.
    while ((nl = pending.find_first_of("\r\n")) != std::string::npos) {
      const std::string line = pending.substr(0, nl);
      pending.erase(0, nl + 1);
      if (!line.empty()) on_line(line);
    }
  }
  if (!pending.empty()) on_line(pending);
  close(out[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    if (stop_requested && !killed) {
      kill(child, SIGTERM);
      killed = true;
    }
  }
  int exec_errno = 0;
  // A whole int arrives if chdir or exec failed; after a successful exec the read returns 0.
  const bool exec_failed = read(failed[0], &exec_errno, sizeof exec_errno) == sizeof exec_errno;
  close(failed[0]);
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGTERM, &old_term, nullptr);
  outcome.started = !exec_failed;
  outcome.interrupted = stop_requested != 0;
  if (WIFEXITED(status)) outcome.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

#endif  // _WIN32
