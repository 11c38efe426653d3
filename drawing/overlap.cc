// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/overlap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

double dist(const Point& p, const Point& q) {
  return std::hypot(p.x() - q.x(), p.y() - q.y());
}

double cross(const Point& o, const Point& a, const Point& b) {
  return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

/// The distance from `p` to the segment a-b.
double point_segment(const Point& p, const Point& a, const Point& b) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0.0) return dist(p, a);
  double t = ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2;
  t = std::clamp(t, 0.0, 1.0);
  return dist(p, Point(a.x() + t * dx, a.y() + t * dy));
}

/// Whether the segments a0-a1 and b0-b1 cross at a point inside both (their
/// ends strictly on either side of the other's line).
bool proper_cross(const Point& a0, const Point& a1, const Point& b0,
                  const Point& b1) {
  const double d1 = cross(b0, b1, a0), d2 = cross(b0, b1, a1);
  const double d3 = cross(a0, a1, b0), d4 = cross(a0, a1, b1);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) &&
         ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

/// The corners of `o` without repeats within `tol` (the closing repeat too).
Outline corners(const Outline& o, double tol) {
  Outline c;
  for (const Point& p : o)
    if (c.empty() || dist(p, c.back()) > tol) c.push_back(p);
  while (c.size() > 1 && dist(c.front(), c.back()) <= tol) c.pop_back();
  return c;
}

/// Two segments that have the end `v` in common (`a_far` and `b_far` their
/// other ends) meet elsewhere only when one runs along the other.
bool run_along(const Point& v, const Point& a_far, const Point& b_far,
               double tol) {
  return point_segment(a_far, v, b_far) <= tol ||
         point_segment(b_far, v, a_far) <= tol;
}

/// Even-odd: whether `p` lies inside `o`.
bool inside(const Point& p, const Outline& o) {
  bool in = false;
  for (std::size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
    const Point& a = o[i];
    const Point& b = o[j];
    if ((a.y() > p.y()) != (b.y() > p.y()) &&
        p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
      in = !in;
  }
  return in;
}

/// A point inside a piece that is a simple outline: the middle of a short
/// step from an edge's middle towards the inside, tried edge by edge.
bool inner_point(const Outline& o, double tol, Point& at) {
  for (std::size_t i = 0; i < o.size(); ++i) {
    const Point& a = o[i];
    const Point& b = o[(i + 1) % o.size()];
    const double len = dist(a, b);
    if (len <= tol) continue;
    const Point mid((a.x() + b.x()) * 0.5, (a.y() + b.y()) * 0.5);
    const double step = std::max(4.0 * tol, 1e-3 * len);
    for (double side : {1.0, -1.0}) {
      const Point p(mid.x() - side * step * (b.y() - a.y()) / len,
                    mid.y() + side * step * (b.x() - a.x()) / len);
      if (inside(p, o)) {
        at = p;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

double segment_distance(const Point& a0, const Point& a1, const Point& b0,
                        const Point& b1) {
  if (proper_cross(a0, a1, b0, b1)) return 0.0;
  return std::min({point_segment(a0, b0, b1), point_segment(a1, b0, b1),
                   point_segment(b0, a0, a1), point_segment(b1, a0, a1)});
}

bool outline_crosses_itself(const Outline& outline, double tol) {
  const Outline c = corners(outline, tol);
  const std::size_t n = c.size();
  if (n < 3) return n == 2;  // an outline with no inside runs back on itself
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a0 = c[i];
    const Point& a1 = c[(i + 1) % n];
    for (std::size_t j = i + 1; j < n; ++j) {
      const Point& b0 = c[j];
      const Point& b1 = c[(j + 1) % n];
      if (j == i + 1) {
        if (run_along(a1, a0, b1, tol)) return true;
      } else if (i == 0 && j == n - 1) {
        if (run_along(a0, a1, b0, tol)) return true;
      } else if (segment_distance(a0, a1, b0, b1) <= tol) {
        return true;
      }
    }
  }
  return false;
}

bool pieces_overlap(const Outline& a_in, const Outline& b_in, double tol) {
  const Outline a = corners(a_in, tol), b = corners(b_in, tol);
  if (a.size() < 2 || b.size() < 2) return false;
  auto same = [tol](const Point& p, const Point& q) {
    return dist(p, q) <= tol;
  };
  // The ends of the edges both pieces have: their fold lines.
  std::vector<Point> fold_ends;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) {
      const Point& a0 = a[i];
      const Point& a1 = a[(i + 1) % a.size()];
      const Point& b0 = b[j];
      const Point& b1 = b[(j + 1) % b.size()];
      if ((same(a0, b0) && same(a1, b1)) || (same(a0, b1) && same(a1, b0))) {
        fold_ends.push_back(a0);
        fold_ends.push_back(a1);
      }
    }
  auto fold_end = [&](const Point& p) {
    return std::any_of(fold_ends.begin(), fold_ends.end(),
                       [&](const Point& f) { return same(p, f); });
  };
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Point& a0 = a[i];
    const Point& a1 = a[(i + 1) % a.size()];
    for (std::size_t j = 0; j < b.size(); ++j) {
      const Point& b0 = b[j];
      const Point& b1 = b[(j + 1) % b.size()];
      if ((same(a0, b0) && same(a1, b1)) || (same(a0, b1) && same(a1, b0)))
        continue;  // the fold itself
      // Edges that leave a fold's end together meet there, and elsewhere
      // only when one runs along the other.
      const Point* ends[2][2] = {{&a0, &a1}, {&b0, &b1}};
      bool at_fold = false, along = false;
      for (int p = 0; p < 2; ++p)
        for (int q = 0; q < 2; ++q)
          if (same(*ends[0][p], *ends[1][q]) && fold_end(*ends[0][p])) {
            at_fold = true;
            along = along || run_along(*ends[0][p], *ends[0][1 - p],
                                       *ends[1][1 - q], tol);
          }
      if (at_fold) {
        if (along) return true;
        continue;
      }
      if (segment_distance(a0, a1, b0, b1) <= tol) return true;
    }
  }
  // No edges meet: the pieces lie apart, or one inside the other.
  Point p;
  return (inner_point(a, tol, p) && inside(p, b)) ||
         (inner_point(b, tol, p) && inside(p, a));
}

bool any_overlap(const std::vector<Outline>& pieces, double tol) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (outline_crosses_itself(pieces[i], tol)) return true;
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      if (pieces_overlap(pieces[i], pieces[j], tol)) return true;
  }
  return false;
}
