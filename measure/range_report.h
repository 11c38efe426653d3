// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of entry R from its design: the lines the range dialogue
// prints between its questions, and the whole report the `range` command
// prints. Lengths are shown in the units in force (metres or feet for the
// range, mm or inches for the source antenna).
#pragma once

#include <iosfwd>

#include "measure/range_design.h"

/// The Rayleigh distance and the suggested height (3 digits, long unit).
void write_range_minimum(std::ostream& out, const RangeMinimum& minimum);

/// A warning of the design between its blank lines; nothing for nullptr.
void write_range_warning(std::ostream& out, const char* warning);

/// The source antenna's height (4 digits, user's unit), from mm.
void write_source_height(std::ostream& out, double source_height_mm);

/// The whole report, in the order the dialogue prints its parts. Leaves 4
/// significant digits in force on `out`.
void write_range_report(std::ostream& out, const RangeResult& result);
