// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// How long entry T's grid search takes, progress written to a file as when
// the program's output goes to a file or pipe.
//
//   build/dish/curve_fit_benchmark
//
// Two dishes: the 600 by 540 mm dish with its deepest point only, and the
// same dish five times larger (3000 mm, about 18 000 focal lengths) with 20
// further points taken from its paraboloid, each off by up to 0.5 mm as a
// measurement would be.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <string>

#include "dish/curve_fit.h"
#include "dish/fit_report.h"

namespace {

/// The depth at distance `s` from the bottom edge of the offset dish cut
/// from y^2 = 4 f x with its vertex at the bottom edge and the large axis at
/// `tilt`: the positive root of (d cos t + s sin t)^2 = 4 f (s cos t - d sin t).
double depth_at(double s, double f, double tilt) {
  const double c = std::cos(tilt), sn = std::sin(tilt);
  const double a = c * c;
  const double b = 2 * s * sn * c + 4 * f * sn;
  const double k = s * s * sn * sn - 4 * f * s * c;
  return (-b + std::sqrt(b * b - 4 * a * k)) / (2 * a);
}

FitPoints worked_example() {
  FitPoints p;
  p.off_num = 2;
  p.xin[1] = 55;
  p.yin[1] = 270;
  p.yin[2] = 600;
  return p;
}

FitPoints large_dish() {
  const double L = 3000, f = 5 * 314.69, tilt = 1.15896;
  FitPoints p;
  p.off_num = 22;
  p.xin[1] = depth_at(1350, f, tilt);
  p.yin[1] = 1350;
  for (int i = 2; i < 22; ++i) {
    const double s = L * (i - 1) / 21.0;
    p.xin[i] = depth_at(s, f, tilt) + 0.5 * ((i % 3) - 1);
    p.yin[i] = s;
  }
  p.yin[22] = L;
  return p;
}

class ProgressFile {
 public:
  ProgressFile() {
    const char* dir = getenv("TMPDIR");
    path_ = std::string(dir && *dir ? dir : "/tmp") + "/kovris-fit-XXXXXX";
    const int fd = mkstemp(path_.data());
    if (fd >= 0) close(fd);
  }
  ~ProgressFile() { unlink(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void run(benchmark::State& state, const FitPoints& points, double L) {
  ProgressFile file;
  FitResult r;
  for (auto _ : state) {
    std::ofstream progress(file.path(), std::ios::trunc);
    r = fit_offset_curve(points, L, progress_lines(progress));
    progress.close();
    benchmark::DoNotOptimize(r);
  }
  state.counters["focal_lengths"] = static_cast<double>(r.focal_lengths);
  state.counters["trials"] = static_cast<double>(r.trials);
  state.counters["best_f_mm"] = r.focal_length;
}

void BM_CurveFit600NoFurtherPoints(benchmark::State& state) {
  run(state, worked_example(), 600);
}

void BM_CurveFit3000TwentyPoints(benchmark::State& state) {
  run(state, large_dish(), 3000);
}

BENCHMARK(BM_CurveFit600NoFurtherPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveFit3000TwentyPoints)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
