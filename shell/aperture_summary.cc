// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "shell/aperture_summary.h"

#include <ostream>

// Joins two sources into one summary: beamwidths and rim levels are computed from the continuous
// far field, and the rest comes from its samples, with the dish's rim angle handed to the sampling
// as well.
PatternSummary summarise(const FarField& f, const DishRequest& req) {
  ExactFigures exact;
  exact.e3 = beamwidth_deg(f, Plane::e, 3);
  exact.h3 = beamwidth_deg(f, Plane::h, 3);
  exact.e10 = beamwidth_deg(f, Plane::e, 10);
  exact.h10 = beamwidth_deg(f, Plane::h, 10);
  const std::optional<double> rim = dish_rim(req);
  // Without a rim the two levels keep their defaults, and the sampling below receives the empty
  // value.
  if (rim) {
    const PlaneAmplitudes a = f.at(*rim);
    exact.rim_e_db = level_db(a.e);
    exact.rim_h_db = level_db(a.h);
  }
  return summarise(sample_far_field(f, rim), req, exact);
}

PatternSummary summarise(const FarField& f, std::optional<double> f_over_d) {
  DishRequest req;
  req.f_over_d = f_over_d;
  return summarise(f, req);
}

void write_pattern_report(std::ostream& os, const HornDesign& d,
                          const std::vector<PatternRow>& rows,
                          const PatternSummary& s) {
  write_pattern_table(os, d, rows, s.inches);
  write_summary_lines(os, s);
}
