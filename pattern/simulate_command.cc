// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris simulate`: the horn of a template (or of the command line) run
// through the openEMS field solver, its match, gain and patterns printed
// beside the program's own closed-form figures.
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "pattern/entries.h"

#ifdef _WIN32

int run_simulate(int, const char* const*, std::ostream&, std::ostream& err) {
  err << "kovris simulate: the field-solver check is not part of the Windows "
         "program; run it on Linux with the openEMS package\n";
  err.flush();
  return 1;
}

#else

#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "console/console.h"
#include "console/command.h"
#include "console/number_text.h"
#include "console/output_file.h"
#include "drawing/measure.h"
#include "pattern/beamwidth.h"
#include "pattern/closed_form_gain.h"
#include "pattern/design_options.h"
#include "pattern/dish_feed.h"
#include "pattern/far_field.h"
#include "pattern/pattern_plot.h"
#include "pattern/pattern_report.h"
#include "pattern/solver_model.h"
#include "pattern/solver_results.h"
#include "pattern/solver_run.h"
#include "pattern/solver_time.h"
#include "pattern/stop_signals.h"
#include "pattern/template_design.h"
#include "pattern/w2imu_geometry.h"

namespace {

const char kMe[] = "kovris simulate";

constexpr const char kSimulateUsage[] =
    "Usage: kovris simulate [OPTIONS] TEMPLATE\n"
    "       kovris simulate [OPTIONS] --freq MHZ --guide H_WG,E_WG\n"
    "                       --horn H_APERTURE,E_APERTURE,AXIAL_LENGTH\n"
    "       kovris simulate [OPTIONS] --freq MHZ --guide DIAMETER\n"
    "                       --cone APERTURE_DIAMETER,AXIAL_LENGTH\n"
    "       kovris simulate [OPTIONS] --freq MHZ --guide DIAMETER\n"
    "                       --dual-mode APERTURE_DIAMETER\n"
    "\n"
    "Runs the horn through the openEMS field solver (Debian package openems)\n"
    "and prints its S11 across the band, its directivity and realized gain, "
    "its E-\n"
    "and H-plane patterns to 180 degrees and their beamwidths, each figure "
    "beside\n"
    "the program's own closed-form one, in the table form of kovris pattern.\n"
    "The horn is given as for kovris pattern (TEMPLATE in any of its forms:\n"
    "PostScript, PDF, SVG, DXF or the tiled sheets file; or --freq, --guide "
    "and\n"
    "--horn or --cone, --inches); a W2IMU dual-mode feedhorn by the "
    "PostScript flare\n"
    "template of entry W or by --dual-mode, its step, flare and phasing "
    "section\n"
    "rebuilt from the two diameters as entry W designs them.\n"
    "Options:\n"
    "  --mesh coarse|normal|fine   cells inside the horn: 30, 40 or 60 a "
    "wavelength\n"
    "                      (default normal)\n"
    "  --threads N         CPUs the solver may use (default: all this "
    "process may\n"
    "                      use, and no more)\n"
    "  --fd F/D            the prime-focus dish the horn feeds: levels at the "
    "rim\n"
    "                      and aperture efficiency from the computed pattern\n"
    "  --keep DIR          keep the model and the solver's files in DIR\n"
    "  --plot FILE         draw the simulated and the aperture-method "
    "patterns\n"
    "                      together (.ps, .pdf or .svg)\n"
    "  --help              this text\n"
    "Progress goes to the standard error. Ctrl-C, SIGQUIT, SIGTERM, a "
    "closed\n"
    "terminal (SIGHUP, unless under nohup) or a closed output stops the "
    "solver and\n"
    "removes its files (status 1). Usage errors give one line on the "
    "standard error\n"
    "and status 2, a run that fails one line and status 1.\n";

struct SimulateRequest {
  std::optional<std::string> template_name;
  std::optional<double> freq, fd;
  bool inches = false;
  MeshDensity mesh = MeshDensity::normal;
  int threads = 0;  ///< CPUs the solver may use
  std::optional<std::string> keep, plot;
  std::optional<Form> form;  ///< the plot's
};

// As usage, but with the status of a run that failed after the request itself was accepted.
int failure(std::ostream& err, const std::string& message) {
  err << kMe << ": " << message << "\n";
  err.flush();
  return 1;
}

/// The command's options: each given once at most, numbers in plain
/// decimals. --inches is the command's own (see pattern/design_options.h).
const std::vector<OptionSpec> kSimulateOptions = {
    {"freq", "MHZ"},       {"guide", "H_WG,E_WG"}, {"horn", "H_APERTURE,E_APERTURE,AXIAL_LENGTH"},
    {"cone", "APERTURE_DIAMETER,AXIAL_LENGTH"},   {"dual-mode", "APERTURE_DIAMETER"},
    {"inches", nullptr},   {"fd", "F/D"},          {"mesh", "coarse|normal|fine"},
    {"threads", "N"},      {"keep", "DIR"},        {"plot", "FILE"}};

/// The number of option `name` into `into` when it is given; false after
/// the usage error of one that is not a number.
bool optional_number(Command& cmd, const char* name, std::optional<double>& into) {
  const std::string* text = cmd.options().value(name);
  if (text == nullptr) return true;
  double v = 0;
  if (!cmd.number(std::string("--") + name, *text, Range::any(), v)) return false;
  into = v;
  return true;
}

/// Step 1, the request: the options and the checks that need no design.
/// False when the command is over (its help printed, or a usage error).
bool read_request(Command& cmd, int argc, const char* const* argv, SimulateRequest& r) {
  cmd.takes_operand("TEMPLATE");
  cmd.without_json();
  if (!cmd.read(argc, argv, kSimulateOptions, false)) return false;
  if (const std::string* name = cmd.operand()) r.template_name = *name;
  std::optional<double> threads;
  if (!optional_number(cmd, "freq", r.freq) || !optional_number(cmd, "fd", r.fd) ||
      !optional_number(cmd, "threads", threads))
    return false;
  if (threads && !(*threads >= 1 && *threads <= 4096 && *threads == std::floor(*threads)))
    return cmd.usage("--threads needs a whole number from 1 to 4096, not '" +
                     *cmd.options().value("threads") + "'");
  if (const std::string* v = cmd.options().value("keep")) r.keep = *v;
  if (const std::string* v = cmd.options().value("plot")) r.plot = *v;
  r.inches = cmd.has("inches");
  if (const std::string* m = cmd.options().value("mesh")) {
    if (*m == "coarse") r.mesh = MeshDensity::coarse;
    else if (*m == "normal") r.mesh = MeshDensity::normal;
    else if (*m == "fine") r.mesh = MeshDensity::fine;
    else return cmd.usage("--mesh is coarse, normal or fine, not '" + *m + "'");
  }
  if (r.fd && !(*r.fd >= 0.05 && *r.fd <= 100)) return cmd.usage("--fd must be from 0.05 to 100");
  // More threads than CPUs only makes the solver's threads wait for each
  // other (openEMS starts as many as it is told).
  const int cpus = usable_cores();
  if (threads && *threads > cpus)
    return cmd.usage("--threads " + std::to_string(static_cast<int>(*threads)) +
                     " is more than the " + std::to_string(cpus) +
                     (cpus == 1 ? " CPU" : " CPUs") + " this process may use");
  r.threads = threads ? static_cast<int>(*threads) : cpus;
  if (r.plot) {
    r.form = plot_form_of(*r.plot);
    if (!r.form)
      return cmd.usage("--plot needs a file ending in .ps, .pdf or .svg, not '" + *r.plot + "'");
  }
  return true;
}

/// The horn to simulate: the aperture method's design, and the dual-mode
/// feed's geometry when it is one.
struct SimulateDesign {
  HornDesign horn;
  std::optional<W2imuGeometry> w2imu;
};

/// Step 2, the design: the horn of the template, of --dual-mode or of the
/// options. False after the usage error.
bool read_design(Command& cmd, const SimulateRequest& r, SimulateDesign& s) {
  HornDesign& d = s.horn;
  bool dual_mode = false;
  if (r.template_name) {
    if (r.freq || cmd.has("guide") || cmd.has("horn") || cmd.has("cone") || r.inches ||
        cmd.has("dual-mode"))
      return cmd.usage(
          "a TEMPLATE holds the design; --freq, --guide, --horn, --cone, --dual-mode and "
          "--inches are for a design without one");
    std::ifstream in(*r.template_name, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(*r.template_name, ec))
      return cmd.usage("cannot read '" + *r.template_name + "'");
    std::string why, w2imu_why;
    const auto read = read_template_design(in, why);
    if (read) {
      d = *read;
    } else {
      std::ifstream again(*r.template_name, std::ios::binary);
      const auto feed = read_w2imu_template(again, w2imu_why);
      if (!feed) return cmd.usage("'" + *r.template_name + "': " + why);
      d.kind = HornKind::conical;
      d.freq_mhz = feed->freq_mhz;
      d.guide_h = feed->guide;
      d.aperture_h = feed->aperture;
      dual_mode = true;
    }
  } else if (cmd.has("dual-mode")) {
    if (cmd.has("horn") || cmd.has("cone"))
      return cmd.usage("--dual-mode names a horn of its own; give it without --horn or --cone");
    if (!r.freq || !cmd.has("guide"))
      return cmd.usage("--freq and --guide are needed with --dual-mode");
    std::vector<std::string> guide, aperture;
    std::vector<double> mm;
    if (!cmd.items("guide", 1, "the input waveguide's diameter", guide) ||
        !read_lengths(cmd, "--guide", guide, r.inches, mm))
      return false;
    d.guide_h = mm[0];
    if (!cmd.items("dual-mode", 1, "the aperture diameter", aperture) ||
        !read_lengths(cmd, "--dual-mode", aperture, r.inches, mm))
      return false;
    d.aperture_h = mm[0];
    d.kind = HornKind::conical;
    d.freq_mhz = *r.freq;
    dual_mode = true;
  } else if (!read_design_options(cmd, r.freq ? *r.freq : 0, r.inches, d)) {
    return false;
  }
  if (dual_mode) {
    std::string why;
    s.w2imu = w2imu_geometry(d.freq_mhz, d.guide_h, d.aperture_h, why);
    if (!s.w2imu) return cmd.usage("no W2IMU feedhorn: " + why);
    d.axial_length = s.w2imu->flare_length + s.w2imu->phasing_length;
    if (r.plot)
      return cmd.usage("--plot draws the aperture method's pattern beside the solver's, and "
                       "the program has none for the W2IMU feedhorn");
  }
  const std::string fault = horn_design_fault(d);
  if (!fault.empty()) return cmd.usage("no horn: " + fault);
  return true;
}

/// The working folder: removed when the run ends unless it is kept.
struct WorkFolder {
  std::string path;
  // Set for a folder the user named, whose contents must outlive the run.
  bool keep = false;
  // Runs on every return after the folder is made, failures included. The error_code form keeps a
  // failed removal from throwing out of a destructor, and an empty path means that no folder was
  // made.
  ~WorkFolder() {
    if (!keep && !path.empty()) {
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

/// What the solver's output lines say as it runs.
struct SolverLog {
  std::string version;
  // The step and the energy are those of the latest progress line. Both stay 0 if none was read,
  // and an energy of 0 dB brings the report's warning, being above -50.
  long timestep = 0;
  double energy_db = 0;
  // Set from the solver's words and tested once it has ended, since the run can still finish with
  // status 0.
  bool unused_primitive = false;
  std::vector<std::string> tail;  ///< its last lines, for a failure's message
};

/// "[@ 4s] Timestep: 440 || Speed: ... || Energy: ~2.1e-14 (-28.15dB)".
bool progress_line(const std::string& line, long& step, double& db) {
  // A line needs both words to count as progress. A false return may come after step was written,
  // so the outputs are to be used only on true.
  const std::size_t t = line.find("Timestep:");
  const std::size_t e = line.find("Energy:");
  if (t == std::string::npos || e == std::string::npos) return false;
  // Skips the 9 characters of the word and its colon; strtol passes over the blanks before the
  // number.
  step = std::strtol(line.c_str() + t + 9, nullptr, 10);
  const std::size_t open = line.find('(', e);
  if (open == std::string::npos) return false;
  std::string n;
  // Copies up to the d of dB and drops blanks, so that a padded "- 7.50dB" gives -7.50; strtod
  // would find no number in a minus followed by a blank.
  for (std::size_t i = open + 1; i < line.size() && line[i] != 'd'; ++i)
    if (line[i] != ' ') n += line[i];
  db = std::strtod(n.c_str(), nullptr);
  return true;
}

// One decimal below 10 s, whole seconds below 90 s, then minutes: 45 gives "45 s" and 150 gives
// "2.5 min".
std::string seconds_text(double s) {
  if (s < 90) return fixed_text(s, s < 10 ? 1 : 0) + " s";
  return fixed_text(s / 60, 1) + " min";
}

// The plus is decided on the rounded text, not on the value: 0.004 to two decimals has only zeros
// and stays "0.00", without a sign.
std::string signed_text(double x, int decimals) {
  const std::string t = fixed_text(x, decimals);
  return (t[0] == '-' || t.find_first_not_of("0.") == std::string::npos) ? t : "+" + t;
}

std::string length(double mm) { return format_g(mm, 4) + " mm"; }

/// The numbers of `text` in order, each with its count of decimals.
std::vector<std::pair<double, int>> numbers_in(const std::string& text) {
  std::vector<std::pair<double, int>> v;
  for (std::size_t i = 0; i < text.size();) {
    // A minus counts as a sign whenever a digit follows it directly, so "10-20" reads as 10 and
    // -20.
    const bool sign = text[i] == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (!std::isdigit(static_cast<unsigned char>(text[i])) && !sign) {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
    const std::string n = text.substr(i, j - i);
    const std::size_t point = n.find('.');
    // The decimals are the characters after the point, so "33.18" is kept as 33.18 with 2; a
    // number without a point has 0.
    v.emplace_back(std::strtod(n.c_str(), nullptr),
                   point == std::string::npos ? 0 : static_cast<int>(n.size() - point - 1));
    i = j;
  }
  return v;
}

/// `text` with each of its numbers replaced by its difference from the
/// corresponding one of `other` (signed, the same decimals); empty when
/// the two do not hold the same numbers in the same words.
std::string difference_text(const std::string& text, const std::string& other) {
  const auto a = numbers_in(text), b = numbers_in(other);
  // Equal counts keep b[k] within its list in the loop below; an empty result tells beside to
  // leave the difference out.
  if (a.empty() || a.size() != b.size()) return "";
  std::string out;
  std::size_t k = 0;
  for (std::size_t i = 0; i < text.size();) {
    // This scan must split the text exactly as numbers_in does, or k would no longer point at the
    // number being replaced.
    const bool sign = text[i] == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (!std::isdigit(static_cast<unsigned char>(text[i])) && !sign) {
      out += text[i++];
      continue;
    }
    std::size_t j = i + 1;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
    // "57.2 deg" against "56.9 deg" becomes "+0.3 deg": the words are copied and the decimals
    // follow the first text.
    out += signed_text(a[k].first - b[k].first, a[k].second);
    ++k;
    i = j;
  }
  return out;
}

/// The summary lines `mine` ("# what: figures"), each followed by
/// " (KOVRIS figures, difference ...)" from the matching line of `theirs`
/// when that says the same thing in other figures.
std::string beside(const std::string& mine, const std::string& theirs) {
  // The two texts are paired by line position, so both must list their lines in the same order.
  // With an empty second text every line passes through unchanged.
  std::istringstream a(mine), b(theirs);
  std::vector<std::string> other;
  for (std::string line; std::getline(b, line);) other.push_back(line);
  std::string out;
  std::size_t k = 0;
  for (std::string line; std::getline(a, line); ++k) {
    out += line;
    const std::size_t colon = line.find(": ");
    // The label up to and including the colon and blank must agree. A line without a label, with
    // another label or with identical figures is copied as it is.
    if (k < other.size() && colon != std::string::npos &&
        other[k].compare(0, colon + 2, line, 0, colon + 2) == 0 && other[k] != line) {
      const std::string value = line.substr(colon + 2), theirs_value = other[k].substr(colon + 2);
      out += " (KOVRIS " + theirs_value;
      const std::string diff = difference_text(value, theirs_value);
      if (!diff.empty()) out += "; difference " + diff;
      out += ")";
    }
    out += "\n";
  }
  return out;
}

/// Step 3, the model: the solver's input for the design, refused (status 1)
/// when it would not fit the free memory or the solver cannot be run here.
/// Empty when it may run, else the status.
std::optional<int> build_model(std::ostream& err, const SimulateRequest& r,
                               const SimulateDesign& s, SolverModel& model) {
  model = solver_model(s.horn, r.mesh, r.threads, s.w2imu ? s.w2imu->flare_length : 0);
  const double need = solver_memory_bytes(model.cells);
  const double free_bytes = available_memory_bytes();
  if (need > free_bytes)
    return failure(err, "the model at the " + std::string(mesh_name(r.mesh)) + " mesh has " +
                            std::to_string(model.cells) + " cells and needs about " +
                            format_g(need / 1e9, 3) + " GB of memory, more than the " +
                            format_g(free_bytes / 1e9, 3) + " GB free: it is not run");
#ifndef KOVRIS_HAVE_HDF5
  return failure(err, "this program was built without libhdf5: install the Debian packages "
                      "openems and libhdf5-dev and build it again");
#endif
  if (!on_path("openEMS") || !on_path("nf2ff"))
    return failure(err, "the openEMS field solver is not installed: install the Debian package "
                        "openems (and libhdf5-dev to build this program with it)");
  return std::nullopt;
}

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

/// Step 4, the run: the model written into the working folder, openEMS and
/// nf2ff run in it with their progress on `err`, and their files read. A
/// stop signal (`signals`, which outlives the folder) or a closed output
/// ends the run through the returns, so that the solver is stopped and the
/// folder removed. Empty when it gave a field, else the status.
std::optional<int> run_solver(std::ostream& err, const SimulateRequest& r,
                              const SimulateDesign& s, const SolverModel& model,
                              const StopSignals& signals, SolverOutcome& result) {
  WorkFolder work;
  if (r.keep) {
    std::error_code ec;
    std::filesystem::create_directories(*r.keep, ec);
    if (!std::filesystem::is_directory(*r.keep, ec))
      return failure(err, "the folder '" + *r.keep + "' could not be made");
    work.path = *r.keep;
    work.keep = true;
  } else {
    work.path = make_work_folder();
    if (work.path.empty()) return failure(err, "no working folder could be made in the temporary folder");
  }
  for (const auto& [file, text] :
       {std::pair<const char*, const std::string*>{"model.xml", &model.openems_xml},
        {"nf2ff_planes.xml", &model.planes_xml},
        {"nf2ff_sphere.xml", &model.sphere_xml}}) {
    const std::string why = write_file(work.path + "/" + file, *text);
    if (!why.empty())
      return failure(err, "the model could not be written to '" + work.path + "/" +
                              file + "': " + why);
  }

  const int threads = r.threads;
  const double estimate = solver_run_seconds(model.cells, model.expected_timesteps, threads);
  const bool terminal = &err == &std::cerr && isatty(STDERR_FILENO);
  err << kMe << ": " << model.cells << " cells at the " << mesh_name(r.mesh)
      << " mesh, about " << seconds_text(estimate) << " on " << threads
      << (threads == 1 ? " thread" : " threads") << "\n";
  err.flush();

  const auto started = std::chrono::steady_clock::now();
  SolverLog& log = result.log;
  bool progress_shown = false;
  // False when the standard error is gone (a closed pipe or terminal): the
  // run stops.
  auto on_line = [&](const std::string& line) -> bool {
    if (log.version.empty()) {
      const std::size_t v = line.find("openEMS");
      const std::size_t ver = line.find("version ");
      if (v != std::string::npos && ver != std::string::npos) {
        std::string text = line.substr(ver + 8);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        log.version = text;
      }
    }
    if (line.find("Unused primitive") != std::string::npos) log.unused_primitive = true;
    long step;
    double db;
    if (progress_line(line, step, db)) {
      log.timestep = step;
      log.energy_db = db;
      const std::string text = "solver: time step " + std::to_string(step) + ", field energy " +
                               fixed_text(db, 1) + " dB (stops at -50 dB)";
      if (terminal) {
        err << "\r" << text << "\x1b[K";
      } else {
        err << kMe << ": " << text << "\n";
      }
      err.flush();
      progress_shown = true;
    }
    log.tail.push_back(line);
    if (log.tail.size() > 5) log.tail.erase(log.tail.begin());
    return static_cast<bool>(err);
  };
  auto end_progress = [&] {
    if (terminal && progress_shown) {
      err << "\n";
      err.flush();
    }
    progress_shown = false;
  };
  auto child_failure = [&](const char* program, const ChildOutcome& o) -> std::optional<int> {
    end_progress();
    if (o.interrupted) return failure(err, std::string("stopped: ") + program + " was interrupted");
    if (o.output_closed)
      return failure(err, std::string("stopped: the standard error could not be written, so ") +
                              program + " was stopped");
    if (!o.started) return failure(err, std::string(program) + " could not be started");
    if (o.signal != 0)
      return failure(err, std::string(program) + " was killed (signal " +
                              std::to_string(o.signal) + ")");
    if (o.exit_status != 0) {
      std::string last = log.tail.empty() ? "" : ": " + log.tail.back();
      return failure(err, std::string(program) + " failed with status " +
                              std::to_string(o.exit_status) + last);
    }
    return std::nullopt;
  };

  const ChildOutcome solved = run_child(
      {"openEMS", "model.xml", "--engine=multithreaded", "--numThreads=" + std::to_string(threads)},
      work.path, threads, on_line, signals);
  if (auto status = child_failure("openEMS", solved)) return status;
  end_progress();
  if (log.unused_primitive)
    return failure(err, "the solver left part of the model unused (a port plane off the mesh "
                        "lines): no result");
  for (const char* input : {"nf2ff_planes.xml", "nf2ff_sphere.xml"}) {
    const ChildOutcome far = run_child({"nf2ff", input}, work.path, threads, on_line, signals);
    if (auto status = child_failure("nf2ff", far)) return status;
  }
  result.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (signals.requested()) return failure(err, "stopped: interrupted before the results");

  // The results.
  std::string why;
  std::ifstream uin(work.path + "/" + model.voltage_file), iin(work.path + "/" + model.current_file);
  const auto u = read_port_signal(uin, why);
  if (!u) return failure(err, "the solver wrote no port voltage: " + why);
  const auto i = read_port_signal(iin, why);
  if (!i) return failure(err, "the solver wrote no port current: " + why);
  const auto planes = read_far_field(work.path + "/nf2ff_planes.h5", why);
  if (!planes) return failure(err, why);
  const auto sphere = read_far_field(work.path + "/nf2ff_sphere.h5", why);
  if (!sphere) return failure(err, why);
  result.u = *u;
  result.i = *i;
  result.planes = *planes;
  result.sphere = *sphere;
  result.s11 = port_s11(*u, *i, model.band.f0, model.port_kc);
  if (!(std::abs(result.s11) < 1) || !std::isfinite(std::abs(result.s11)))
    return failure(err, "the port's S11 came out as " + format_g(std::abs(result.s11), 4) +
                            ", not below 1: the run gave no usable field");
  result.directivity_dbi = 10 * std::log10(directivity(*sphere));
  result.gain_dbi = result.directivity_dbi + 10 * std::log10(1 - std::norm(result.s11));
  const double lambda = wavelength_mm(s.horn.freq_mhz);
  result.simulated = principal_planes(*planes, lambda, s.horn.axial_length);
  const std::string unreadable = sampled_pattern_fault(result.simulated);
  if (!unreadable.empty())
    return failure(err, "the far field the solver gave is no pattern: " + unreadable);
  return std::nullopt;
}

/// Step 5, the report: the solver's figures, each beside the program's own
/// (`kovris` and `own_gain` empty for the dual-mode feed, which the
/// aperture method has no pattern for), in the table form of kovris
/// pattern.
std::string simulate_report(const SimulateRequest& r, const SimulateDesign& s,
                            const SolverModel& model, const SolverOutcome& run,
                            const PatternSummary& sim,
                            const std::optional<PatternSummary>& kovris,
                            std::optional<double> own_gain) {
  const HornDesign& d = s.horn;
  const std::optional<W2imuGeometry>& w2imu = s.w2imu;
  const SolverLog& log = run.log;
  const int threads = r.threads;
  const std::string freq = format_g(d.freq_mhz, 6) + " MHz";
  std::ostringstream o;
  const bool cone = d.kind == HornKind::conical;
  o << "# full-wave simulation of a " << (cone ? "conical" : "pyramidal") << " horn by openEMS "
    << (log.version.empty() ? "(version not known)" : log.version) << " (FDTD)\n";
  if (w2imu)
    o << "# W2IMU dual-mode feedhorn: " << freq << ", input waveguide " << length(d.guide_h)
      << ", aperture diameter " << length(d.aperture_h) << "; flare half-angle "
      << fixed_text(w2imu->flare_half_angle * 180 / kPi, 1) << " deg over "
      << length(w2imu->flare_length) << ", phasing section " << length(w2imu->phasing_length)
      << "\n";
  else if (cone)
    o << "# " << freq << ", circular waveguide " << length(d.guide_h) << ", aperture diameter "
      << length(d.aperture_h) << ", axial length " << length(d.axial_length) << "\n";
  else
    o << "# " << freq << ", waveguide " << length(d.guide_h) << " x " << length(d.guide_e)
      << ", aperture H " << length(d.aperture_h) << " x E " << length(d.aperture_e)
      << ", axial length " << length(d.axial_length) << "\n";
  o << "# model: the quarter x >= 0, y >= 0 (symmetry planes x = 0 magnetic, y = 0 electric), "
       "walls perfect conductors 4 cells thick"
    << (cone ? " (the cone as " + std::to_string(kConeSides) + " flat facets of the circle's area)"
             : std::string())
    << ", " << (cone ? "TE11" : "TE10") << " port in the feed waveguide, "
    << kPmlCells << "-cell absorbing boundary\n"
    << "# mesh " << mesh_name(r.mesh) << ": " << format_g(model.cell_mm, 4)
    << " mm inside the horn (" << cells_per_wavelength(r.mesh) << " cells a wavelength), "
    << model.lines[0].size() << " x " << model.lines[1].size() << " x "
    << model.lines[2].size() << " lines, " << model.cells << " cells\n"
    << "# run: " << log.timestep << " time steps to " << fixed_text(log.energy_db, 1)
    << " dB of the field energy (stop at -50 dB), " << seconds_text(run.seconds) << " on "
    << threads << (threads == 1 ? " thread" : " threads") << "\n"
    << (log.energy_db > -50
            ? "# warning: the field energy fell only to " + fixed_text(log.energy_db, 1) +
                  " dB in the " + std::to_string(model.max_timesteps) +
                  " time steps allowed (a resonance rings on): the figures are less certain\n"
            : std::string())
    << (staircase_costs_gain(model.e_wall_steps_per_wavelength)
            ? std::string("# warning: the ") + (cone ? "cone's wall" : "E-plane wall") +
                  " climbs only " + fixed_text(model.e_wall_steps_per_wavelength, 1) +
                  " mesh steps a wavelength along the axis (fewer than " +
                  format_g(kStaircaseStepsPerWavelength, 3) +
                  "): the staircase of the mesh costs directivity (tenths of a dB on the long "
                  "horns measured); a finer mesh reads closer\n"
            : std::string())
    << "# S11 across the band\n"
    << "# MHz S11_dB\n";
  for (double f : model.band.s11_freqs)
    o << "# " << format_g(f / 1e6, 6) << " "
      << two_decimals(s11_db(port_s11(run.u, run.i, f, model.port_kc))) << "\n";
  // The program's gain beside a figure, the difference taken between the
  // two figures as printed, so that it adds up on the line.
  auto beside_gain = [&](double x) {
    const std::string mine = two_decimals(x);
    if (!own_gain) return mine + " dBi";
    const std::string theirs = two_decimals(*own_gain);
    return mine + " dBi (KOVRIS " + theirs + " dBi, difference " +
           signed_text(std::strtod(mine.c_str(), nullptr) - std::strtod(theirs.c_str(), nullptr),
                       2) +
           " dB)";
  };
  o << "# S11 at " << freq << ": " << fixed_text(s11_db(run.s11), 1) << " dB\n"
    << "# directivity: " << beside_gain(run.directivity_dbi) << "\n"
    << "# gain: " << beside_gain(run.gain_dbi);
  o << "\n# the walls are perfect conductors, so the directivity is also the IEEE gain; the "
       "gain above is the realized gain, directivity x (1 - |S11|^2)\n"
    << "# far field from the near-to-far-field box at " << freq
    << "; levels in dB relative to each plane's boresight; KOVRIS's figures from the aperture "
       "method of kovris pattern\n"
    << "# angle_deg E_dB H_dB\n";
  // Every degree from the axis to the back.
  const SampledPattern& simulated = run.simulated;
  for (std::size_t k = 0; k < simulated.theta.size(); k += 2) {
    const double t = simulated.theta[k];
    o << two_decimals(t * 180 / kPi) << " "
      << two_decimals(level_db(relative_amplitude_at(simulated, Plane::e, t))) << " "
      << two_decimals(level_db(relative_amplitude_at(simulated, Plane::h, t))) << "\n";
  }
  // The pattern command's summary lines, each with the program's own
  // figures after it.
  std::ostringstream mine, theirs;
  write_summary_lines(mine, sim);
  if (kovris) write_summary_lines(theirs, *kovris);
  o << beside(mine.str(), theirs.str());
  return o.str();
}

int simulate(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  Command cmd("simulate", kSimulateUsage, out, err);
  SimulateRequest r;
  SimulateDesign s;
  if (!read_request(cmd, argc, argv, r) || !read_design(cmd, r, s)) return cmd.status();
  SolverModel model;
  if (auto status = build_model(err, r, s, model)) return *status;
  // From here to the end a stop signal or a closed output ends the run
  // through the returns, and the report is written whole or not at all.
  const StopSignals signals;
  SolverOutcome run;
  if (auto status = run_solver(err, r, s, model, signals, run)) return *status;

  // The program's own figures: the aperture method's, which has no pattern
  // for the dual-mode feed.
  DishRequest dish;
  dish.f_over_d = r.fd;
  std::optional<FarField> field;
  std::optional<PatternSummary> kovris;
  std::optional<double> own_gain;
  if (!s.w2imu) {
    field.emplace(s.horn);
    kovris = summarise(*field, dish);
    own_gain = closed_form_gain(s.horn);
  }
  const PatternSummary sim = summarise(run.simulated, dish);
  out << simulate_report(r, s, model, run, sim, kovris, own_gain);
  out.flush();
  if (!out) return failure(err, "the table could not be written to the standard output");
  if (r.plot) {
    const std::string plot_error = write_plot_file(
        *r.plot, *r.form, pattern_plot(s.horn, *field, *kovris, 180, &run.simulated));
    if (!plot_error.empty()) return failure(err, plot_error);
  }
  return 0;
}

}  // namespace

int run_simulate(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const int status = simulate(argc, argv, out, err);
  // A closed output stays closed: the stream still holds what it could not
  // write and tries again at the program's exit, which would end the
  // program by SIGPIPE after the run had ended cleanly with its status.
  if (!out || !err) std::signal(SIGPIPE, SIG_IGN);
  return status;
}

#endif  // _WIN32
