// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/plot_marks.h"

#include <algorithm>
#include <cmath>

Polyline plot_line(LineKind kind, Point a, Point b) {
  Polyline p;
  p.kind = kind;
  p.points = {a, b};
  return p;
}

void plot_dotted(Page& page, Point a, Point b) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double len = std::hypot(dx, dy);
  if (len <= 0) return;
  for (double s = 0; s < len; s += 2.4) {
    const double e = std::min(len, s + 0.8);
    page.lines.push_back(
        plot_line(LineKind::Cut,
                  Point(a.x() + dx * s / len, a.y() + dy * s / len),
                  Point(a.x() + dx * e / len, a.y() + dy * e / len)));
  }
}

void plot_label(Page& page, double x, double y, const std::string& text,
                double size_pt) {
  Label l;
  l.at = Point(x, y);
  l.text = text;
  l.size_pt = size_pt;
  page.labels.push_back(l);
}
