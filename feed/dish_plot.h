// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The plot of `--dish-plot FILE`: the dish's gain in its E- and H-planes
// (feed/dish_pattern.h) in dB below the peak, on a 0 to -40 dB scale,
// against the angle off the dish's axis out to ten beamwidths, with the -3
// dB level dotted; the E-plane solid, the H-plane dashed, as the feed's
// pattern plot draws them (pattern/pattern_plot.h), on the same portrait
// page of 210 by 279.4 mm and written by its writer in the form the file's
// ending names.
#pragma once

#include <string>

#include "drawing/drawing.h"
#include "drawing/forms.h"
#include "feed/dish_pattern.h"

/// What the plot's title and notes say of the dish: "600 mm dish, f/D
/// 0.450, 10368 MHz".
struct DishPlotTitle {
  std::string dish;
};

/// The plot as a drawing.
Drawing dish_plot(const DishField& f, const DishPattern& d,
                  const DishPlotTitle& title);

/// What the plot's file says it is: a plot, not a template to cut.
DesignNotes dish_plot_notes(const DishPlotTitle& title);
