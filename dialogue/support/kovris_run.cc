// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/support/kovris_run.h"

#include "dialogue/support/pipe.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef KOVRIS_BINARY
#error "KOVRIS_BINARY must name the built program"
#endif

namespace {

/// 64-bit FNV-1a: a name for a session that is the same for the same input.
std::string content_name(const std::string& bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
  return name;
}

/// With KOVRIS_RECORD_SESSIONS set to a folder, each scripted session is
/// kept there, so that another build of the program (the Windows one, under
/// Wine) can be run on the very same input and compared: a folder per
/// session, named by its content, holding `stdin` (the input, byte for byte),
/// `args` (the command-line arguments, one a line), `env` (the paper
/// variables the program gets, NAME=value a line) and, when PAPERCONF names
/// a readable file, its content as `paperconf`. The same session recorded
/// twice, by tests running side by side, is one folder.
void record_session(const std::vector<std::string>& args,
                    const std::string& input,
                    const std::vector<std::string>& vars) {
  const char* folder = std::getenv("KOVRIS_RECORD_SESSIONS");
  if (!folder || !*folder) return;
  std::string arg_lines;
  for (const std::string& a : args) arg_lines += a + "\n";
  std::string env, paperconf;
  for (const std::string& v : vars)
    for (const std::string name : {"PAPERSIZE=", "PAPERCONF="})
      if (v.compare(0, name.size(), name) == 0) {
        env += v + "\n";
        if (name == "PAPERCONF=" && file_exists(v.substr(name.size())))
          paperconf = read_file(v.substr(name.size()));
      }
  mkdir(folder, 0755);
  const std::string session =
      std::string(folder) + "/" +
      content_name(arg_lines + '\0' + input + '\0' + env + '\0' + paperconf);
  if (mkdir(session.c_str(), 0755) != 0) return;  // kept already
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(session + "/" + name, std::ios::binary) << text;
  };
  write("args", arg_lines);
  write("env", env);
  if (!paperconf.empty()) write("paperconf", paperconf);
  // The input last, under its name only when whole: a replay takes only
  // folders that have it.
  const std::string part = ".stdin." + std::to_string(getpid());
  write(part, input);
  std::rename((session + "/" + part).c_str(), (session + "/stdin").c_str());
}

}  // namespace

RunResult run_kovris(const std::string& input, const std::string& dir,
                     int timeout_s, const std::vector<std::string>& env) {
  return run_kovris_with({}, input, dir, timeout_s, env);
}

