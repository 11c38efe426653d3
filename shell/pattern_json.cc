// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "shell/pattern_json.h"

#include <cmath>

#include "shell/dish_whole_report.h"

#include "console/json_words.h"
#include "console/number_text.h"
#include "drawing/measure.h"

namespace {

// Writes the results of a pattern run as JSON keys and, for a run with --json, carries out the
// last steps of the command. finish_pattern_json first writes the plot files, so that a failure
// can still end the run, then passes on the warnings and builds the object in the order input,
// design, table, summary. The smaller writers add keys to whichever object is open, so the caller
// must open and close it around them. Some missing figures become null with an explanation in
// words, while options and results that do not apply leave their keys out.
constexpr const char kNoneWithinTen[] = "none within ten beamwidths";

/// A full beamwidth that the plane may never fall to within 90 degrees:
/// the words as the summary line prints them.
void beamwidth(JsonWriter& j, const std::string& key,
               const std::optional<double>& deg, double drop_db) {
  // The drop is passed as a positive number and negated for the text: 3 reads "never -3 dB within
  // 90 deg of the axis". A full width counts both sides of the axis, hence 180 beside 90.
  number_or_words(j, key, deg,
                  "wider than 180 deg (never " + fixed_text(-drop_db, 0) +
                      " dB within 90 deg of the axis)");
}

void phase_centres(JsonWriter& j, const PatternSummary& s) {
  const PhaseCentres& c = s.centres;
  // The fit limits are held in radians and written in degrees, so 0.5236 comes out as about 30.
  j.field("phase_centre_fit_e_deg", c.e_to * 180 / kPi);
  j.field("phase_centre_fit_h_deg", c.h_to * 180 / kPi);
  // The text gives the three in words when either plane has nothing to
  // fit; so does the JSON.
  const bool fitted = std::isfinite(c.e_mm) && std::isfinite(c.h_mm);
  const std::string words = "the pattern carries no power there to fit";
  const double lambda = s.wavelength_mm;
  // The mean stands in the same table as the two planes, so all three share one test: if either
  // plane has no finite value, none of them gets a number.
  const struct {
    const char* plane;
    double mm;
  } planes[] = {{"e", c.e_mm}, {"h", c.h_mm}, {"mean", c.mean_mm()}};
  for (const auto& p : planes) {
    // The loop builds the key names from this stem: "e" gives phase_centre_e_mm and
    // phase_centre_e_wavelengths. A centre at 15 mm with a wavelength of 30 mm is written as 15
    // and 0.5.
    const std::string at = std::string("phase_centre_") + p.plane;
    number_or_words(j, at + "_mm", fitted ? std::optional<double>(p.mm) : std::nullopt,
                    words);
    if (fitted)
      j.field(at + "_wavelengths", p.mm / lambda);
    else
      j.null_field(at + "_wavelengths");
  }
}

void dish_pattern_json(JsonWriter& j, const DishPattern& p) {
  j.key("pattern");
  j.begin_object();
  const struct {
    const char* plane;
    const DishPlane& figures;
  } planes[] = {{"e", p.e}, {"h", p.h}};
  for (const auto& q : planes) {
    const std::string plane = q.plane;
    number_or_words(j, "beamwidth_" + plane + "_deg", q.figures.beamwidth_deg, kNoneWithinTen);
    number_or_words(j, "first_null_" + plane + "_deg", q.figures.null_deg, kNoneWithinTen);
    number_or_words(j, "first_sidelobe_" + plane + "_db", q.figures.sidelobe_db,
                    kNoneWithinTen);
    // The angle is written only beside a level, so a reader never meets a position for a sidelobe
    // whose level is null. The key itself is present either way.
    if (q.figures.sidelobe_db && q.figures.sidelobe_deg)
      j.field("first_sidelobe_" + plane + "_deg", *q.figures.sidelobe_deg);
    else
      j.null_field("first_sidelobe_" + plane + "_deg");
  }
  j.end_object();
}

void dish_whole_json(JsonWriter& j, const DishWhole& w) {
  dish_pattern_json(j, w.pattern);
  // The three groups from here on are independent. One that was not computed leaves no key at all,
  // unlike the null figures inside "pattern", so a reader must test for the key.
  if (w.ruze_db) {
    j.key("surface");
    j.begin_object();
    j.field("ruze_loss_db", *w.ruze_db);
    j.field("gain_dbi", w.gain_dbi);
    j.end_object();
  }
  if (w.noise) {
    j.key("noise");
    j.begin_object();
    j.field("antenna_temp_k", w.noise->antenna_k);
    j.field("spillover_temp_k", w.noise->spill_k);
    j.end_object();
  }
  if (w.system) {
    j.key("system");
    j.begin_object();
    j.field("system_temp_k", w.system->system_k);
    j.field("g_over_t_db_per_k", w.system->g_over_t_db);
    j.end_object();
  }
}

void dish_json(JsonWriter& j, const DishIllumination& f,
               const std::optional<DishWhole>& whole) {
  j.key("dish");
  j.begin_object();
  if (f.f_over_d) j.field("f_over_d", *f.f_over_d);
  j.field("rim_angle_deg", f.rim_deg);
  j.field("rim_level_e_db", f.rim_e_db);
  j.field("rim_level_h_db", f.rim_h_db);
  // The spreading loss as the dish command gives it, a positive number of
  // dB; the edge tapers carry it as the loss it is.
  j.field("space_attenuation_db", -f.space_db);
  // Levels and spreading loss are in dB, so they add. With a rim level of -10 and a space_db of
  // -2.5, the attenuation above is written as 2.5 and the taper here as -12.5.
  j.field("edge_taper_e_db", f.rim_e_db + f.space_db);
  j.field("edge_taper_h_db", f.rim_h_db + f.space_db);
  j.field("focus_point_mm", f.focus_mm);
  j.field("focus_point_given", f.focus_given);
  const FeedEfficiency& e = f.efficiency;
  j.field("spillover_efficiency", e.spillover);
  j.field("illumination_efficiency", e.illumination);
  j.field("phase_efficiency", e.phase);
  j.field("polarisation_efficiency", e.polarisation);
  j.field("aperture_efficiency", e.aperture);
  // Two cases differ here: a dish without a diameter gets none of these keys, while one with a
  // diameter that the feed does not light gets null and the words.
  if (f.diameter_mm) {
    j.field("diameter_mm", *f.diameter_mm);
    // Both figures must be finite or neither is written as a number, since JSON has no notation
    // for infinity or NaN.
    const bool lit = std::isfinite(f.gain_dbi) && std::isfinite(f.beamwidth_deg);
    const std::string words = "no gain: the feed puts no power on it";
    number_or_words(j, "gain_dbi", lit ? std::optional<double>(f.gain_dbi) : std::nullopt,
                    words);
    number_or_words(j, "beamwidth_deg",
                    lit ? std::optional<double>(f.beamwidth_deg) : std::nullopt, words);
  }
  if (whole) dish_whole_json(j, *whole);
  j.end_object();
}

}  // namespace

