// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "solver/solver_job.h"

#ifndef _WIN32

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "console/console.h"
#include "console/number_text.h"
#include "console/output_file.h"
#include "console/progress_line.h"
#include "solver/solver_run.h"
#include "solver/solver_time.h"

namespace {

// Takes a horn job to solver results in two calls. build_model fills the model and refuses a job
// that cannot run here; run_solver then writes that model out, runs openEMS and nf2ff in one
// folder and reads back what they left there. One callback sees the output lines of both programs
// and feeds the log, the progress line and the decision to go on. Failures travel as returned
// text, an empty optional meaning success, so the folder's destructor runs on each early return.
const char kMe[] = "kovris simulate";

/// The working folder: removed when the run ends unless it is kept.
struct WorkFolder {
  // While this is empty the destructor removes nothing, which covers a return before a folder
  // exists.
  std::string path;
  bool keep = false;
  ~WorkFolder() {
    if (!keep && !path.empty()) {
      // The error_code overload reports a failed removal here instead of throwing
      // filesystem_error, which would end the program if it left a destructor.
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  }
};

/// Writes one of the model's files whole (console/output_file.h): in a kept
/// folder, the model of an earlier run is replaced only by a whole new one.
/// Empty when written, else the system's reason.
std::string write_file(const std::string& path, const std::string& text) {
  const Written w =
      write_whole_file(path, [&text](std::ostream& os) { os << text; });
  return w.whole() ? "" : w.reason;
}


/// "[@ 4s] Timestep: 440 || Speed: ... || Energy: ~2.1e-14 (-28.15dB)".
bool progress_line(const std::string& line, long& step, double& db) {
  const std::size_t t = line.find("Timestep:");
  const std::size_t e = line.find("Energy:");
  if (t == std::string::npos || e == std::string::npos) return false;
  // 9 is the length of "Timestep:"; strtol skips the blanks after it, so the sample line gives
  // 440. The step is set even when the bracket is then missing, so callers may use it only on
  // true.
  step = std::strtol(line.c_str() + t + 9, nullptr, 10);
  // Searching from "Energy:" passes over any bracket earlier in the line.
  const std::size_t open = line.find('(', e);
  if (open == std::string::npos) return false;
  std::string n;
  // Copies up to the 'd' of "dB" without blanks: "(-28.15dB)" gives "-28.15", and "(- 0.50dB)"
  // gives "-0.50", which strtod could not read with a blank after the sign.
  for (std::size_t i = open + 1; i < line.size() && line[i] != 'd'; ++i)
    if (line[i] != ' ') n += line[i];
  db = std::strtod(n.c_str(), nullptr);
  return true;
}

}  // namespace

int solver_failure(std::ostream& err, const std::string& message) {
  err << kMe << ": " << message << "\n";
  err.flush();
  return 1;
}

std::string seconds_text(double s) {
  // One decimal below 10 s, whole seconds below 90 s, then minutes: 90 s itself reads "1.5 min".
  if (s < 90) return fixed_text(s, s < 10 ? 1 : 0) + " s";
  return fixed_text(s / 60, 1) + " min";
}

std::optional<std::string> build_model(const SolverJob& job, SolverModel& model) {
  model = solver_model(job.horn, job.mesh, job.threads, job.flare_length);
  // At 110 bytes a cell, 10 million cells need 1.1 GB; a need equal to the free memory still
  // passes.
  const double need = solver_memory_bytes(model.cells);
  const double free_bytes = available_memory_bytes();
  if (need > free_bytes)
    return "the model at the " + std::string(mesh_name(job.mesh)) + " mesh has " +
           std::to_string(model.cells) + " cells and needs about " +
           format_g(need / 1e9, 3) + " GB of memory, more than the " +
           format_g(free_bytes / 1e9, 3) + " GB free: it is not run";
#ifndef KOVRIS_HAVE_HDF5
  // In a build without libhdf5 this return comes before the search for the programs, so that
  // search decides only in a build that has it.
  return "this program was built without libhdf5: install the Debian packages "
         "openems and libhdf5-dev and build it again";
#endif
  if (!on_path("openEMS") || !on_path("nf2ff"))
    return "the openEMS field solver is not installed: install the Debian package "
           "openems (and libhdf5-dev to build this program with it)";
  return std::nullopt;
}


std::optional<std::string> run_solver(std::ostream& err, const SolverJob& job,
                                      const SolverModel& model,
                                      const StopSignals& signals,
                                      SolverOutcome& result) {
  WorkFolder work;
  if (job.keep) {
    std::error_code made, ec;
    std::filesystem::create_directories(*job.keep, made);
    // The folder's existence decides, not the result of creating it, so one that is already there
    // is accepted.
    if (!std::filesystem::is_directory(*job.keep, ec))
      return "the folder '" + *job.keep + "' could not be made: " +
             (made ? made.message() : std::string("it is not a folder"));
    // Set only once the folder is known to exist, together with the keep flag, so the user's
    // folder is never removed by the destructor.
    work.path = *job.keep;
    work.keep = true;
  } else {
    work.path = make_work_folder();
    if (work.path.empty()) return "no working folder could be made in the temporary folder";
  }
  for (const auto& [file, text] :
       {std::pair<const char*, const std::string*>{"model.xml", &model.openems_xml},
        {"nf2ff_planes.xml", &model.planes_xml},
        {"nf2ff_sphere.xml", &model.sphere_xml}}) {
    // These names must match the ones given to the child processes below, which run inside this
    // folder.
    const std::string why = write_file(work.path + "/" + file, *text);
    if (!why.empty())
      return "the model could not be written to '" + work.path + "/" +
             file + "': " + why;
  }

  const int threads = job.threads;
  // The estimate rests on the expected number of steps, not on the larger cap written in the
  // model.
  const double estimate = solver_run_seconds(model.cells, model.expected_timesteps, threads);
  err << kMe << ": " << model.cells << " cells at the " << mesh_name(job.mesh)
      << " mesh, about " << seconds_text(estimate) << " on " << threads
      << (threads == 1 ? " thread" : " threads") << "\n";
  err.flush();

  const auto started = std::chrono::steady_clock::now();
  // A reference into the result, so the log gathered so far stays with the caller even when the
  // run fails.
  SolverLog& log = result.log;
  ProgressLine progress(err, kMe, progress_in_place(err));
  // False when the standard error is gone (a closed pipe or terminal): the
  // run stops.
  auto on_line = [&](const std::string& line) -> bool {
    // Only the first line holding both words sets the version; 8 is the length of "version ", and
    // the rest of the line without its trailing blanks is kept.
    if (log.version.empty()) {
      const std::size_t v = line.find("openEMS");
      const std::size_t ver = line.find("version ");
      if (v != std::string::npos && ver != std::string::npos) {
        std::string text = line.substr(ver + 8);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        log.version = text;
      }
    }
    // Only noted here; the run goes on and the flag is judged once openEMS has ended.
    if (line.find("Unused primitive") != std::string::npos) log.unused_primitive = true;
    long step;
    double db;
    if (progress_line(line, step, db)) {
      log.timestep = step;
      log.energy_db = db;
      progress.show("solver: time step " + std::to_string(step) + ", field energy " +
                    fixed_text(db, 1) + " dB (stops at -50 dB)");
    }
    log.tail.push_back(line);
    // Keeps the last five lines, dropping the oldest.
    if (log.tail.size() > 5) log.tail.erase(log.tail.begin());
    return static_cast<bool>(err);
  };
  auto end_progress = [&] { progress.end(); };
  auto child_failure = [&](const char* program,
                           const ChildOutcome& o) -> std::optional<std::string> {
    end_progress();
    // Asked before the signal and the exit status, so that a stop on request is not reported as a
    // crash of the program.
    if (o.interrupted) return std::string("stopped: ") + program + " was interrupted";
    if (o.output_closed)
      return std::string("stopped: the standard error could not be written, so ") +
             program + " was stopped";
    if (!o.started) return std::string(program) + " could not be started";
    if (o.signal != 0)
      return std::string(program) + " was killed (signal " +
             std::to_string(o.signal) + ")";
    if (o.exit_status != 0) {
      std::string last = log.tail.empty() ? "" : ": " + log.tail.back();
      return std::string(program) + " failed with status " +
             std::to_string(o.exit_status) + last;
    }
    return std::nullopt;
  };

  const ChildOutcome solved = run_child(
      {"openEMS", "model.xml", "--engine=multithreaded", "--numThreads=" + std::to_string(threads)},
      work.path, threads, on_line, signals);
  if (auto why = child_failure("openEMS", solved)) return why;
  end_progress();
  if (log.unused_primitive)
    return "the solver left part of the model unused (a port plane off the mesh "
           "lines): no result";
  // nf2ff works from the field dumps of openEMS, so both passes must follow the solver's run.
  for (const char* input : {"nf2ff_planes.xml", "nf2ff_sphere.xml"}) {
    const ChildOutcome far = run_child({"nf2ff", input}, work.path, threads, on_line, signals);
    if (auto why = child_failure("nf2ff", far)) return why;
  }
  result.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Catches a stop request that no child's outcome reported, such as one arriving after the last
  // child ended.
  if (signals.requested()) return "stopped: interrupted before the results";

  // The results.
  std::string why;
  std::ifstream uin(work.path + "/" + model.voltage_file), iin(work.path + "/" + model.current_file);
  const auto u = read_port_signal(uin, why);
  if (!u) return "the solver wrote no port voltage: " + why;
  const auto i = read_port_signal(iin, why);
  if (!i) return "the solver wrote no port current: " + why;
  const auto planes = read_far_field(work.path + "/nf2ff_planes.h5", why);
  if (!planes) return why;
  const auto sphere = read_far_field(work.path + "/nf2ff_sphere.h5", why);
  if (!sphere) return why;
  // Copied only after all four files have been read, so a missing one leaves these fields as they
  // were.
  result.u = *u;
  result.i = *i;
  result.planes = *planes;
  result.sphere = *sphere;
  result.s11 = port_s11(*u, *i, model.band.f0, model.port_kc);
  // Written as a negated comparison so that NaN fails too. The gain below needs a magnitude under
  // 1: at 1 its logarithm is minus infinity, above 1 it is NaN.
  if (!(std::abs(result.s11) < 1) || !std::isfinite(std::abs(result.s11)))
    return "the port's S11 came out as " + format_g(std::abs(result.s11), 4) +
           ", not below 1: the run gave no usable field";
  result.directivity_dbi = 10 * std::log10(directivity(*sphere));
  // Takes off the power reflected at the port: an S11 of 0.1 leaves 0.99 of it, about 0.04 dB less
  // than the directivity.
  result.gain_dbi = result.directivity_dbi + 10 * std::log10(1 - std::norm(result.s11));
  const double lambda = wavelength_mm(job.horn.freq_mhz);
  result.simulated = principal_planes(*planes, lambda, job.horn.axial_length);
  // An empty text means the pattern is usable; by now the result is filled, so callers must go by
  // the return value.
  const std::string unreadable = sampled_pattern_fault(result.simulated);
  if (!unreadable.empty())
    return "the far field the solver gave is no pattern: " + unreadable;
  return std::nullopt;
}

#endif  // _WIN32
