// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/paint_page.h"

#include "drawing/measure.h"

void paint_page(Painter& out, const Page& page, const PageStart& start) {
  out.begin_page(start);
  out.width(kLineWidthMM);
  for (const Polyline& l : page.lines) {
    out.role(l.kind);
    out.polyline(l.points, l.closed, l.traced);
  }
  for (const Arc& a : page.arcs) {
    out.role(a.kind);
    out.arc(a);
  }
  // The labels in a solid line's state, whatever the last line was.
  out.role(LineKind::Cut);
  for (const Label& l : page.labels)
    out.text(l.at.x(), l.at.y(), mm_of_points(l.size_pt), l.text);
  out.end_page();
}

void paint_pages(Painter& out, const std::vector<Page>& pages,
                 const std::vector<double>& shifts) {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    PageStart start;
    if (i < shifts.size()) start.dx = shifts[i];
    paint_page(out, pages[i], start);
  }
}
