// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/pattern_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "console/console.h"
#include "console/number_text.h"
#include "console/output_file.h"
#include "drawing/forms.h"
#include "drawing/measure.h"
#include "drawing/plot_marks.h"
#include "drawing/paint_page.h"
#include "drawing/painter_postscript.h"
#include "pattern/beamwidth.h"
#include "postscript/template_skeleton.h"

namespace {

// The plot frame on the page, mm, and its scale.
constexpr double kLeft = 35, kRight = 190, kBottom = 70, kTop = 220;
// The tick loop in pattern_plot counts down to a literal -40, so the two values have to change
// together.
constexpr double kBottomDB = -40;

/// The plot's scale out to `to_deg`, its top at 0 dB; the plot raises the
/// top to the next 5 dB above the highest level where a plane rises above
/// its boresight level.
PlotScale frame(double to_deg) {
  return {kLeft, kRight, kBottom, kTop, to_deg, kBottomDB, 0};
}

/// The curve as dots: pieces `on` mm long every `period` mm along it, on
/// the page, clipped to the scale as plot_curve clips.
void dotted_curve(Page& page, const PlotScale& fr,
                  const std::vector<std::pair<double, double>>& pts, double on,
                  double period) {
  Page solid;
  plot_curve(solid, LineKind::Cut, fr, pts);
  for (const Polyline& run : solid.lines) {
    double along = 0;
    for (std::size_t i = 1; i < run.points.size(); ++i) {
      const Point a = run.points[i - 1], b = run.points[i];
      const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
      for (double s = std::fmod(period - std::fmod(along, period), period); s < len;
           s += period) {
        const double e = std::min(len, s + on);
        page.lines.push_back(plot_line(
            LineKind::Cut,
            Point(a.x() + (b.x() - a.x()) * s / len, a.y() + (b.y() - a.y()) * s / len),
            Point(a.x() + (b.x() - a.x()) * e / len, a.y() + (b.y() - a.y()) * e / len)));
      }
      along += len;
    }
  }
}

/// A step of 1, 2, 5 or a multiple of 10 degrees giving 4 to 10 ticks.
double tick_step(double to_deg) {
  // The steps ascend, so the first that fits is the finest with at most ten intervals: 90 degrees
  // gives 10, 180 gives 30.
  const double steps[] = {0.1, 0.2, 0.5, 1, 2, 5, 10, 15, 30, 45};
  for (double s : steps)
    if (to_deg / s <= 10) return s;
  return 45;
}

std::string beam_words(const std::optional<double>& bw) {
  return bw ? fixed_text(*bw, 1) + " deg" : std::string("over 180 deg");
}

/// The PostScript text of the plot's page, in the words of a template file.
std::string page_postscript(const Page& page) {
  std::ostringstream ps;
  PostScriptPainter painter(ps);
  paint_page(painter, page);
  return ps.str();
}

}  // namespace

std::optional<Form> plot_form_of(const std::string& name) {
  // An ending alone (".pdf") names no plot file.
  const auto ends_in = [&name](const char* ending) {
    // The strict comparison demands at least one character before the ending. Case is ignored, so
    // "H.PDF" is accepted.
    return name.size() > std::strlen(ending) && ends_with_any_case(name, ending);
  };
  if (ends_in(".ps") || ends_in(".eps")) return Form::PostScript;
  if (ends_in(".pdf")) return Form::Pdf;
  if (ends_in(".svg")) return Form::Svg;
  return std::nullopt;
}

