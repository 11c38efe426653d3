// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "shell/simulate_json.h"

#ifndef _WIN32

#include <cmath>
#include <complex>

#include "drawing/measure.h"
#include "shell/dish_whole_report.h"
#include "shell/pattern_json.h"

namespace {

/// The phase of `x` against `axis`, degrees, -180 to 180.
double phase_deg(std::complex<double> x, std::complex<double> axis) {
  // Division subtracts the angles and arg wraps the result: 170 deg against -170 deg gives -20,
  // not 340. The magnitudes do not matter, but an axis of zero would leave no phase to measure
  // against.
  return std::arg(x / axis) * 180 / kPi;
}

// Writes one member, "table", into the object the caller has open. The angles and the four lists
// of levels and phases all run over the same rows, so one index means one angle in each of them.
void table_json(JsonWriter& j, const SampledPattern& p) {
  // The rows the text prints: every degree from the axis to the back (the
  // samples lie half a degree apart).
  std::vector<std::size_t> rows;
  // Sample 2 lies at 1 deg, so samples 0 to 360 give 181 rows.
  for (std::size_t k = 0; k < p.theta.size(); k += 2) rows.push_back(k);
  j.key("table");
  j.begin_object();
  j.key("angles_deg");
  j.begin_array();
  for (std::size_t k : rows) j.number(p.theta[k] * 180 / kPi);
  j.end_array();
  for (const Plane plane : {Plane::e, Plane::h}) {
    j.key(plane == Plane::e ? "levels_e_db" : "levels_h_db");
    j.begin_array();
    for (std::size_t k : rows) j.number(level_db(relative_amplitude_at(p, plane, p.theta[k])));
    j.end_array();
  }
  for (const Plane plane : {Plane::e, Plane::h}) {
    // Phases need the complex samples themselves, since the relative amplitude used for the levels
    // carries none. Each plane is measured against its own first sample, on the axis, so both
    // lists start at 0. The sample vectors must be as long as theta.
    const std::vector<std::complex<double>>& field = plane == Plane::e ? p.e : p.h;
    j.key(plane == Plane::e ? "phases_e_deg" : "phases_h_deg");
    j.begin_array();
    for (std::size_t k : rows) j.number(phase_deg(field[k], field[0]));
    j.end_array();
  }
  j.end_object();
}

}  // namespace

