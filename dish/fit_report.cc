// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/fit_report.h"

#include <ostream>

#include "console/units.h"

void write_fit_progress(std::ostream& out, double error, double min_error) {
  out << " Curve fitting, error = " << error
      << ",  minimum error = " << min_error << "\n";
}

// The callable keeps a reference to out, so the stream must outlive the search that calls it.
FitProgress progress_lines(std::ostream& out) {
  return [&out](double error, double min_error) {
    write_fit_progress(out, error, min_error);
  };
}

// The error is held in mm; dividing by metric turns it into the user's unit.
void write_fit_error(std::ostream& out, const OffsetFit& fit) {
  out << "Average surface error for " << fit.surface_points
      << " points on surface = " << fit.fit_error_mm / metric << units;
}