void write_dish_input_json(JsonWriter& j, const DishRequest& dish,
                           const std::optional<double>& rim_angle_deg,
                           const DishWholeOptions& whole) {
  // The rim angle comes in as a separate argument in degrees, because the dish request holds it in
  // radians and converting it back could alter the last digits of what was typed.
  if (dish.f_over_d) j.field("f_over_d", *dish.f_over_d);
  if (rim_angle_deg) j.field("rim_angle_deg", *rim_angle_deg);
  if (dish.focus_mm) j.field("focus_offset_mm", *dish.focus_mm);
  if (dish.diameter_mm) j.field("diameter_mm", *dish.diameter_mm);
  const DishWholeRequest& r = whole.request;
  if (r.surface_rms_mm) j.field("surface_rms_mm", *r.surface_rms_mm);
  // The elevation governs the whole group: once it is given, the temperatures and the plane are
  // written even where they are defaults, so the input shows every value held for the noise.
  if (r.elevation_deg) {
    j.field("elevation_deg", *r.elevation_deg);
    j.field("sky_temp_k", r.sky_k);
    j.field("ground_temp_k", r.ground_k);
    j.field("e_plane", r.e_plane_vertical ? "vertical" : "horizontal");
  }
  if (r.receiver_k) j.field("receiver_temp_k", *r.receiver_k);
  if (r.receiver_nf_db) j.field("receiver_noise_figure_db", *r.receiver_nf_db);
  // The line loss is echoed only beside a receiver figure, and then even if it was left at its
  // default.
  if (r.receiver_k || r.receiver_nf_db) j.field("line_loss_db", r.line_loss_db);
  if (whole.plot) j.field("dish_plot", *whole.plot);
}

namespace {

/// The horn's guide, mouth and length under the names of both the design
/// and the input.
void horn_sizes_json(JsonWriter& j, const HornDesign& d) {
  // A conical horn keeps its two diameters in the H fields, guide_h and aperture_h, so the E
  // fields are not read for it.
  if (d.kind == HornKind::pyramidal) {
    j.field("guide_h_mm", d.guide_h);
    j.field("guide_e_mm", d.guide_e);
    j.field("mouth_h_mm", d.aperture_h);
    j.field("mouth_e_mm", d.aperture_e);
  } else {
    j.field("guide_diameter_mm", d.guide_h);
    j.field("mouth_diameter_mm", d.aperture_h);
  }
  j.field("axial_length_mm", d.axial_length);
}

}  // namespace

