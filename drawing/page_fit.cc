// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/page_fit.h"

#include <algorithm>

namespace {

/// Less than this past an edge does not count, mm.
constexpr double kFitSlackMM = 0.05;

}  // namespace

// Measures how far each page's extent passes the four paper edges and turns those distances into a
// yes or no. Each side is clamped at zero on its own, so room to spare on one side never offsets
// an overrun on another, and the slack is applied only when the distances are judged.
bool Overrun::any() const {
  return left > kFitSlackMM || right > kFitSlackMM || bottom > kFitSlackMM ||
         top > kFitSlackMM;
}

Overrun overrun_on(const Box& e, const Paper& paper) {
  Overrun o;
  if (e.empty()) return o;
  o.left = std::max(0.0, -e.xmin);
  o.right = std::max(0.0, e.xmax - paper.width_mm);
  o.bottom = std::max(0.0, -e.ymin);
  o.top = std::max(0.0, e.ymax - paper.height_mm);
  return o;
}

std::vector<Overrun> drawing_overruns(const Drawing& d, const Paper& paper) {
  std::vector<Overrun> all;
  for (const Page& p : d.pages)
    all.push_back(overrun_on(page_extent(p), paper));
  return all;
}

// A drawing without pages fits, since there is no overrun to find.
bool fits_paper(const Drawing& d, const Paper& paper) {
  for (const Overrun& o : drawing_overruns(d, paper))
    if (o.any()) return false;
  return true;
}
