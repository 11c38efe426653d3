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

#include "shell/pattern_commands.h"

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

#include "console/command.h"
#include "console/number_text.h"
#include "console/shown_length.h"
#include "console/units.h"
#include "drawing/measure.h"
#include "feed/entries.h"
#include "pattern/entries.h"
#include "radiation/design_options.h"
#include "radiation/template_design.h"
#include "shell/aperture_summary.h"
#include "shell/dish_whole_report.h"
#include "shell/pattern_json.h"
#include "shell/simulate_json.h"
#include "solver/entries.h"

namespace {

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
    "  --inches            lengths given and shown in inches (default "
    "millimetres);\n"
    "                      with a TEMPLATE, those of --dish and --surface-rms\n"
    "  --mesh coarse|normal|fine   cells inside the horn: 30, 40 or 60 a "
    "wavelength\n"
    "                      (default normal)\n"
    "  --threads N         CPUs the solver may use (default: all this "
    "process may\n"
    "                      use, and no more)\n"
    "  --fd F/D            the prime-focus dish the horn feeds: levels at the "
    "rim\n"
    "                      and aperture efficiency from the computed pattern\n"
    "  --dish DIAMETER     with --fd: the dish's gain, and its own pattern's "
    "-3 dB\n"
    "                      beamwidth, first null and first sidelobe, from "
    "the\n"
    "                      computed pattern\n"
    "  --keep DIR          keep the model and the solver's files in DIR\n"
    "  --plot FILE         draw the simulated and the aperture-method "
    "patterns\n"
    "                      together (.ps, .pdf or .svg)\n"
    "The dish as a whole, with --dish, as kovris pattern takes them (kovris "
    "pattern\n"
    "--help): --dish-plot FILE, --surface-rms MM, --elevation DEG, --sky-temp "
    "K,\n"
    "--ground-temp K, --e-plane vertical|horizontal, --receiver-temp K or\n"
    "--receiver-nf DB, --line-loss DB.\n"
    "  --json              one JSON object instead of the text (lengths in mm)\n"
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
  std::optional<double> freq, fd, dish;
  bool inches = false;
  DishWholeOptions whole;
  std::optional<Form> dish_form;
  MeshDensity mesh = MeshDensity::normal;
  int threads = 0;  ///< CPUs the solver may use
  std::optional<std::string> keep, plot;
  std::optional<Form> form;  ///< the plot's
};

/// The command's options: each given once at most, numbers in plain
/// decimals. --inches is the command's own (see radiation/design_options.h).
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
  std::vector<OptionSpec> specs = kSimulateOptions;
  specs.push_back({"dish", "DIAMETER"});
  specs.insert(specs.end(), kDishWholeOptions.begin(), kDishWholeOptions.end());
  if (!cmd.read(argc, argv, specs, false)) return false;
  if (const std::string* name = cmd.operand()) r.template_name = *name;
  std::optional<double> threads;
  if (!optional_number(cmd, "freq", r.freq) || !optional_number(cmd, "fd", r.fd) ||
      !optional_number(cmd, "dish", r.dish) || !optional_number(cmd, "threads", threads))
    return false;
  if (threads && !(*threads >= 1 && *threads <= 4096 && *threads == std::floor(*threads)))
    return cmd.usage("--threads needs a whole number from 1 to 4096, not '" +
                     *cmd.options().value("threads") + "'");
  if (const std::string* v = cmd.options().value("keep")) r.keep = *v;
  if (const std::string* v = cmd.options().value("plot")) r.plot = *v;
  r.inches = cmd.has("inches");
  if (auto bad = read_dish_whole_options(cmd.options(), r.inches, r.dish.has_value(), r.whole))
    return cmd.usage(*bad);
  if (r.dish && !r.fd) return cmd.usage("--dish needs the dish's --fd");
  const double unit = r.inches ? kMmPerInch : 1.0;
  if (r.dish && !(*r.dish > 0 && *r.dish * unit <= 1e6))
    return cmd.usage(r.inches ? "--dish must be from above 0 to " +
                                    plain_number(1e6 / kMmPerInch, 5) + " inches"
                              : std::string("--dish must be from above 0 to 1000000 mm"));
  if (auto bad = dish_plot_form(r.whole, r.dish_form)) return cmd.usage(*bad);
  if (r.whole.plot && r.plot && *r.whole.plot == *r.plot)
    return cmd.usage("--dish-plot and --plot name one file '" + *r.plot +
                     "'; each plot needs a file of its own");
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
    // --inches with a TEMPLATE is for the dish's lengths, as in pattern.
    if (r.freq || cmd.has("guide") || cmd.has("horn") || cmd.has("cone") ||
        (r.inches && !r.dish) || cmd.has("dual-mode"))
      return cmd.usage(
          "a TEMPLATE holds the design; --freq, --guide, --horn, --cone, --dual-mode and "
          "--inches are for a design without one");
    std::ifstream in;
    const std::string unread = open_template(*r.template_name, in);
    if (!unread.empty()) return cmd.usage(unread);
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
    s.w2imu = w2imu_geometry(d.freq_mhz, d.guide_h, d.aperture_h, why, r.inches);
    if (!s.w2imu) return cmd.usage("no W2IMU feedhorn: " + why);
    d.axial_length = s.w2imu->flare_length + s.w2imu->phasing_length;
    if (r.plot)
      return cmd.usage("--plot draws the aperture method's pattern beside the solver's, and "
                       "the program has none for the W2IMU feedhorn");
  }
  if (!r.template_name && !dual_mode) {
    // Given by --horn or --cone, the fault names the option it refuses.
    const std::string fault =
        option_design_fault(cmd, d, r.inches ? TypedUnit::inches : TypedUnit::mm);
    return fault.empty() || cmd.refuse(fault);
  }
  const std::string fault = horn_design_fault(d);
  if (!fault.empty()) return cmd.usage("no horn: " + fault);
  return true;
}

