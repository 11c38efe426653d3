// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "solver/solver_run.h"

#ifndef _WIN32

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

/// The first `threads` CPUs this process may use, for the child.
void limit_cpus(int threads) {
#ifdef __linux__
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  cpu_set_t mine;
  CPU_ZERO(&mine);
  int taken = 0;
  // Taken in rising number from the CPUs already allowed, so a tighter limit set on this process
  // still holds: with 2, 3 and 6 allowed and two threads asked, the child gets 2 and 3.
  for (int c = 0; c < CPU_SETSIZE && taken < threads; ++c)
    if (CPU_ISSET(c, &allowed)) {
      CPU_SET(c, &mine);
      ++taken;
    }
  // With no CPU picked (`threads` zero or less) the inherited mask stays, as an empty one would be
  // refused.
  if (taken > 0) sched_setaffinity(0, sizeof mine, &mine);
#else
  // No CPU affinity here (a web page starts no solver): all CPUs serve.
  (void)threads;
#endif
}

}  // namespace

bool on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string p = path;
  std::size_t start = 0;
  for (;;) {
    // At the last folder `colon` is npos, and the huge length makes substr run to the end of the
    // string.
    const std::size_t colon = p.find(':', start);
    std::string dir = p.substr(start, colon - start);
    // An empty entry in PATH stands for the current folder.
    if (dir.empty()) dir = ".";
    const std::string file = dir + "/" + name;
    struct stat st;
    // Folders usually carry the execute bit too, so access alone would accept one of that name.
    if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0)
      return true;
    if (colon == std::string::npos) return false;
    start = colon + 1;
  }
}

int usable_cores() {
#ifdef __linux__
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // The affinity mask comes first because it can allow fewer CPUs than are online, which is what
  // sysconf counts.
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int n = CPU_COUNT(&allowed);
    if (n > 0) return n;
  }
#endif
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
  // A TMPDIR that is set but empty counts as unset.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kovris-simulate-XXXXXX";
  // mkdtemp writes the folder's name over the X's, so it needs a writable copy with its own
  // terminator.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return "";
  return buf.data();
}

