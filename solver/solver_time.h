// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// How long a field-solver run takes, for the estimate `kovris simulate`
// gives before it starts: a model of the packaged openEMS v0.0.35 and its
// nf2ff, fitted to runs of entry H's 15 dB horn (10 GHz, WR-90) at the
// coarse, normal and fine meshes on 1 to 15 threads of this project's
// 15-CPU build machine while it was shared with other work (load
// averages of 17 to 36). Within a factor of two of those runs: they took
// 0.78 to 1.46 times the estimate in simulate_estimate_benchmark, 0.79 to
// 1.64 in the runs it was fitted to. A busier or an idle machine may fall
// outside.
#pragma once

#include <cstddef>

/// Cell updates a second of the solver on one thread (measured 120 to 166
/// million on the 15 dB horn's models).
constexpr double kSolverCellUpdatesPerSecond = 120e6;

/// The solver's speed on `threads` threads relative to one: the square
/// root of the threads up to four (measured 1.35 on two, 1.96 on four on
/// the normal mesh), no more from five to eight (the memory's bandwidth is
/// taken; measured 0.63 of the four-thread speed on eight on the shared
/// machine, more on a quiet one), and less above eight, where the threads
/// wait for each other at every time step (0.38 to 0.72 of the
/// four-thread speed measured on fifteen): 2 x 8 / threads.
double solver_thread_speedup(int threads);

/// Seconds a whole run takes, the solver and its two far-field runs:
/// - the solver, `cells` x `timesteps` cell updates at
///   kSolverCellUpdatesPerSecond x solver_thread_speedup, plus 3 s: a
///   second to read the model and set up, and half of the 4 s between the
///   energy checks after which the solver stops (it runs on to the next
///   check once the field has decayed);
/// - the far-field tool, whose work grows with the surface of the
///   near-to-far-field box: 1.05 ms x cells^(2/3) on one thread (measured
///   1.0 and 1.09), divided by threads^0.4 (measured 0.60 of it on four
///   threads and 0.31 to 0.45 on fifteen).
double solver_run_seconds(std::size_t cells, long timesteps, int threads);
