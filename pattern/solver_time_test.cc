// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/solver_time.h"

#include <gtest/gtest.h>

TEST(SolverTime, TheModelsTermsByHand) {
  // One million cells, 1000 time steps: 1e9 / 120e6 = 8.333 s of updates,
  // 3 s of set-up and check grain, 1.05e-3 x 1e4 = 10.5 s of far field on
  // one thread; on four threads 8.333 / 2 and 10.5 / 4^0.4 = 6.031; on
  // sixteen 8.333 / (2 x 8 / 16) and 10.5 / 16^0.4 = 3.464.
  EXPECT_NEAR(solver_run_seconds(1000000, 1000, 1), 8.3333 + 3 + 10.5, 1e-3);
  EXPECT_NEAR(solver_run_seconds(1000000, 1000, 4), 4.1667 + 3 + 6.0310, 1e-3);
  EXPECT_NEAR(solver_run_seconds(1000000, 1000, 16), 8.3333 + 3 + 3.4641, 1e-3);
  const struct {
    int threads;
    double speedup;
  } speeds[] = {{1, 1}, {2, 1.41421}, {3, 1.73205}, {4, 2}, {6, 2}, {8, 2}, {10, 1.6},
                {15, 16.0 / 15}, {16, 1}};
  for (const auto& s : speeds) EXPECT_NEAR(solver_thread_speedup(s.threads), s.speedup, 1e-5);
}
