// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "shell/dish_whole_report.h"

#include <cmath>
#include <ostream>

#include "console/number_text.h"
#include "console/units.h"
#include "drawing/measure.h"
#include "pattern/entries.h"

std::optional<std::string> dish_plot_form(const DishWholeOptions& o,
                                          std::optional<Form>& form) {
  if (!o.plot) return std::nullopt;
  form = plot_form_of(*o.plot);
  if (!form)
    return "--dish-plot needs a file ending in .ps, .eps, .pdf or .svg, not '" +
           *o.plot + "'";
  return std::nullopt;
}

namespace {

/// The plot of `whole`, the dish of `s` lit by `p`, to --dish-plot's file.
std::string plot_dish(const SampledPattern& p, const PatternSummary& s, double freq_mhz,
                      const DishWholeOptions& o, Form form, const DishWhole& whole) {
  const DishIllumination& d = *s.dish;
  DishPlotTitle title;
  const double shown = d.inches ? *d.diameter_mm / kMmPerInch : *d.diameter_mm;
  title.dish = plain_number(shown, 6) + (d.inches ? " inch dish, " : " mm dish, ") +
               (d.f_over_d ? "f/D " + fixed_text(*d.f_over_d, 3)
                           : "rim angle " + fixed_text(d.rim_deg, 1) + " deg") +
               ", " + plain_number(freq_mhz, 6) + " MHz";
  const DishField field(p, d.rim_deg * kPi / 180, d.focus_mm, *d.diameter_mm);
  return write_plot_file(*o.plot, form, dish_plot(field, whole.pattern, title),
                         dish_plot_notes(title));
}

/// Why the dish of `s` has nothing to draw ("" when it has): a feed that
/// puts no power on the dish has no pattern to give; the summary has said
/// so, and a plot asked for is not drawn.
std::string no_pattern(const PatternSummary& s, const DishWholeOptions& o) {
  if (std::isfinite(s.dish->gain_dbi)) return "";
  return o.plot ? "the dish plot '" + *o.plot + "' is not drawn: the feed puts no power on the dish"
                : "";
}

}  // namespace

std::string write_dish_whole(std::ostream& out, const SampledPattern& p,
                             const PatternSummary& s, double freq_mhz,
                             const DishWholeOptions& o,
                             std::optional<Form> form) {
  if (!s.dish || !s.dish->diameter_mm) return "";
  const DishIllumination& d = *s.dish;
  if (!std::isfinite(d.gain_dbi)) return no_pattern(s, o);
  const DishWhole whole = dish_whole(p, d.rim_deg * kPi / 180, d.focus_mm, *d.diameter_mm, o.request);
  write_dish_whole_lines(out, whole);
  if (!o.plot) return "";
  return plot_dish(p, s, freq_mhz, o, *form, whole);
}

std::string write_dish_whole_plot(const SampledPattern& p, const PatternSummary& s,
                                  double freq_mhz, const DishWholeOptions& o,
                                  std::optional<Form> form) {
  if (!s.dish || !s.dish->diameter_mm || !o.plot) return "";
  const DishIllumination& d = *s.dish;
  if (!std::isfinite(d.gain_dbi)) return no_pattern(s, o);
  const DishWhole whole = dish_whole(p, d.rim_deg * kPi / 180, d.focus_mm, *d.diameter_mm, o.request);
  return plot_dish(p, s, freq_mhz, o, *form, whole);
}
