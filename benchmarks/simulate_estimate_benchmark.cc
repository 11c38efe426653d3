// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// How close `kovris simulate`'s time estimate comes to the run: the 15 dB
// horn at each mesh on 1, 4 and all of this process's CPUs, through the
// field solver, the estimate the standard error gives before the run
// reported as a counter beside the run's own time (and their ratio, which
// should stay between 0.5 and 2). Minutes of solver time: run
// build/benchmarks/simulate_estimate_benchmark by hand (the README's
// figures come from it), never in the tests.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "shell/pattern_commands.h"

namespace {

/// "... about 15 s on 4 threads" or "about 2.4 min on ...": seconds; 0
/// when the line is missing.
double estimate_seconds(const std::string& err) {
  const std::size_t at = err.find(" mesh, about ");
  if (at == std::string::npos) return 0;
  char* end = nullptr;
  const double x = std::strtod(err.c_str() + at + 13, &end);
  return std::string(end).compare(0, 4, " min") == 0 ? 60 * x : x;
}

int all_cpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

void estimate(benchmark::State& state, const char* mesh) {
  const int threads = state.range(0) == 0 ? all_cpus() : static_cast<int>(state.range(0));
  const std::vector<std::string> args = {"kovris", "simulate", "--freq", "10000", "--guide",
                                         "WR90", "--horn", "78.81,58.38,37.47", "--mesh", mesh,
                                         "--threads", std::to_string(threads)};
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  double said = 0, took = 0;
  for (auto _ : state) {
    std::ostringstream o, e;
    const auto start = std::chrono::steady_clock::now();
    if (run_simulate(static_cast<int>(argv.size()), argv.data(), o, e) != 0) {
      state.SkipWithError(e.str().c_str());
      return;
    }
    took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    said = estimate_seconds(e.str());
  }
  state.counters["threads"] = threads;
  state.counters["estimate_s"] = said;
  state.counters["run_s"] = took;
  state.counters["run_over_estimate"] = said > 0 ? took / said : 0;
}

}  // namespace

// 0: all of this process's CPUs (the command's default).
BENCHMARK_CAPTURE(estimate, horn15_coarse, "coarse")
    ->Arg(1)->Arg(4)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(estimate, horn15_normal, "normal")
    ->Arg(1)->Arg(4)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(estimate, horn15_fine, "fine")
    ->Arg(1)->Arg(4)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
