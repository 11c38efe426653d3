// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/page_fit.h"

#include <algorithm>

#include "drawing/vector_text.h"

namespace {

/// Less than this past an edge does not count, mm.
constexpr double kFitSlackMM = 0.05;

void unite(Box& b, const Box& o) {
  b.xmin = std::min(b.xmin, o.xmin);
  b.xmax = std::max(b.xmax, o.xmax);
  b.ymin = std::min(b.ymin, o.ymin);
  b.ymax = std::max(b.ymax, o.ymax);
}

}  // namespace

Box page_drawn_extent(const Page& page) {
  Box b = drawn_box(page);
  for (const Label& l : page.labels) {
    const double size = l.size_pt / kPointsPerMM;
    unite(b, {l.at.x(), l.at.x() + label_width_mm(l), l.at.y() - 0.25 * size,
              l.at.y() + size});
  }
  return b;
}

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
    all.push_back(overrun_on(page_drawn_extent(p), paper));
  return all;
}

bool fits_paper(const Drawing& d, const Paper& paper) {
  for (const Overrun& o : drawing_overruns(d, paper))
    if (o.any()) return false;
  return true;
}