namespace {

/// The program run once, as run_kovris_with says.
RunResult run_program(const std::vector<std::string>& args,
                      const std::string& input, const std::string& dir,
                      int timeout_s, const std::vector<std::string>& env) {
  RunResult result;
  // The argument vector is built before the fork: the child only execs.
  std::vector<std::string> words = {"kovris"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // The program's environment, made before the fork: this process's own;
  // when it names no paper, A4, whatever the machine's /etc/papersize says;
  // then `env` on top ("NAME=value" sets, "NAME" alone removes).
  std::vector<std::string> vars;
  auto drop = [&vars](const std::string& name) {
    for (std::size_t i = 0; i < vars.size();)
      if (vars[i].compare(0, name.size() + 1, name + "=") == 0)
        vars.erase(vars.begin() + static_cast<std::ptrdiff_t>(i));
      else
        ++i;
  };
  for (char** e = environ; *e; ++e) vars.push_back(*e);
  if (!std::getenv("PAPERSIZE") && !std::getenv("PAPERCONF"))
    vars.push_back("PAPERSIZE=a4");
  for (const std::string& v : env) {
    const std::size_t eq = v.find('=');
    drop(v.substr(0, eq));
    if (eq != std::string::npos) vars.push_back(v);
  }
  record_session(args, input, vars);
  std::vector<char*> envp;
  for (std::string& v : vars) envp.push_back(&v[0]);
  envp.push_back(nullptr);
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (pipe(in_pipe) || pipe(out_pipe) || pipe(err_pipe)) return result;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1],
                   err_pipe[0], err_pipe[1]})
      close(fd);
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
    execve(KOVRIS_BINARY, argv.data(), envp.data());
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  signal(SIGPIPE, SIG_IGN);
  fcntl(in_pipe[1], F_SETFL, O_NONBLOCK);

  std::size_t written = 0;
  bool in_open = true;
  if (input.empty()) {
    close(in_pipe[1]);
    in_open = false;
  }
  bool out_open = true, err_open = true;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
  while (out_open || err_open) {
    struct pollfd fds[3];
    int n = 0;
    int out_i = -1, err_i = -1, in_i = -1;
    if (out_open) { fds[n] = {out_pipe[0], POLLIN, 0}; out_i = n++; }
    if (err_open) { fds[n] = {err_pipe[0], POLLIN, 0}; err_i = n++; }
    if (in_open) { fds[n] = {in_pipe[1], POLLOUT, 0}; in_i = n++; }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) {
      result.timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    int r = poll(fds, n, static_cast<int>(left));
    if (r < 0 && errno != EINTR) break;
    char buf[65536];
    auto drain = [&](int idx, int fd, std::string& into, bool& open) {
      if (idx < 0 || !(fds[idx].revents & (POLLIN | POLLHUP | POLLERR))) return;
      ssize_t got = read(fd, buf, sizeof buf);
      if (got > 0) into.append(buf, static_cast<std::size_t>(got));
      else if (got == 0 || errno != EINTR) open = false;
    };
    drain(out_i, out_pipe[0], result.out, out_open);
    drain(err_i, err_pipe[0], result.err, err_open);
    if (in_i >= 0 && (fds[in_i].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t put = write(in_pipe[1], input.data() + written,
                          input.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      if (put < 0 && errno != EAGAIN && errno != EINTR) written = input.size();
      if (written >= input.size()) {
        close(in_pipe[1]);
        in_open = false;
      }
    }
  }
  if (in_open) close(in_pipe[1]);
  close(out_pipe[0]);
  close(err_pipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

/// What a command printed with --json, read against that command's JSON
/// Schema (share/schema/COMMAND.json) by dialogue/support/json_schema.py:
/// every line the tests make a command write, result or refusal, so that a
/// key cannot be added, renamed or dropped in the program alone (a usage
/// error too is an object there). A command without a schema, a run for
/// --help, a run that did not end by itself and a failed run that wrote
/// nothing there (--json after a "--", or on a command that has none) are
/// not read.
void check_json_schema(const std::vector<std::string>& args,
                       const RunResult& r) {
  if (args.empty() || r.timed_out || r.signal != 0) return;
  if (r.out.empty() && r.status != 0) return;
  bool json = false;
  for (const std::string& a : args) {
    if (a == "--help") return;
    json = json || a == "--json";
  }
  const std::string schema =
      std::string(KOVRIS_SOURCE) + "/share/schema/" + args[0] + ".json";
  if (!json || args[0].find('/') != std::string::npos || !file_exists(schema))
    return;
  const std::string dir = make_temp_dir();
  const std::string lines = dir + "/out.json";
  std::ofstream(lines, std::ios::binary) << r.out;
  const ShellResult v = run_shell(
      "python3 " +
      shell_quoted(std::string(KOVRIS_SOURCE) +
                   "/dialogue/support/json_schema.py") +
      " " + shell_quoted(schema) + " < " + shell_quoted(lines));
  std::string command = "kovris";
  for (const std::string& a : args) command += " " + a;
  EXPECT_EQ(v.status, 0) << command << "\nwrote JSON its schema " << schema
                         << " refuses:\n" << v.out << "the JSON:\n" << r.out;
  remove_tree(dir);
}

}  // namespace

RunResult run_kovris_with(const std::vector<std::string>& args,
                          const std::string& input, const std::string& dir,
                          int timeout_s, const std::vector<std::string>& env) {
  RunResult result = run_program(args, input, dir, timeout_s, env);
  check_json_schema(args, result);
  return result;
}

std::string script(char key, const std::string& answers) {
  return std::string("\n") + key + "\n" + answers + "\nc\nq\n";
}

namespace {

/// The folders this test program made, removed as it ends unless a test
/// failed. (The program under test runs in a child that only execs, so it
/// never runs this.)
class MadeFolders {
 public:
  ~MadeFolders() {
    if (::testing::UnitTest::GetInstance()->Failed()) return;
    for (const std::string& dir : folders_) remove_tree(dir);
  }
  void add(const std::string& dir) { folders_.push_back(dir); }

 private:
  std::vector<std::string> folders_;
};

MadeFolders& made_folders() {
  static MadeFolders folders;
  return folders;
}

}  // namespace

void remove_tree(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::string make_temp_dir() {
  const char* base = std::getenv("TMPDIR");
  std::string templ = std::string(base && *base ? base : "/tmp") +
                      "/kovris-test-XXXXXX";
  std::string buf = templ;
  if (mkdtemp(buf.data()) == nullptr) return "";
  made_folders().add(buf);
  return buf;
}

std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool file_exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

int count_of(const std::string& hay, const std::string& needle) {
  if (needle.empty()) return 0;
  int n = 0;
  for (std::size_t p = hay.find(needle); p != std::string::npos;
       p = hay.find(needle, p + needle.size()))
    ++n;
  return n;
}

std::string source_dir() { return KOVRIS_SOURCE; }

ShellResult run_shell(const std::string& command, bool pipe_signal_ignored) {
  ShellResult result;
  int out_pipe[2];
  if (pipe(out_pipe) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, pipe_signal_ignored ? SIG_IGN : SIG_DFL);
    dup2(out_pipe[1], 1);
    dup2(out_pipe[1], 2);
    close(out_pipe[0]);
    close(out_pipe[1]);
    setenv("KOVRIS", KOVRIS_BINARY, 1);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out_pipe[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(out_pipe[0], buf, sizeof buf)) != 0) {
    if (n > 0) result.out.append(buf, static_cast<std::size_t>(n));
    else if (errno != EINTR) break;
  }
  close(out_pipe[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.status = 128 + WTERMSIG(status);
  return result;
}

FullDiskRun run_kovris_on_full_disk(const std::string& input,
                                    bool stdout_there) {
  FullDiskRun result;
  const std::string base = make_temp_dir();
  const std::string disk = base + "/disk";
  if (base.empty() || mkdir(disk.c_str(), 0700) != 0) return result;
  {
    std::ofstream in(base + "/in", std::ios::binary);
    in << input;
  }
  // 16 KiB of tmpfs, filled up by one file; then the program runs there.
  const std::string inner =
      "mount -t tmpfs -o size=16k tmpfs \"$1\" || exit 97; cd \"$1\" || exit "
      "97; cat /dev/zero > .filler 2>/dev/null; "
      "if [ \"$3\" = 1 ]; then out=\"$1/.stdout\"; else out=\"$2/out\"; fi; "
      "\"$KOVRIS\" < \"$2/in\" > \"$out\" 2> \"$2/err\"; echo $? > "
      "\"$2/status\"; rm -f .filler .stdout; ls -A > \"$2/left\"";
  const ShellResult sh = run_shell(
      "unshare -rm sh -c '" + inner + "' sh '" + disk + "' '" + base + "' " +
      (stdout_there ? "1" : "0") + " 2>&1");
  if (sh.status != 0 || !file_exists(base + "/status")) return result;
  result.available = true;
  result.run.status = std::atoi(read_file(base + "/status").c_str());
  if (result.run.status > 128) {
    result.run.signal = result.run.status - 128;
    result.run.status = -1;
  }
  result.run.err = read_file(base + "/err");
  result.run.out = read_file(base + "/out");
  result.left = split_lines(read_file(base + "/left"));
  return result;
}
