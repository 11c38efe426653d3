// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The dish as a whole below the feed's summary, as `kovris pattern` and
// `kovris simulate` print it: the lines of feed/dish_whole.h for the dish
// of the summary, and the dish's pattern plot when --dish-plot names one.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "drawing/forms.h"
#include "feed/entries.h"

/// The form of --dish-plot's file by its ending, or the usage error.
std::optional<std::string> dish_plot_form(const DishWholeOptions& o,
                                          std::optional<Form>& form);

/// The lines for the dish of `s` (one with a diameter, lit by `p`) on
/// `out`, then the plot in `form` when asked, titled with `freq_mhz`.
/// Empty when all was written, else why the plot was not, one sentence.
std::string write_dish_whole(std::ostream& out, const SampledPattern& p,
                             const PatternSummary& s, double freq_mhz,
                             const DishWholeOptions& o,
                             std::optional<Form> form);

/// The plot alone, as write_dish_whole draws it (the JSON's runs, which
/// print no lines): empty when it was written or none was asked, else why
/// it was not.
std::string write_dish_whole_plot(const SampledPattern& p, const PatternSummary& s,
                                  double freq_mhz, const DishWholeOptions& o,
                                  std::optional<Form> form);
