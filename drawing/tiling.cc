// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/tiling.h"

#include <algorithm>
#include <cmath>

#include "console/number_text.h"
#include "drawing/measure.h"

namespace {

/// Slack for lengths that should be equal but went through a subtraction:
/// far below anything a printer draws, mm.
constexpr double kSlackMM = 1e-9;

/// How many windows of `size` stepping by `step` cover `span`, as a double
/// so that a span of any size can be compared with the limit first.
double windows_over(double span, double size, double step) {
  // The first window covers size and each further one adds step: with size 190 and step 180, a
  // span of 370 takes 1 + 1 = 2. The slack keeps a quotient that rounding left just above a whole
  // number from adding another window.
  if (!(span > size)) return 1;
  return 1 + std::ceil((span - size) / step - kSlackMM);
}

bool inside(const Window& w, double x, double y) {
  return x >= w.xmin - kSlackMM && x <= w.xmax + kSlackMM &&
         y >= w.ymin - kSlackMM && y <= w.ymax + kSlackMM;
}

/// Whether the angle `a` (degrees) lies on the arc from a0 counter-clockwise
/// to a1.
bool on_arc(double a, double a0, double a1) {
  if (a1 - a0 >= 360.0) return true;
  // fmod keeps the sign of its first argument, so a negative remainder is brought up into one
  // turn. For an arc from 170 to 200 and a = -170, as atan2 gives it, -340 becomes 20, which is
  // within the arc's 30 degrees.
  double from_start = std::fmod(a - a0, 360.0);
  if (from_start < 0) from_start += 360.0;
  return from_start <= (a1 - a0) + 1e-9;
}

void cross(std::vector<Mark>& m, double x, double y) {
  m.push_back({x - kCrossArmMM, y, x + kCrossArmMM, y});
  m.push_back({x, y - kCrossArmMM, x, y + kCrossArmMM});
}

}  // namespace

// Lays windows over the extent and keeps those for which holds_ink is true. Input it refuses gives
// a grid without sheets, so callers can test for that instead of an error.
SheetGrid sheet_grid(const Window& extent, double paper_width,
                     double paper_height,
                     const std::function<bool(const Window&)>& holds_ink) {
  SheetGrid g;
  if (!(paper_width > 0) || !(paper_height > 0)) return g;
  g.paper_width = paper_width;
  g.paper_height = paper_height;
  g.window_width = paper_width - 2 * kSheetMarginMM;
  g.window_height = paper_height - 2 * kSheetMarginMM;
  // The conditions are negated so that NaN is refused too. A window no wider than the overlap
  // would make the step below zero or negative.
  if (!(g.window_width > kSheetOverlapMM) ||
      !(g.window_height > kSheetOverlapMM) || !(extent.xmax >= extent.xmin) ||
      !(extent.ymax >= extent.ymin) || !std::isfinite(extent.xmax - extent.xmin) ||
      !std::isfinite(extent.ymax - extent.ymin))
    return g;
  const double step_x = g.window_width - kSheetOverlapMM;
  const double step_y = g.window_height - kSheetOverlapMM;
  const double columns =
      windows_over(extent.xmax - extent.xmin, g.window_width, step_x);
  const double rows =
      windows_over(extent.ymax - extent.ymin, g.window_height, step_y);
  // The limit is tested on the doubles, before the casts, since converting a double outside the
  // range of int is undefined.
  if (!(columns * rows <= kMostWindows)) return g;
  g.columns = static_cast<int>(columns);
  g.rows = static_cast<int>(rows);
  // Row 1 starts at the top of the extent and column 1 at its left, while y runs upward. Whatever
  // the last windows cover beyond the extent therefore falls to the right and below.
  auto window = [&](int r, int c) {
    const double x0 = extent.xmin + (c - 1) * step_x;
    const double y1 = extent.ymax - (r - 1) * step_y;
    return Window{x0, x0 + g.window_width, y1 - g.window_height, y1};
  };
  // Elements are char because at() returns a reference to one, which std::vector<bool> cannot
  // give.
  std::vector<char> kept(static_cast<std::size_t>(g.rows) * g.columns, 0);
  auto at = [&](int r, int c) -> char& {
    return kept[static_cast<std::size_t>(r - 1) * g.columns + (c - 1)];
  };
  for (int r = 1; r <= g.rows; ++r)
    for (int c = 1; c <= g.columns; ++c) at(r, c) = holds_ink(window(r, c));
  // Positions off the grid count as not printed; the bounds are tested before at() forms an index
  // from them.
  auto printed = [&](int r, int c) {
    return r >= 1 && r <= g.rows && c >= 1 && c <= g.columns && at(r, c);
  };
  // This needs a second pass: the flags for the right and lower neighbours depend on windows the
  // first pass reaches later.
  for (int r = 1; r <= g.rows; ++r)
    for (int c = 1; c <= g.columns; ++c)
      if (at(r, c))
        g.sheets.push_back({r, c, window(r, c), printed(r, c - 1),
                            printed(r, c + 1), printed(r - 1, c),
                            printed(r + 1, c)});
  return g;
}

