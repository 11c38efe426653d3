// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// What entry T shows of its curve fit (dish/curve_fit.h) before the offset
// dish's report: a progress line per focal length tried, while the search
// runs, and the average surface error of the fit found.
#pragma once

#include <iosfwd>

#include "dish/curve_fit.h"

/// " Curve fitting, error = E,  minimum error = M" and a line end, at the
/// stream's own precision, without flushing.
void write_fit_progress(std::ostream& out, double error, double min_error);

/// The search's progress, each line written to `out` as it comes.
FitProgress progress_lines(std::ostream& out);

/// "Average surface error for N points on surface = E" and the user's unit
/// (no line end), at the stream's own precision.
void write_fit_error(std::ostream& out, const OffsetFit& fit);
