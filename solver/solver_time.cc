// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "solver/solver_time.h"

#include <algorithm>
#include <cmath>

double solver_thread_speedup(int threads) {
  const int t = std::max(threads, 1);
  const double up_to_four = std::sqrt(static_cast<double>(std::min(t, 4)));
  // Both branches give 2 at eight threads, so the estimate does not jump there; twelve threads
  // give 2 x 8 / 12 = 1.33.
  return t > 8 ? up_to_four * 8.0 / t : up_to_four;
}

double solver_run_seconds(std::size_t cells, long timesteps, int threads) {
  const double n = static_cast<double>(cells);
  // A negative step count is taken as zero, which leaves only the fixed 3 s in this term.
  const double solver = n * static_cast<double>(std::max(timesteps, 0L)) /
                            (kSolverCellUpdatesPerSecond * solver_thread_speedup(threads)) +
                        3;
  const double far_field =
      1.05e-3 * std::pow(n, 2.0 / 3) / std::pow(static_cast<double>(std::max(threads, 1)), 0.4);
  return solver + far_field;
}