// Writes the plot files before any JSON, so a file that cannot be written ends the command as a
// failure instead of following a finished result. The warnings are then handed to the command, and
// the callback given to finish fills in the result's members.
int finish_simulate_json(Command& cmd, const SimulateJsonRequest& r,
                         const HornDesign& horn,
                         const std::optional<W2imuGeometry>& w2imu,
                         const SolverModel& model, const SolverOutcome& run,
                         const PatternSummary& sim,
                         const std::optional<FarField>& field,
                         const std::optional<PatternSummary>& kovris,
                         std::optional<double> own_gain,
                         const std::vector<std::string>& warnings) {
  // The field and the closed-form summary are dereferenced here although both are empty for the
  // dual-mode feed. That holds because read_design refuses --plot for that feed, and read_request
  // sets the form whenever a plot is named.
  if (r.plot) {
    const std::string why = write_plot_file(
        *r.plot, *r.plot_form, pattern_plot(horn, *field, *kovris, 180, &run.simulated));
    if (!why.empty()) return cmd.failed(why), cmd.status();
  }
  std::optional<DishWhole> whole;
  // With --fd alone the summary has a dish but no diameter; `whole` then stays empty and no dish
  // plot is attempted.
  if (sim.dish && sim.dish->diameter_mm) {
    whole = dish_whole_of(run.simulated, sim, r.whole.request);
    const std::string why =
        write_dish_whole_plot(run.simulated, sim, horn.freq_mhz, r.whole, r.dish_plot_form);
    if (!why.empty()) return cmd.failed(why), cmd.status();
  }
  for (const std::string& w : warnings) cmd.warn(w);
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", r.inches);
    // The template is tested first, so a dual-mode feed read from a file is reported by its name,
    // and the w2imu branch serves --dual-mode alone.
    if (r.template_name) {
      j.field("template", *r.template_name);
    } else if (w2imu) {
      // The guide is repeated as typed, next to its converted length: 1 with --inches appears as
      // "1" and as 25.4 mm.
      const std::string* guide = cmd.options().value("guide");
      j.field("freq_mhz", horn.freq_mhz);
      j.field("guide", guide ? *guide : "");
      j.field("guide_diameter_mm", horn.guide_h);
      j.field("mouth_diameter_mm", horn.aperture_h);
    } else {
      const std::string* guide = cmd.options().value("guide");
      write_design_input_json(j, horn, guide ? *guide : "");
    }
    write_dish_input_json(j, r.dish, std::nullopt, r.whole);
    j.field("mesh", mesh_name(r.mesh));
    // Present only when the option was typed; the solver object below gives the count used in
    // either case.
    if (cmd.has("threads")) j.field("threads", static_cast<double>(r.threads));
    if (r.keep) j.field("keep", *r.keep);
    if (r.plot) j.field("plot", *r.plot);
    j.end_object();

    j.key("design");
    j.begin_object();
    // A dual-mode feed also carries HornKind::conical, so w2imu has to be tested before the kind.
    j.field("kind", w2imu ? "w2imu" : horn.kind == HornKind::pyramidal ? "pyramidal" : "conical");
    j.field("source", r.template_name ? *r.template_name : std::string("options"));
    write_design_json(j, horn);
    if (w2imu) {
      j.field("flare_half_angle_deg", w2imu->flare_half_angle * 180 / kPi);
      j.field("flare_length_mm", w2imu->flare_length);
      j.field("phasing_section_length_mm", w2imu->phasing_length);
    }
    j.end_object();

    j.key("solver");
    j.begin_object();
    j.field("version", run.log.version);
    j.field("mesh", mesh_name(r.mesh));
    j.field("cell_mm", model.cell_mm);
    j.field("cells_per_wavelength", static_cast<double>(cells_per_wavelength(r.mesh)));
    j.key("mesh_lines");
    j.begin_array();
    for (const auto& lines : model.lines) j.number(static_cast<double>(lines.size()));
    j.end_array();
    j.field("cells", static_cast<double>(model.cells));
    j.field("time_steps", static_cast<double>(run.log.timestep));
    j.field("energy_db", run.log.energy_db);
    j.field("run_time_seconds", run.seconds);
    j.field("threads", static_cast<double>(r.threads));
    j.end_object();

    j.key("s11_band");
    j.begin_object();
    j.key("freqs_mhz");
    j.begin_array();
    for (double f : model.band.s11_freqs) j.number(f / 1e6);
    j.end_array();
    j.key("levels_db");
    j.begin_array();
    // Runs over the same frequencies in the same order as freqs_mhz, so the two arrays pair up by
    // index. Each level is worked out afresh from the port's recorded u and i.
    for (double f : model.band.s11_freqs)
      j.number(s11_db(port_s11(run.u, run.i, f, model.port_kc)));
    j.end_array();
    j.end_object();
    j.field("s11_db", s11_db(run.s11));
    j.field("directivity_dbi", run.directivity_dbi);
    // This is the realized gain, below the directivity by the mismatch: |S11| = 0.1 leaves 0.99 of
    // the power, a loss of 0.04 dB.
    j.field("gain_dbi", run.gain_dbi);

    table_json(j, run.simulated);
    write_summary_json(j, sim, whole);

    // The key is left out altogether for the dual-mode feed, for which the aperture method has no
    // pattern.
    if (kovris) {
      j.key("kovris");
      j.begin_object();
      // The closed-form figure takes no account of mismatch, so one value stands beside both of
      // the solver's.
      if (own_gain) {
        j.field("directivity_dbi", *own_gain);
        j.field("gain_dbi", *own_gain);
      }
      // The whole-dish figures are worked from the solver's pattern alone, so none are passed
      // here.
      write_summary_json(j, *kovris, std::nullopt);
      j.end_object();
    }
  });
}

#endif  // _WIN32
