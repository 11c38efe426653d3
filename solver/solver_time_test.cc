// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "solver/solver_time.h"

#include <gtest/gtest.h>

#include <string>

#include "solver/solver_model.h"
#include "radiation/test_designs.h"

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

TEST(SolverTime, WithinAFactorOfTwoOfTheMeasuredRuns) {
  // Wall-clock times of `kovris simulate` on entry H's 15 dB horn, measured
  // on the 15-CPU build machine while shared (load averages 17 to 36),
  // openEMS v0.0.35: the estimate from the model's cells and time steps
  // must stay within a factor of two of each.
  const struct {
    MeshDensity mesh;
    int threads;
    double seconds;
  } runs[] = {
      {MeshDensity::coarse, 1, 11.2},  {MeshDensity::coarse, 1, 11.5},
      {MeshDensity::coarse, 2, 9.7},   {MeshDensity::coarse, 4, 13.0},
      {MeshDensity::coarse, 8, 13.3},  {MeshDensity::coarse, 15, 14.0},
      {MeshDensity::normal, 1, 23.7},  {MeshDensity::normal, 2, 21.7},
      {MeshDensity::normal, 4, 19.4},  {MeshDensity::normal, 8, 16.4},
      {MeshDensity::normal, 15, 25.9}, {MeshDensity::fine, 1, 62.1},
      {MeshDensity::fine, 4, 57.7},    {MeshDensity::fine, 8, 49.7},
      {MeshDensity::fine, 15, 66.5},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(std::string(mesh_name(r.mesh)) + " on " + std::to_string(r.threads));
    const SolverModel m = solver_model(horn15(), r.mesh, r.threads);
    const double estimate = solver_run_seconds(m.cells, m.expected_timesteps, r.threads);
    EXPECT_GT(r.seconds / estimate, 0.5) << estimate;
    EXPECT_LT(r.seconds / estimate, 2.0) << estimate;
  }
}
