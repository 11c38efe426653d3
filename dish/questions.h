// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The questions of entries D, O and T, as the menu's procedures
// (dish/entries.cc) ask them before they call the designs. Lengths are
// typed in the user's unit and returned in mm.
#pragma once

#include "dish/curve_fit.h"
#include "dish/dish_design.h"
#include "dish/offset_design.h"

class Console;

/// Entry D: the diameter and either the f/D or the depth. Sizes of zero or
/// less are refused at the prompt; sizes beyond a double are passed on for
/// the design to refuse.
DishInput ask_dish(Console& con, double wavelength);

/// The answers to entry O's or T's measurement questions.
struct OffsetAnswers {
  OffsetMeasurements measured;
  double typed_large = 0;  ///< the large axis as typed, for T's ranges
  /// The last answer to the retry question (0 when it was not asked), or 4
  /// when entry O ended at axes the wrong way round; 3 or more ends it.
  short status = 0;
};

/// Asks the two axes (again while the large is shorter than the small and
/// the user answers 1 to 3 to the retry question), then the depth and
/// position of the deepest point. With `for_fitting` (entry T) the large
/// axis is at most 10000 mm and the deepest point lies on the dish: depth
/// at most, and position from 0 to, the large axis. Without it (entry O),
/// going on with the small axis longer than the large one is refused in the
/// design's words, with status 4, and nothing more is asked.
OffsetAnswers ask_offset_measurements(Console& con, double wavelength,
                                      bool for_fitting);

/// Entry T: the number of further points and each one's depth and
/// distance from the bottom edge, on the dish; the frame from fit_frame.
FitPoints ask_fit_points(Console& con, const OffsetAnswers& answers);