std::string signed_text(double x, int decimals) {
  const std::string t = fixed_text(x, decimals);
  return (t[0] == '-' || t.find_first_not_of("0.") == std::string::npos) ? t : "+" + t;
}

/// A length of the report: 4 significant digits in mm, or 5 in inches
/// (console/shown_length.h).
std::string report_length(double mm, bool inches) {
  return inches ? significant_length_text(mm, 4, true) : format_g(mm, 4) + " mm";
}

/// The numbers of `text` in order, each with its count of decimals.
std::vector<std::pair<double, int>> numbers_in(const std::string& text) {
  std::vector<std::pair<double, int>> v;
  for (std::size_t i = 0; i < text.size();) {
    const bool sign = text[i] == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (!std::isdigit(static_cast<unsigned char>(text[i])) && !sign) {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
    const std::string n = text.substr(i, j - i);
    const std::size_t point = n.find('.');
    v.emplace_back(std::strtod(n.c_str(), nullptr),
                   point == std::string::npos ? 0 : static_cast<int>(n.size() - point - 1));
    i = j;
  }
  return v;
}

/// `text` with each of its numbers replaced by its difference from the
/// corresponding one of `other` (signed, the same decimals); empty when
/// the two do not hold the same numbers in the same words. A whole number
/// both texts write alike names what follows it ("-3 dB beamwidth") and
/// is kept as written: the figures are written with decimals.
std::string difference_text(const std::string& text, const std::string& other) {
  const auto a = numbers_in(text), b = numbers_in(other);
  if (a.empty() || a.size() != b.size()) return "";
  std::string out;
  std::size_t k = 0;
  for (std::size_t i = 0; i < text.size();) {
    const bool sign = text[i] == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (!std::isdigit(static_cast<unsigned char>(text[i])) && !sign) {
      out += text[i++];
      continue;
    }
    std::size_t j = i + 1;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
    const bool label = a[k].second == 0 && b[k].second == 0 && a[k].first == b[k].first;
    out += label ? text.substr(i, j - i) : signed_text(a[k].first - b[k].first, a[k].second);
    ++k;
    i = j;
  }
  return out;
}

/// The summary lines `mine` ("# what: figures"), each followed by
/// " (KOVRIS figures, difference ...)" from the matching line of `theirs`
/// when that says the same thing in other figures.
std::string beside(const std::string& mine, const std::string& theirs) {
  std::istringstream a(mine), b(theirs);
  std::vector<std::string> other;
  for (std::string line; std::getline(b, line);) other.push_back(line);
  std::string out;
  std::size_t k = 0;
  for (std::string line; std::getline(a, line); ++k) {
    out += line;
    const std::size_t colon = line.find(": ");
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

/// What the report warns of the run, one sentence each ("warning: ..."):
/// a field that did not die down, and a mesh too coarse along the wall.
std::vector<std::string> run_warnings(const SolverModel& model, const SolverOutcome& run,
                                      bool cone) {
  std::vector<std::string> w;
  if (run.log.energy_db > -50)
    w.push_back("warning: the field energy fell only to " + fixed_text(run.log.energy_db, 1) +
                " dB in the " + std::to_string(model.max_timesteps) +
                " time steps allowed (a resonance rings on): the figures are less certain");
  if (staircase_costs_gain(model.e_wall_steps_per_wavelength))
    w.push_back(std::string("warning: the ") + (cone ? "cone's wall" : "E-plane wall") +
                " climbs only " + fixed_text(model.e_wall_steps_per_wavelength, 1) +
                " mesh steps a wavelength along the axis (fewer than " +
                format_g(kStaircaseStepsPerWavelength, 3) +
                "): the staircase of the mesh costs directivity (tenths of a dB on the long "
                "horns measured); a finer mesh reads closer");
  return w;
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
  auto length = [&r](double mm) { return report_length(mm, r.inches); };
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
    << "# mesh " << mesh_name(r.mesh) << ": " << length(model.cell_mm)
    << " inside the horn (" << cells_per_wavelength(r.mesh) << " cells a wavelength), "
    << model.lines[0].size() << " x " << model.lines[1].size() << " x "
    << model.lines[2].size() << " lines, " << model.cells << " cells\n"
    << "# run: " << log.timestep << " time steps to " << fixed_text(log.energy_db, 1)
    << " dB of the field energy (stop at -50 dB), " << seconds_text(run.seconds) << " on "
    << threads << (threads == 1 ? " thread" : " threads") << "\n";
  for (const std::string& w : run_warnings(model, run, cone)) o << "# " << w << "\n";
  o << "# S11 across the band\n"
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
  SolverJob job;
  job.horn = s.horn;
  job.flare_length = s.w2imu ? s.w2imu->flare_length : 0;
  job.mesh = r.mesh;
  job.threads = r.threads;
  job.keep = r.keep;
  // A run that fails gives its words as the command's failure: one line,
  // and with --json the error object.
  SolverModel model;
  if (auto why = build_model(job, model)) return cmd.failed(*why), cmd.status();
  // From here to the end the stop signals are caught: one ends the
  // solver's run through its returns, and a closed output ends the report
  // with status 1 instead of by SIGPIPE.
  const StopSignals signals;
  SolverOutcome run;
  if (auto why = run_solver(err, job, model, signals, run))
    return cmd.failed(*why), cmd.status();

  // The program's own figures: the aperture method's, which has no pattern
  // for the dual-mode feed.
  DishRequest dish;
  dish.f_over_d = r.fd;
  if (r.dish) dish.diameter_mm = *r.dish * (r.inches ? kMmPerInch : 1.0);
  dish.inches = r.inches;
  std::optional<FarField> field;
  std::optional<PatternSummary> kovris;
  std::optional<double> own_gain;
  if (!s.w2imu) {
    field.emplace(s.horn);
    kovris = summarise(*field, dish);
    own_gain = closed_form_gain(s.horn);
  }
  const PatternSummary sim = summarise(run.simulated, dish);
  if (cmd.json())
    return finish_simulate_json(
        cmd, {r.template_name, r.inches, dish, r.mesh, r.threads, r.keep, r.plot, r.form,
              r.dish_form, r.whole},
        s.horn, s.w2imu, model, run, sim, field, kovris, own_gain,
        run_warnings(model, run, s.horn.kind == HornKind::conical));
  out << simulate_report(r, s, model, run, sim, kovris, own_gain);
  // The dish as a whole from the solver's pattern.
  std::string dish_plot_error;
  if (sim.dish && sim.dish->diameter_mm)
    dish_plot_error =
        write_dish_whole(out, run.simulated, sim, s.horn.freq_mhz, r.whole, r.dish_form);
  out.flush();
  if (!out) return solver_failure(err, "the table could not be written to the standard output");
  if (r.plot) {
    const std::string plot_error = write_plot_file(
        *r.plot, *r.form, pattern_plot(s.horn, *field, *kovris, 180, &run.simulated));
    if (!plot_error.empty()) return solver_failure(err, plot_error);
  }
  if (!dish_plot_error.empty()) return solver_failure(err, dish_plot_error);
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