// Positions are in mm on the paper, not in the drawing. Lines and crosses appear just on the sides
// where a neighbour is printed, while the rulers are on each sheet.
std::vector<Mark> sheet_marks(const SheetGrid& g, const Sheet& s) {
  const double m = kSheetMarginMM, o = kSheetOverlapMM;
  const double w = g.window_width, h = g.window_height;
  const double left = m, right = m + w, bottom = m, top = m + h;
  std::vector<Mark> marks;
  // Where each neighbour's window begins: the far side of the overlap.
  if (s.left) marks.push_back({left + o, bottom, left + o, top});
  if (s.right) marks.push_back({right - o, bottom, right - o, top});
  if (s.below) marks.push_back({left, bottom + o, right, bottom + o});
  if (s.above) marks.push_back({left, top - o, right, top - o});
  // Neighbouring windows share a strip as wide as the overlap, so a cross at its middle marks the
  // same point of the drawing on both sheets and the two coincide when joined.
  for (double f : {0.25, 0.75}) {
    if (s.left) cross(marks, left + o / 2, bottom + f * h);
    if (s.right) cross(marks, right - o / 2, bottom + f * h);
    if (s.below) cross(marks, left + f * w, bottom + o / 2);
    if (s.above) cross(marks, left + f * w, top - o / 2);
  }
  const double a = kRulerStartMM, off = kRulerOffsetMM;
  marks.push_back({a, off, a + kRulerMM, off});
  marks.push_back({off, a, off, a + kRulerMM});
  // Rounding, not truncation, keeps a quotient just under a whole number from losing the last
  // tick. The loop includes both ends, and every fifth tick, from zero on, is long.
  const int ticks = static_cast<int>(std::lround(kRulerMM / kRulerTickSpacingMM));
  for (int i = 0; i <= ticks; ++i) {
    const double t = a + i * kRulerTickSpacingMM;
    const double len = (i % 5 == 0) ? kRulerLongTickMM : kRulerTickMM;
    marks.push_back({t, off, t, off + len});
    marks.push_back({off, t, off + len, t});
  }
  return marks;
}

std::string sheet_label(const SheetGrid& g, const Sheet& s) {
  return "row " + std::to_string(s.row) + " of " + std::to_string(g.rows) +
         ", column " + std::to_string(s.column) + " of " +
         std::to_string(g.columns);
}

// The leading % makes this a comment line in PostScript. The ranges are the window's in drawing
// mm, not positions on the paper.
std::string sheet_comment(const SheetGrid& g, const Sheet& s, int page) {
  return "% sheet " + std::to_string(s.row) + "," + std::to_string(s.column) +
         " of " + std::to_string(g.rows) + "," + std::to_string(g.columns) +
         ": page " + std::to_string(page) + ", x " + trimmed_fixed(s.window.xmin, 2) +
         " to " + trimmed_fixed(s.window.xmax, 2) + " mm, y " + trimmed_fixed(s.window.ymin, 2) +
         " to " + trimmed_fixed(s.window.ymax, 2) + " mm";
}

