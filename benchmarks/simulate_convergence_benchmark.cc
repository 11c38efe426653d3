// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// How far `kovris simulate`'s figures move with the mesh: each horn run
// through the field solver at the normal and the fine mesh, its S11,
// directivity and beamwidths reported as counters beside the time a run
// takes. Minutes of solver time: run build/benchmarks/
// simulate_convergence_benchmark by hand (the README's table comes from
// it), never in the tests.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "shell/pattern_commands.h"

namespace {

double figure(const std::string& out, const std::string& key) {
  const std::size_t at = out.find(key);
  return at == std::string::npos ? 0 : std::strtod(out.c_str() + at + key.size(), nullptr);
}

void simulate(benchmark::State& state, std::vector<std::string> args) {
  args.insert(args.begin(), {"kovris", "simulate"});
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::string out;
  for (auto _ : state) {
    std::ostringstream o, e;
    if (run_simulate(static_cast<int>(argv.size()), argv.data(), o, e) != 0) {
      state.SkipWithError(e.str().c_str());
      return;
    }
    out = o.str();
  }
  const std::size_t at = out.find("# S11 at ");
  state.counters["S11_dB"] = at == std::string::npos ? 0 : figure(out.substr(at), " MHz: ");
  state.counters["directivity_dBi"] = figure(out, "# directivity: ");
  state.counters["E3_deg"] = figure(out, "# -3 dB beamwidth: E ");
  const std::size_t three = out.find("# -3 dB beamwidth: E ");
  state.counters["H3_deg"] = figure(out.substr(three == std::string::npos ? 0 : three), "deg, H ");
  state.counters["E10_deg"] = figure(out, "# -10 dB beamwidth: E ");
  const std::size_t ten = out.find("# -10 dB beamwidth: E ");
  state.counters["H10_deg"] = figure(out.substr(ten == std::string::npos ? 0 : ten), "deg, H ");
}

const std::vector<std::string> kHorn15 = {"--freq", "10000", "--guide", "WR90", "--horn",
                                          "78.81,58.38,37.47"};
// Entry H's 20 dB horn: its long E-plane wall is the one the staircase
// warning is measured on.
const std::vector<std::string> kHorn20 = {"--freq", "10000", "--guide", "WR90", "--horn",
                                          "140.2,103.8,155.9"};
const std::vector<std::string> kCone20 = {"--freq", "10000", "--guide", "20", "--cone",
                                          "132,155"};

const std::vector<std::string> kW2imu = {"--freq", "10000", "--guide", "20", "--dual-mode", "42"};

std::vector<std::string> with(std::vector<std::string> v, const char* mesh) {
  v.insert(v.end(), {"--mesh", mesh});
  return v;
}

}  // namespace

BENCHMARK_CAPTURE(simulate, horn15_normal, with(kHorn15, "normal"))
    ->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(simulate, horn15_fine, with(kHorn15, "fine"))
    ->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(simulate, horn20_coarse, with(kHorn20, "coarse"))
    ->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(simulate, horn20_normal, with(kHorn20, "normal"))
    ->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(simulate, horn20_fine, with(kHorn20, "fine"))
    ->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(simulate, cone20_normal, with(kCone20, "normal"))
    ->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(simulate, cone20_fine, with(kCone20, "fine"))
    ->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_CAPTURE(simulate, w2imu_normal, with(kW2imu, "normal"))
    ->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(simulate, w2imu_fine, with(kW2imu, "fine"))
    ->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
