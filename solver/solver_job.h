// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// One run of the openEMS field solver on a horn: its model checked against
// the free memory and the programs installed, written into a working folder
// (a temporary one, removed after the run, or the one kept), openEMS and
// then nf2ff run there as child processes with their progress on the error
// stream, and their files read back: the port's S11, the directivity over
// the whole sphere (4 pi U(0) / P_rad), the realized gain and the E- and
// H-plane patterns (solver/solver_results.h). The failures are returned as
// their words, one line each, for the command to give as its failure
// (status 1); only the progress goes to the error stream here.
#pragma once

#ifndef _WIN32

#include <complex>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "radiation/horn_design.h"
#include "radiation/sampled_pattern.h"
#include "solver/solver_model.h"
#include "solver/solver_results.h"
#include "solver/stop_signals.h"

/// What to run: the horn (for the dual-mode feed, the cone of its flare
/// `flare_length` mm long and the phasing section after it), the mesh, the
/// CPUs the solver may use, and the folder to keep the files in.
struct SolverJob {
  HornDesign horn;
  double flare_length = 0;  ///< 0 for a plain horn
  MeshDensity mesh = MeshDensity::normal;
  int threads = 1;
  std::optional<std::string> keep;
};

/// What the solver's output lines say as it runs.
struct SolverLog {
  std::string version;
  long timestep = 0;
  double energy_db = 0;
  bool unused_primitive = false;
  std::vector<std::string> tail;  ///< its last lines, for a failure's message
};

/// What the solver's run gave: its log, how long it took, and what its
/// files hold.
struct SolverOutcome {
  SolverLog log;
  double seconds = 0;
  TimeSignal u, i;            ///< the port's voltage and current
  FarFieldGrid planes, sphere;
  std::complex<double> s11;   ///< at the design frequency
  double directivity_dbi = 0, gain_dbi = 0;
  SampledPattern simulated;   ///< the E- and H-planes
};

/// "kovris simulate: `message`" on `err`; 1.
int solver_failure(std::ostream& err, const std::string& message);

/// A time as the progress and the report give it: "8.2 s", "42 s", "3.5 min".
std::string seconds_text(double s);

/// The model of the job into `model`, refused when it would not fit the
/// free memory or the solver cannot be run here (this program built without
/// libhdf5, openEMS not installed). Empty when it may run, else why not.
std::optional<std::string> build_model(const SolverJob& job, SolverModel& model);

/// The run and its results into `result`, its estimate and progress on
/// `err`. A stop signal (`signals`, which must outlive the run) or a closed
/// error stream ends it through the returns, so that the solver is stopped
/// and the folder removed. Empty when it gave a field, else why not.
std::optional<std::string> run_solver(std::ostream& err, const SolverJob& job,
                                      const SolverModel& model,
                                      const StopSignals& signals,
                                      SolverOutcome& result);

#endif  // _WIN32
