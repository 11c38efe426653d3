// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/dish_plot.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

#include "console/number_text.h"
#include "drawing/measure.h"
#include "drawing/plot_marks.h"
#include "drawing/paint_page.h"
#include "drawing/painter_postscript.h"
#include "feed/dish_whole.h"
#include "postscript/template_skeleton.h"

namespace {

// The plot frame on the page, mm, as the feed's pattern plot has it.
constexpr double kLeft = 35, kRight = 190, kBottom = 70, kTop = 220;
// Also the lowest tick: the loop that labels this axis in dish_plot runs down to a literal -40, so
// the two have to change together.
constexpr double kBottomDB = -40;

/// The plot's scale out to `to_deg`: the peak, 0 dB, at the top.
PlotScale frame(double to_deg) {
  return {kLeft, kRight, kBottom, kTop, to_deg, kBottomDB, 0};
}

/// 1, 2 or 5 times a power of ten, for 4 to 10 ticks.
double tick_step(double to_deg) {
  // Candidates rise through 1e-6, 2e-6, 5e-6, 1e-5 and so on, so the first that fits is the
  // smallest step giving at most ten intervals. For 25 degrees, 2 gives 12.5 intervals and is
  // passed over, and 5 gives 5 and is returned. The loop has no bound of its own and ends by this
  // return, so the extent must be finite.
  for (double decade = 1e-6;; decade *= 10)
    for (double m : {1.0, 2.0, 5.0})
      if (to_deg / (m * decade) <= 10) return m * decade;
}

std::string beam(const std::optional<double>& deg) {
  return deg ? dish_angle_text(*deg) + " deg" : std::string("-");
}

std::string lobe(const DishPlane& p) {
  return p.sidelobe_db ? fixed_text(*p.sidelobe_db, 1) + " dB" : std::string("-");
}

}  // namespace

// Samples both planes over one extent, lays frame, ticks, curves and captions on a single page in
// mm, then renders that page to PostScript. The curves come from `f` and the caption's figures
// from `d`, so both must describe the same dish.
Drawing dish_plot(const DishField& f, const DishPattern& d,
                  const DishPlotTitle& title) {
  const PlotScale fr = frame(dish_pattern_extent_deg(d, f));
  const int n = 2000;
  std::vector<std::pair<double, double>> e, h;
  for (int i = 0; i <= n; ++i) {
    const double deg = fr.to_deg * i / n;
    const double psi = deg * kPi / 180;
    // A level above the axis's is drawn at the top of the scale.
    auto db = [&](Plane plane) {
      const double r = f.relative(plane, psi);
      // An amplitude ratio becomes dB by 20 log10: 0.5 gives -6.02. The cutoff 1e-10 is itself
      // -200 dB, so the floor meets the curve without a jump, and the zero of a null never reaches
      // the logarithm.
      return r > 1e-10 ? std::fmin(20 * std::log10(r), 0.0) : -200.0;
    };
    e.emplace_back(deg, db(Plane::e));
    h.emplace_back(deg, db(Plane::h));
  }
  Page page;
  Polyline box;
  box.points = {Point(kLeft, kBottom), Point(kRight, kBottom), Point(kRight, kTop),
                Point(kLeft, kTop)};
  box.closed = true;
  page.lines.push_back(box);
  for (int db = 0; db >= -40; db -= 5) {
    const double y = fr.y(db);
    page.lines.push_back(plot_line(LineKind::Cut, Point(kLeft - 2, y), Point(kLeft, y)));
    // Labels start 2.1 mm further left for each character allowed: one for "0", three for the
    // rest, so "-5" begins in the same column as "-10".
    plot_label(page, kLeft - 4 - 2.1 * (db == 0 ? 1 : 3), y - 1.2, std::to_string(db));
  }
  const double step = tick_step(fr.to_deg);
  // A step of 0.2 has a logarithm of -0.7, floor -1, and so one decimal; steps of 1 or more get
  // none. The 1e-9 keeps a step of 0.001 from gaining a fourth decimal when its logarithm rounds
  // to just below -3.
  const int decimals =
      std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
  // Here the 1e-9 saves the last tick when a quotient that should be whole comes out a hair short,
  // as 0.6 / 0.1 does.
  const int ticks = static_cast<int>(std::floor(fr.to_deg / step + 1e-9));
  for (int i = 0; i <= ticks; ++i) {
    const double x = fr.x(i * step);
    page.lines.push_back(plot_line(LineKind::Cut, Point(x, kBottom - 2), Point(x, kBottom)));
    const std::string text = fixed_text(i * step, decimals);
    // Half of the 2.1 mm a character centres the text under its tick: "12.5" starts 4.2 mm to the
    // left.
    plot_label(page, x - 1.05 * text.size(), kBottom - 6.5, text);
  }
  plot_label(page, kLeft + 35, kBottom - 14, "angle off the dish's axis, degrees");
  plot_label(page, kLeft - 22, kTop + 4, "dB below the peak");
  plot_dotted(page, Point(kLeft, fr.y(-3)), Point(kRight, fr.y(-3)));
  plot_label(page, kRight + 2, fr.y(-3) - 1.2, "-3 dB", 9);
  // Cut for E and Fold for H must match the samples drawn in the legend below, which is the key to
  // telling the curves apart.
  plot_curve(page, LineKind::Cut, fr, e);
  plot_curve(page, LineKind::Fold, fr, h);

  plot_label(page, kLeft, kTop + 40, "Far-field pattern of the dish", 14);
  plot_label(page, kLeft, kTop + 33, title.dish, 10);
  const double legend = kTop + 27;
  page.lines.push_back(plot_line(LineKind::Cut, Point(kLeft, legend), Point(kLeft + 20, legend)));
  plot_label(page, kLeft + 23, kTop + 25.8, "E-plane", 10);
  page.lines.push_back(
      plot_line(LineKind::Fold, Point(kLeft + 60, legend), Point(kLeft + 85, legend)));
  plot_label(page, kLeft + 88, kTop + 25.8, "H-plane", 10);
  plot_label(page, kLeft, kTop + 14,
        "peak " + fixed_text(d.peak_dbi, 2) + " dBi; -3 dB beamwidth E " +
            beam(d.e.beamwidth_deg) + ", H " + beam(d.h.beamwidth_deg) +
            "; first sidelobe E " + lobe(d.e) + ", H " + lobe(d.h),
        10);
  plot_label(page, kLeft, kBottom - 26,
        "a perfect surface; blockage and the feed's struts not counted", 10);

  // Painting waits until every mark and label is on the page, since the PostScript text is taken
  // from the page as it stands here; a mark added later would be missing from it.
  std::ostringstream ps;
  PostScriptPainter painter(ps);
  paint_page(painter, page);
  page.postscript = ps.str();
  Drawing drawing;
  std::ostringstream header;
  // The header's units are points, 72 to the inch: 72 / 25.4 = 2.834646 per mm, which makes the
  // 210 by 279.4 mm page 595.3 by 792 points, its width rounded up to 596 in the bounding box.
  header << "%!PS-Adobe-3.0\n"
         << "%%BoundingBox: 0 0 596 792\n"
         << "%%Title: far-field pattern of the dish\n"
         << kGeneratedByLine << "/mm { 2.834646 mul } def\n"
         << kPrinterCorrectionLine;
  drawing.postscript_header = header.str();
  drawing.pages.push_back(std::move(page));
  return drawing;
}

DesignNotes dish_plot_notes(const DishPlotTitle& title) {
  return plain_notes("Far-field pattern of the dish, " + title.dish,
                     "A plot of the dish's computed E- and H-plane patterns by "
                     "kovris, not a template to cut.");
}
