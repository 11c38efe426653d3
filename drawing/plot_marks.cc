// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/plot_marks.h"

#include <algorithm>
#include <cmath>

// Builds the marks of a plot in page mm and appends them to the page's lines and labels; a plain
// straight line is instead returned for the caller to add. The curve is clipped in degrees and dB
// first, and only the points that survive are mapped to the page through the scale. Marks already
// on the page are left alone, so the marks keep the order of the calls.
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
  // Both s and e are distances from a in mm, and the last piece is cut short at b: a 5 mm line
  // gets 0 to 0.8, 2.4 to 3.2 and 4.8 to 5.
  for (double s = 0; s < len; s += 2.4) {
    const double e = std::min(len, s + 0.8);
    page.lines.push_back(
        plot_line(LineKind::Cut,
                  Point(a.x() + dx * s / len, a.y() + dy * s / len),
                  Point(a.x() + dx * e / len, a.y() + dy * e / len)));
  }
}

void plot_curve(Page& page, LineKind kind, const PlotScale& fr,
                const std::vector<std::pair<double, double>>& pts) {
  Polyline run;
  run.kind = kind;
  auto flush = [&] {
    // The page gets a copy, so run keeps its kind for the next piece. A lone point, as where the
    // curve only touches an edge, is dropped.
    if (run.points.size() >= 2) page.lines.push_back(run);
    run.points.clear();
  };
  auto inside = [&fr](double db) {
    return db >= fr.floor_db && db <= fr.top_db;
  };
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const double deg = pts[i].first, db = pts[i].second;
    if (i > 0) {
      const double d0 = pts[i - 1].first, v0 = pts[i - 1].second;
      // The edges the segment crosses, in the order it meets them: a
      // segment can pass the whole band, entering at one edge and leaving
      // at the other.
      double t[2];
      double edge[2];
      int crossings = 0;
      for (double e : {fr.floor_db, fr.top_db}) {
        // A sample exactly on an edge gives 0 here and no crossing, because inside() already
        // counts it as within. A negative product also means db differs from v0, so the division
        // has a nonzero divisor.
        if ((v0 - e) * (db - e) < 0) {
          t[crossings] = (e - v0) / (db - v0);
          edge[crossings] = e;
          ++crossings;
        }
      }
      if (crossings == 2 && t[1] < t[0]) {
        std::swap(t[0], t[1]);
        std::swap(edge[0], edge[1]);
      }
      bool within = inside(v0);
      for (int k = 0; k < crossings; ++k) {
        const Point cross(fr.x(d0 + t[k] * (deg - d0)), fr.y(edge[k]));
        if (within) {
          run.points.push_back(cross);
          flush();
        } else {
          flush();
          run.points.push_back(cross);
        }
        within = !within;
      }
    }
    if (inside(db))
      run.points.push_back(Point(fr.x(deg), fr.y(db)));
    else
      flush();
  }
  flush();
}

void plot_label(Page& page, double x, double y, const std::string& text,
                double size_pt) {
  Label l;
  l.at = Point(x, y);
  l.text = text;
  l.size_pt = size_pt;
  page.labels.push_back(l);
}