ChildOutcome run_child(const std::vector<std::string>& args, const std::string& dir,
                       int threads, const std::function<bool(const std::string&)>& on_line,
                       const StopSignals& stop) {
  ChildOutcome outcome;
  if (stop.requested()) {
    outcome.interrupted = true;
    outcome.stop_signal = stop.requested();
    return outcome;
  }
  int out[2], failed[2];
  if (pipe(out) != 0) return outcome;
  if (pipe(failed) != 0) {
    close(out[0]);
    close(out[1]);
    return outcome;
  }
  // These ends close by themselves at exec. For `failed[1]` that is the sign of success: the
  // parent then reads end of file instead of an errno.
  fcntl(out[0], F_SETFD, FD_CLOEXEC);
  fcntl(failed[0], F_SETFD, FD_CLOEXEC);
  fcntl(failed[1], F_SETFD, FD_CLOEXEC);
  // Built before the fork, so the child need not allocate memory for it; the pointers borrow from
  // `args`, which outlives the call.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    // The child: the signal handling this program was started with, a
    // process group of its own, death with this program, its own CPUs,
    // its output into the pipe.
    stop.restore_in_child();
    setpgid(0, 0);
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that died before prctl took effect would send no death signal, but the child then
    // has another parent.
    if (getppid() != parent) _exit(127);  // this program died before the line above
#endif
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    close(out[1]);
    const int null_in = open("/dev/null", O_RDONLY);
    if (null_in >= 0) dup2(null_in, STDIN_FILENO);
    if (chdir(dir.c_str()) == 0) {
      limit_cpus(threads);
      execvp(argv[0], argv.data());
    }
    // Reached only when chdir or execvp failed; the errno in the pipe tells this from a program
    // that itself exits with 127.
    const int e = errno;
    if (write(failed[1], &e, sizeof e) < 0) _exit(126);
    _exit(127);
  }
  (void)parent;
  // While the parent held a write end open, its reads would never see end of file.
  close(out[1]);
  close(failed[1]);
  if (child < 0) {
    close(out[0]);
    close(failed[0]);
    return outcome;
  }
  // Also here, so that the group exists before the first kill below
  // (whichever of the two runs first).
  setpgid(child, child);
  stop.follow(child);

  using Clock = std::chrono::steady_clock;
  std::string pending;
  char buf[4096];
  int reading = out[0];
  bool ended = false;       // the child has exited (not yet waited for)
  bool terminated = false;  // the group had SIGTERM
  bool killed = false;      // the group had SIGKILL
  Clock::time_point kill_at{}, drain_until{};
  auto deliver = [&](const std::string& line) {
    if (line.empty() || outcome.output_closed) return;
    if (!on_line(line)) outcome.output_closed = true;
  };
  for (;;) {
    if (!ended) {
      siginfo_t info{};
      // WNOWAIT leaves the child a zombie, so its number cannot be reused before the group is
      // killed. With WNOHANG the call also returns 0 when nothing has ended, hence the check of
      // si_pid, zeroed beforehand.
      if (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
          info.si_pid == child) {
        // Ended but not yet waited for, so its number still names its
        // group: whatever it started dies with it.
        ended = true;
        kill(-child, SIGKILL);
        stop.follow(0);
        // Output still in the pipe is read for up to one second more.
        drain_until = Clock::now() + std::chrono::seconds(1);
      }
    }
    if (!ended && !terminated && (stop.requested() || outcome.output_closed)) {
      kill(-child, SIGTERM);
      terminated = true;
      kill_at = Clock::now() + std::chrono::seconds(kStopGraceSeconds);
    }
    if (!ended && terminated && !killed && Clock::now() >= kill_at) {
      kill(-child, SIGKILL);
      killed = true;
    }
    if (ended && reading < 0) break;
    if (ended && Clock::now() >= drain_until) break;  // a pipe held open elsewhere

    struct pollfd fds[2];
    nfds_t count = 0;
    if (reading >= 0) fds[count++] = {reading, POLLIN, 0};
    // Index of the wake-up entry: 1 while the output is open, 0 once it is closed, and equal to
    // `count` when there is no such entry.
    const nfds_t wake_at = count;
    if (stop.wake_fd() >= 0) fds[count++] = {stop.wake_fd(), POLLIN, 0};
    int timeout_ms = -1;
    auto until = [&](Clock::time_point t) {
      // The cast drops fractions, so 1 is added: with 2.4 ms left poll waits 3 ms, not 2, and does
      // not wake just short of the deadline.
      const auto ms =
          std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now()).count() + 1;
      const int m = static_cast<int>(std::max<long long>(0, std::min<long long>(ms, 60000)));
      timeout_ms = timeout_ms < 0 ? m : std::min(timeout_ms, m);
    };
    if (ended) until(drain_until);
    if (terminated && !killed && !ended) until(kill_at);
    // Without a wake-up pipe a signal is seen at the latest a second late.
    if (stop.wake_fd() < 0 && !ended) until(Clock::now() + std::chrono::seconds(1));
    const int ready = poll(fds, count, timeout_ms);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    if (wake_at < count && (fds[wake_at].revents & POLLIN)) stop.drain();
    // Any event counts, since a closed pipe may report POLLHUP without POLLIN; the read then
    // returns 0.
    if (reading >= 0 && fds[0].revents) {
      const ssize_t n = read(reading, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(reading);
        reading = -1;
        // The last line may lack a line end.
        if (!pending.empty()) deliver(pending);
        pending.clear();
        continue;
      }
      pending.append(buf, static_cast<std::size_t>(n));
      std::size_t nl;
      // Either character ends a line. "a\r\nb" gives "a", then an empty line that `deliver` drops,
      // and "b" waits in `pending` for more.
      while ((nl = pending.find_first_of("\r\n")) != std::string::npos) {
        const std::string line = pending.substr(0, nl);
        pending.erase(0, nl + 1);
        deliver(line);
      }
    }
  }
  if (reading >= 0) close(reading);
  if (!ended) kill(-child, SIGKILL);  // only when poll itself failed
  stop.follow(0);
  int status = 0;
  // Collects the zombie and its status, trying again when a signal interrupts the wait.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int exec_errno = 0;
  const bool exec_failed = read(failed[0], &exec_errno, sizeof exec_errno) == sizeof exec_errno;
  close(failed[0]);
  outcome.started = !exec_failed;
  // A stop noted after the child had ended by itself is not reported, as no SIGTERM was sent for
  // it. After a closed output alone this is 0, so `interrupted` stays false.
  outcome.stop_signal = terminated ? stop.requested() : 0;
  outcome.interrupted = outcome.stop_signal != 0;
  if (WIFEXITED(status)) outcome.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

#endif  // _WIN32
