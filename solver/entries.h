// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The door of the solver room: the openEMS field solver driven on a horn.
// The model (solver/solver_model.h), the run as child processes that stop
// when asked (solver/solver_run.h, solver/stop_signals.h), the results read
// back (solver/solver_results.h), the estimate of the run's time
// (solver/solver_time.h), one whole run (solver/solver_job.h), and the
// W2IMU feed as the solver builds it (solver/w2imu_geometry.h, entry W's
// own design).
#pragma once

#include "solver/solver_job.h"
#include "solver/solver_model.h"
#include "solver/solver_results.h"
#include "solver/solver_run.h"
#include "solver/solver_time.h"
#include "solver/w2imu_geometry.h"
