// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// How long a command takes to answer, from its arguments to its last byte,
// on the designs the README shows (each must answer in well under 5 ms):
//
//   build/benchmarks/commands_benchmark
//
// Each command runs through the shell's choice of command, as `kovris ...`
// runs it, with its output kept in memory; the templates are written to a
// temporary folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {

std::string temp_file(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

/// The README's designs, as command lines after "kovris".
std::vector<std::vector<std::string>> designs() {
  return {
      {"horn", "--freq", "10368", "--guide", "WR90", "--gain", "20"},
      {"horn", "--freq", "10368", "--guide", "WR90", "--gain", "20", "--json"},
      {"horn", "--freq", "10368", "--guide", "WR90", "--gain", "20",
       "--template", temp_file("kovris-bench-horn.pdf"), "--json"},
      {"horn-gain", "--freq", "10000", "--guide", "WR90", "--horn",
       "140,104,156", "--json"},
      {"feed-horn", "--freq", "5760", "--guide", "WR137", "--fd", "0.45"},
      {"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
       "--length", "150", "--json"},
      {"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
       "--length", "150", "--template", temp_file("kovris-bench-cone.ps")},
      {"optimum-cone", "--freq", "10000", "--gain", "20", "--guide", "20"},
      {"w2imu", "--freq", "10000", "--fd", "0.6", "--guide", "20",
       "--aperture", "42", "--json"},
  };
}

void BM_Command(benchmark::State& state) {
  const std::vector<std::string> args = designs()[state.range(0)];
  std::vector<const char*> argv = {"kovris"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::string label;
  for (const std::string& a : args) label += a + " ";
  state.SetLabel(label);
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = run_command_line(static_cast<int>(argv.size()),
                                        argv.data(), out, err);
    if (status != 0) state.SkipWithError(err.str().c_str());
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_Command)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* name :
       {"kovris-bench-horn.pdf", "kovris-bench-horn-sheets.pdf",
        "kovris-bench-cone.ps", "kovris-bench-cone-sheets.ps"})
    std::remove(temp_file(name).c_str());
  return 0;
}
