// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris simulate --json`: the solver's run and figures as one JSON object
// (share/schema/simulate.json), each figure of the solver's pattern beside
// the aperture method's own under "kovris", with the summary keys of
// `kovris pattern --json` (shell/pattern_json.h). Lengths in mm whatever
// --inches.
#pragma once

// The solver runs as child processes on Linux only (solver/solver_job.h):
// the Windows program has no run to give.
#ifndef _WIN32

#include <optional>
#include <string>
#include <vector>

#include "console/command.h"
#include "drawing/forms.h"
#include "feed/entries.h"
#include "pattern/entries.h"
#include "solver/entries.h"

/// What the command read: echoed under "input", and the plots to draw.
struct SimulateJsonRequest {
  std::optional<std::string> template_name;
  bool inches = false;
  DishRequest dish;  ///< lengths in mm
  MeshDensity mesh = MeshDensity::normal;
  int threads = 0;
  std::optional<std::string> keep, plot;
  std::optional<Form> plot_form, dish_plot_form;
  DishWholeOptions whole;
};

/// The run of the horn `horn` (the dual-mode feed's `w2imu` geometry when
/// it is one) that the solver made of `model`, as it `run`: the plots
/// asked for written first (one that cannot be written is the command's
/// failure, status 1, also {"error": ...}), then the object. `sim` is the
/// summary of the solver's pattern, `kovris` and `own_gain` the aperture
/// method's (empty for the dual-mode feed, `field` its far field), and
/// `warnings` the report's. Returns the status.
int finish_simulate_json(Command& cmd, const SimulateJsonRequest& r,
                         const HornDesign& horn,
                         const std::optional<W2imuGeometry>& w2imu,
                         const SolverModel& model, const SolverOutcome& run,
                         const PatternSummary& sim,
                         const std::optional<FarField>& field,
                         const std::optional<PatternSummary>& kovris,
                         std::optional<double> own_gain,
                         const std::vector<std::string>& warnings);

#endif  // _WIN32