Placement sheet_placement(const Sheet& s) {
  // Moves the window's lower left corner to the margin's corner at true size: with a 10 mm margin,
  // a window starting at x = 180 gets dx = -170.
  return {1.0, kSheetMarginMM - s.window.xmin, kSheetMarginMM - s.window.ymin};
}

Placement map_placement(const Window& e, double paper_width,
                        double paper_height, double title_room) {
  const double room_w = paper_width - 2 * kSheetMarginMM;
  const double room_h = paper_height - 2 * kSheetMarginMM - title_room;
  const double ew = e.xmax - e.xmin, eh = e.ymax - e.ymin;
  // Starting from 1 means the map is shrunk to fit but not enlarged. An extent of no width or
  // height sets no limit, which also avoids dividing by zero.
  double scale = 1.0;
  if (ew > 0) scale = std::min(scale, room_w / ew);
  if (eh > 0) scale = std::min(scale, room_h / eh);
  if (!(scale > 0)) scale = 1.0;
  // The map is centred across the page but set against the top of its room, so that e.ymax lands
  // just under the title's space. The extent's own origin is scaled before it is subtracted.
  const double dx = kSheetMarginMM + (room_w - scale * ew) / 2 - scale * e.xmin;
  const double dy = kSheetMarginMM + room_h - scale * eh - scale * e.ymin;
  return {scale, dx, dy};
}

bool segment_meets(const Window& w, double x0, double y0, double x1,
                   double y1) {
  // Liang-Barsky: clip the parameter range [0,1] against each side.
  double t0 = 0.0, t1 = 1.0;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - (w.xmin - kSlackMM), (w.xmax + kSlackMM) - x0,
                       y0 - (w.ymin - kSlackMM), (w.ymax + kSlackMM) - y0};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side, so it is either wholly beyond it or not limited by
    // it. A segment of no length takes this branch for all four sides and becomes a point test.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment is entering across this side, a positive one that it is
    // leaving. For x from -5 to 15 over a window from 0 to 10, t0 rises to 0.25 and t1 falls to
    // 0.75, slack aside.
    if (p[i] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

bool arc_meets(const Window& w, double cx, double cy, double r, double a0,
               double a1) {
  constexpr double kDeg = kPi / 180.0;
  // The ends are tested first because an arc lying wholly within the window crosses none of its
  // sides.
  if (inside(w, cx + r * std::cos(a0 * kDeg), cy + r * std::sin(a0 * kDeg)) ||
      inside(w, cx + r * std::cos(a1 * kDeg), cy + r * std::sin(a1 * kDeg)))
    return true;
  // Otherwise the arc meets the window only by crossing one of its sides.
  auto crosses_x = [&](double x) {
    // Solves the circle for its two points on this side's line; a negative s2 means the line
    // misses the circle. Each point must lie both within the side's length and on the arc's
    // angles.
    const double d = x - cx;
    const double s2 = r * r - d * d;
    if (s2 < 0) return false;
    for (double sgn : {-1.0, 1.0}) {
      const double y = cy + sgn * std::sqrt(s2);
      if (y >= w.ymin - kSlackMM && y <= w.ymax + kSlackMM &&
          on_arc(std::atan2(y - cy, d) / kDeg, a0, a1))
        return true;
    }
    return false;
  };
  auto crosses_y = [&](double y) {
    const double d = y - cy;
    const double s2 = r * r - d * d;
    if (s2 < 0) return false;
    for (double sgn : {-1.0, 1.0}) {
      const double x = cx + sgn * std::sqrt(s2);
      if (x >= w.xmin - kSlackMM && x <= w.xmax + kSlackMM &&
          on_arc(std::atan2(d, x - cx) / kDeg, a0, a1))
        return true;
    }
    return false;
  };
  // Only the curve counts, not the area it encloses: a circle that surrounds the window without
  // touching it gives false.
  return crosses_x(w.xmin) || crosses_x(w.xmax) || crosses_y(w.ymin) ||
         crosses_y(w.ymax);
}
