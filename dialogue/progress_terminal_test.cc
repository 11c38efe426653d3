// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A command's progress where a person sees it: kovris offset-fit with its
// error stream at a (pseudo-)terminal rewrites one progress line in place,
// while its standard output, a file here, holds the result alone.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/support/kovris_run.h"

namespace {

struct TerminalRun {
  int status = -1;
  std::string terminal;  ///< what the error stream put on the screen
  std::string out;       ///< the standard output, written to a file
};

/// Runs kovris with `args`, the error stream on a pseudo-terminal and the
/// standard output to a file; standard input is /dev/null.
TerminalRun run_with_terminal_errors(const std::vector<std::string>& args) {
  TerminalRun r;
  const std::string dir = make_temp_dir();
  const std::string out_file = dir + "/out";
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(slave, 2);
    close(master);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("kovris"));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(KOVRIS_BINARY, argv.data());
    _exit(127);
  }
  close(slave);
  char buf[4096];
  for (;;) {
    pollfd p = {master, POLLIN, 0};
    if (poll(&p, 1, 30000) <= 0) break;
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;  // EIO once the program has closed the terminal
    r.terminal.append(buf, static_cast<std::size_t>(n));
  }
  close(master);
  int status = 0;
  waitpid(pid, &status, 0);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(out_file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  r.out = all.str();
  return r;
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + what.size()))
    ++n;
  return n;
}

const std::vector<std::string> kFit = {
    "offset-fit", "--freq",   "10000", "--large-axis", "600", "--small-axis",
    "540",        "--depth",  "55",    "--position",   "270"};

TEST(ProgressAtATerminal, OffsetFitRewritesOneLineOnTheErrorStream) {
  for (bool json : {false, true}) {
    std::vector<std::string> args = kFit;
    if (json) args.push_back("--json");
    const TerminalRun r = run_with_terminal_errors(args);
    ASSERT_EQ(r.status, 0) << r.terminal;
    // The search's states, each rewritten over the last at the start of
    // the line and the rest of the line erased: thousands of them (a focal
    // length every 0.1 mm from 240 to 600 mm), on one screen line.
    const std::size_t states = count(r.terminal, "\rCurve fitting, error = ");
    EXPECT_GT(states, 1000u);
    EXPECT_EQ(count(r.terminal, "\x1b[K"), states);
    EXPECT_EQ(r.terminal.find("kovris offset-fit: Curve fitting"),
              std::string::npos);
    // One line end closes the line when the search is done (the terminal
    // shows it as CR LF).
    EXPECT_EQ(count(r.terminal, "\n"), 1u) << r.terminal.substr(0, 200);
    EXPECT_EQ(r.terminal.substr(r.terminal.size() - 2), "\r\n");
    // The standard output holds the result alone.
    EXPECT_EQ(r.out.find("Curve fitting"), std::string::npos);
    if (json)
      EXPECT_EQ(r.out.compare(0, 25, "{\"command\": \"offset-fit\","), 0)
          << r.out.substr(0, 80);
    else
      EXPECT_EQ(r.out.compare(0, 25, "Average surface error for"), 0)
          << r.out.substr(0, 80);
  }
}

}  // namespace