void write_design_json(JsonWriter& j, const HornDesign& d) {
  j.field("freq_mhz", d.freq_mhz);
  j.field("wavelength_mm", wavelength_mm(d.freq_mhz));
  horn_sizes_json(j, d);
}

void write_design_input_json(JsonWriter& j, const HornDesign& d,
                             const std::string& guide_typed) {
  j.field("freq_mhz", d.freq_mhz);
  j.field("guide", guide_typed);
  horn_sizes_json(j, d);
}

void write_summary_json(JsonWriter& j, const PatternSummary& s,
                        const std::optional<DishWhole>& whole) {
  beamwidth(j, "beamwidth_e_deg", s.e3, 3);
  beamwidth(j, "beamwidth_h_deg", s.h3, 3);
  beamwidth(j, "beamwidth_10db_e_deg", s.e10, 10);
  beamwidth(j, "beamwidth_10db_h_deg", s.h10, 10);
  phase_centres(j, s);
  if (s.dish) dish_json(j, *s.dish, whole);
}

std::optional<DishWhole> dish_whole_of(const SampledPattern& p,
                                       const PatternSummary& s,
                                       const DishWholeRequest& request) {
  // The tests run left to right, so the diameter and the gain are looked at only once a dish is
  // known to exist. They also cover the dereferences below.
  if (!s.dish || !s.dish->diameter_mm || !std::isfinite(s.dish->gain_dbi))
    return std::nullopt;
  const DishIllumination& d = *s.dish;
  return dish_whole(p, d.rim_deg * kPi / 180, d.focus_mm, *d.diameter_mm, request);
}

int finish_pattern_json(Command& cmd, const PatternJsonRequest& r,
                        const HornDesign& d, const FarField& f,
                        const std::vector<PatternRow>& rows,
                        const PatternSummary& s) {
  if (r.plot) {
    const std::string why =
        write_plot_file(*r.plot, *r.plot_form, pattern_plot(d, f, s, r.to_deg), plot_notes(d));
    // The comma operator discards the result of failed() and returns the status. Leaving here
    // means that the object with the results is never begun.
    if (!why.empty()) return cmd.failed(why), cmd.status();
  }
  std::optional<DishWhole> whole;
  if (s.dish && s.dish->diameter_mm) {
    // The field is sampled once and the samples serve both the figures and the dish plot, so the
    // two cannot disagree about the feed.
    const SampledPattern p = sample_far_field(f, s.dish->rim_deg * kPi / 180);
    whole = dish_whole_of(p, s, r.whole.request);
    const std::string why = write_dish_whole_plot(p, s, d.freq_mhz, r.whole, r.dish_plot_form);
    if (!why.empty()) return cmd.failed(why), cmd.status();
  }
  // The notes the table's header gives about the model's reach.
  for (const std::string& w : pattern_notes(d)) cmd.warn(w);
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", r.inches);
    if (r.template_name) {
      j.field("template", *r.template_name);
    } else {
      // The guide is echoed as text, so a name such as WR90 stays as typed while the sides in
      // millimetres follow from the design. A missing option gives an empty string in place of a
      // null dereference.
      const std::string* guide = cmd.options().value("guide");
      write_design_input_json(j, d, guide ? *guide : "");
    }
    write_dish_input_json(j, r.dish, r.rim_angle_deg, r.whole);
    j.field("step_deg", r.step_deg);
    j.field("to_deg", r.to_deg);
    if (r.plot) j.field("plot", *r.plot);
    j.end_object();
    j.key("design");
    j.begin_object();
    j.field("kind", d.kind == HornKind::pyramidal ? "pyramidal" : "conical");
    j.field("source", r.template_name ? *r.template_name : std::string("options"));
    write_design_json(j, d);
    j.end_object();
    j.key("table");
    j.begin_object();
    // Each entry names a column of PatternRow through a pointer to member, so one loop writes
    // three arrays of equal length. Element 5 of each comes from rows[5], and a reader pairs angle
    // and levels by index.
    const struct {
      const char* key;
      double PatternRow::*column;
    } columns[] = {{"angles_deg", &PatternRow::angle_deg},
                   {"levels_e_db", &PatternRow::e_db},
                   {"levels_h_db", &PatternRow::h_db}};
    for (const auto& c : columns) {
      j.key(c.key);
      j.begin_array();
      for (const PatternRow& row : rows) j.number(row.*c.column);
      j.end_array();
    }
    j.end_object();
    write_summary_json(j, s, whole);
  });
}