Drawing pattern_plot(const HornDesign& d, const FarField& f,
                     const PatternSummary& s, double to_deg,
                     const SampledPattern* simulated) {
  PlotScale fr = frame(to_deg);
  // Both planes, sampled finer than their lobes.
  const double lobe_deg = 180 / kPi / std::max(1.0, f.aperture_wavelengths());
  const int n = std::clamp(static_cast<int>(std::ceil(fr.to_deg / (lobe_deg / 16))),
                           360, 20000);
  std::vector<std::pair<double, double>> e, h;
  e.reserve(n + 1);
  h.reserve(n + 1);
  double highest = 0;
  for (int i = 0; i <= n; ++i) {
    const double deg = fr.to_deg * i / n;
    const PlaneAmplitudes a = f.at(deg * kPi / 180);
    e.emplace_back(deg, level_db(a.e));
    h.emplace_back(deg, level_db(a.h));
    highest = std::max({highest, e.back().second, h.back().second});
  }
  if (highest > 0) fr.top_db = 5 * std::ceil(highest / 5);
  Page page;
  Polyline box;
  box.points = {Point(kLeft, kBottom), Point(kRight, kBottom),
                Point(kRight, kTop), Point(kLeft, kTop)};
  box.closed = true;
  page.lines.push_back(box);

  // The dB scale, every 5 dB, and the angle scale.
  for (int db = static_cast<int>(fr.top_db); db >= -40; db -= 5) {
    const double y = fr.y(db);
    page.lines.push_back(plot_line(LineKind::Cut, Point(kLeft - 2, y), Point(kLeft, y)));
    const std::string text = (db > 0 ? "+" : "") + std::to_string(db);
    plot_label(page, kLeft - 4 - 2.1 * (db == 0 ? 1 : 3), y - 1.2, text);
  }
  const double step = tick_step(fr.to_deg);
  const int ticks = static_cast<int>(std::floor(fr.to_deg / step + 1e-9));
  for (int i = 0; i <= ticks; ++i) {
    const double deg = i * step;
    const double x = fr.x(deg);
    page.lines.push_back(plot_line(LineKind::Cut, Point(x, kBottom - 2), Point(x, kBottom)));
    const std::string text = step < 1 ? fixed_text(deg, 1) : fixed_text(deg, 0);
    plot_label(page, x - 1.05 * text.size(), kBottom - 6.5, text);
  }
  plot_label(page, kLeft + 40, kBottom - 14, "angle off boresight, degrees");
  plot_label(page, kLeft - 22, kTop + 4, "level, dB");

  // The -3 and -10 dB levels.
  for (int db : {-3, -10}) {
    plot_dotted(page, Point(kLeft, fr.y(db)), Point(kRight, fr.y(db)));
    plot_label(page, kRight + 2, fr.y(db) - 1.2, std::to_string(db) + " dB", 9);
  }

  if (simulated) {
    dotted_curve(page, fr, e, 0.6, 1.5);
    dotted_curve(page, fr, h, 0.6, 4);
    std::vector<std::pair<double, double>> se, sh;
    for (double t : simulated->theta) {
      const double deg = t * 180 / kPi;
      if (deg > fr.to_deg + 1e-9) break;
      se.emplace_back(deg, level_db(relative_amplitude_at(*simulated, Plane::e, t)));
      sh.emplace_back(deg, level_db(relative_amplitude_at(*simulated, Plane::h, t)));
    }
    plot_curve(page, LineKind::Cut, fr, se);
    plot_curve(page, LineKind::Fold, fr, sh);
  } else {
    plot_curve(page, LineKind::Cut, fr, e);
    plot_curve(page, LineKind::Fold, fr, h);
  }

  // The dish's rim angle.
  if (s.dish && s.dish->rim_deg <= fr.to_deg) {
    const double x = fr.x(s.dish->rim_deg);
    plot_dotted(page, Point(x, kBottom), Point(x, kTop));
    plot_label(page, x + 1.5, kTop - 6,
          "rim " + fixed_text(s.dish->rim_deg, 1) + " deg" +
              (s.dish->f_over_d
                   ? " (f/D " + fixed_text(*s.dish->f_over_d, 2) + ")"
                   : std::string()),
          9);
  }

  // Title, legend and the summary.
  const std::string freq = plain_number(d.freq_mhz, 6) + " MHz";
  plot_label(page, kLeft, kTop + 40,
        std::string("Far-field patterns of a ") +
            (d.kind == HornKind::pyramidal ? "pyramidal" : "conical") +
            " horn, " + freq, 14);
  const double legend = kTop + 27;
  page.lines.push_back(
      plot_line(LineKind::Cut, Point(kLeft, legend), Point(kLeft + 20, legend)));
  plot_label(page, kLeft + 23, kTop + 25.8, "E-plane", 10);
  page.lines.push_back(plot_line(LineKind::Fold, Point(kLeft + 60, legend),
                            Point(kLeft + 85, legend)));
  plot_label(page, kLeft + 88, kTop + 25.8, "H-plane", 10);
  if (simulated) {
    plot_label(page, kLeft + 110, kTop + 25.8, "field solver (openEMS)", 10);
    const double below = kTop + 20;
    plot_dotted(page, Point(kLeft, below), Point(kLeft + 20, below));
    plot_label(page, kLeft + 23, kTop + 18.8, "E-plane", 10);
    for (double x = kLeft + 60; x < kLeft + 85; x += 4)
      page.lines.push_back(plot_line(LineKind::Cut, Point(x, below), Point(x + 0.6, below)));
    plot_label(page, kLeft + 88, kTop + 18.8, "H-plane", 10);
    plot_label(page, kLeft + 110, kTop + 18.8, "aperture method (kovris pattern)", 10);
  }
  if (!simulated)
    plot_label(page, kLeft, kTop + 14,
        "-3 dB beamwidth: E " + beam_words(s.e3) + ", H " + beam_words(s.h3) +
            ";  -10 dB: E " + beam_words(s.e10) + ", H " + beam_words(s.h10),
        10);
  if (s.dish)
    plot_label(page, kLeft, kBottom - 26,
          std::string(simulated ? "aperture method, " : "") +
              (s.dish->f_over_d ? "f/D " + fixed_text(*s.dish->f_over_d, 2)
                             : "rim " + fixed_text(s.dish->rim_deg, 1) + " deg") +
              ": edge taper E " +
              fixed_text(s.dish->rim_e_db + s.dish->space_db, 1) + " dB, H " +
              fixed_text(s.dish->rim_h_db + s.dish->space_db, 1) +
              " dB with space attenuation; aperture efficiency " +
              fixed_text(s.dish->efficiency.aperture, 2),
          simulated ? 9 : 10);

  page.postscript = page_postscript(page);
  Drawing drawing;
  std::ostringstream header;
  header << "%!PS-Adobe-3.0\n"
         << "%%BoundingBox: 0 0 596 792\n"
         << "%%Title: far-field patterns\n"
         << kGeneratedByLine
         << "/mm { 2.834646 mul } def\n"
         << kPrinterCorrectionLine;
  drawing.postscript_header = header.str();
  drawing.pages.push_back(std::move(page));
  return drawing;
}

DesignNotes plot_notes(const HornDesign& d) {
  return plain_notes(
      std::string("Far-field patterns of a ") +
          (d.kind == HornKind::pyramidal ? "pyramidal" : "conical") +
          " horn, " + format_g(d.freq_mhz, 6) + " MHz",
      "A plot of the computed E- and H-plane patterns by kovris pattern, "
      "not a template to cut.");
}

std::string write_plot_file(const std::string& name, Form form,
                            const Drawing& drawing, const DesignNotes& notes) {
  const Written written = write_whole_file(
      name, [&](std::ostream& os) { write_in_form(os, drawing, form, notes); });
  if (written.result == Written::Result::kNotOpened)
    return "cannot open the plot file '" + name + "' for writing: " +
           written.reason;
  if (!written.whole())
    return "the plot file '" + name + "' could not be written in full: " +
           cut_short_words(written);
  return "";
}
