// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "solver/solver_run.h"

#include <gtest/gtest.h>

#ifndef _WIN32

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// True while process `pid` runs: it exists and is not a zombie (one whose
/// parent went is reaped by the system, maybe a little later).
bool running(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

/// A shell script as the child.
std::vector<std::string> sh(const std::string& script) { return {"/bin/sh", "-c", script}; }

TEST(SolverRun, WhatTheChildStartedDiesWithIt) {
  // The child starts a long sleep in the background and ends at once: the
  // sleep, still holding the output pipe, must not be left running nor
  // hold the wait open.
  const StopSignals stop;
  std::vector<std::string> lines;
  const ChildOutcome o = run_child(sh("sleep 60 & echo $!; exit 0"), "/", 1,
                                   [&](const std::string& l) {
                                     lines.push_back(l);
                                     return true;
                                   },
                                   stop);
  EXPECT_TRUE(o.started);
  EXPECT_FALSE(o.interrupted);
  EXPECT_EQ(o.exit_status, 0);
  ASSERT_EQ(lines.size(), 1u);
  const long sleeper = std::strtol(lines[0].c_str(), nullptr, 10);
  ASSERT_GT(sleeper, 1);
  for (int i = 0; i < 50 && running(sleeper); ++i) usleep(20000);
  EXPECT_FALSE(running(sleeper));
}

TEST(SolverRun, AStopSignalEndsTheChildAndIsReported) {
  // Each stop signal, sent to this process by the child itself once it
  // runs: the child (and its sleep) end on SIGTERM, and the signal that
  // asked for it is told.
  for (int sig : {SIGHUP, SIGQUIT, SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    const StopSignals stop;
    std::vector<std::string> lines;
    const ChildOutcome o =
        run_child(sh("sleep 60 & echo $!; kill -" + std::to_string(sig) + " $PPID; wait"), "/",
                  1,
                  [&](const std::string& l) {
                    lines.push_back(l);
                    return true;
                  },
                  stop);
    EXPECT_TRUE(o.started);
    EXPECT_TRUE(o.interrupted);
    EXPECT_EQ(o.stop_signal, sig);
    EXPECT_EQ(o.signal, SIGTERM);
    ASSERT_EQ(lines.size(), 1u);
    const long sleeper = std::strtol(lines[0].c_str(), nullptr, 10);
    for (int i = 0; i < 50 && running(sleeper); ++i) usleep(20000);
    EXPECT_FALSE(running(sleeper));
  }
}

TEST(SolverRun, AChildThatIgnoresSigtermIsKilledAfterTheGrace) {
  const StopSignals stop;
  const ChildOutcome o = run_child(sh("trap '' TERM; kill -HUP $PPID; sleep 60"), "/", 1,
                                   [](const std::string&) { return true; }, stop);
  EXPECT_TRUE(o.interrupted);
  EXPECT_EQ(o.stop_signal, SIGHUP);
  EXPECT_EQ(o.signal, SIGKILL);
}

TEST(SolverRun, AnOutputThatCannotTakeALineStopsTheChild) {
  // The third line cannot be passed on: no fourth is asked for, the child
  // ends on SIGTERM.
  const StopSignals stop;
  int calls = 0;
  const ChildOutcome o = run_child(sh("i=0; while :; do echo line $i; i=$((i+1)); sleep 0.01; done"),
                                   "/", 1,
                                   [&](const std::string&) { return ++calls < 3; }, stop);
  EXPECT_TRUE(o.output_closed);
  EXPECT_FALSE(o.interrupted);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(o.signal, SIGTERM);
}

TEST(SolverRun, NothingStartsOnceAStopWasAsked) {
  const StopSignals stop;
  raise(SIGTERM);
  bool ran = false;
  const ChildOutcome o = run_child(sh("echo ran"), "/", 1,
                                   [&](const std::string&) { return ran = true; }, stop);
  EXPECT_FALSE(o.started);
  EXPECT_TRUE(o.interrupted);
  EXPECT_EQ(o.stop_signal, SIGTERM);
  EXPECT_FALSE(ran);
}

TEST(SolverRun, TheGuardPutsBackEachSignalAndLeavesNohupsHangUpIgnored) {
  struct sigaction before_pipe {}, before_int {}, after {};
  sigaction(SIGPIPE, nullptr, &before_pipe);
  sigaction(SIGINT, nullptr, &before_int);
  signal(SIGHUP, SIG_IGN);
  {
    const StopSignals stop;
    sigaction(SIGPIPE, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    raise(SIGHUP);  // ignored, as under nohup: no stop
    EXPECT_EQ(stop.requested(), 0);
    raise(SIGINT);
    EXPECT_EQ(stop.requested(), SIGINT);
  }
  sigaction(SIGPIPE, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before_pipe.sa_handler);
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before_int.sa_handler);
  sigaction(SIGHUP, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
  signal(SIGHUP, SIG_DFL);
}

}  // namespace

#endif  // _WIN32
