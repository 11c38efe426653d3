// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "postscript/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/measure.h"
#include "postscript/primitives.h"
#include "postscript/template_skeleton.h"

namespace {

// Writes PostScript text and records the same geometry in page millimetres. Path calls gather
// points in run_ and arcs in arcs_; a recording stroke gives them a role and moves them to page_.
// end_page joins the cut lines, stores the page and resets the page state, and finish hands the
// drawing over. Header, pages and trailer share the stream text_, so the calls must come in that
// order.
bool same(const Point& a, const Point& b) {
  return a.x() == b.x() && a.y() == b.y();
}

/// Joins the page's open cut lines that meet end to end (the pieces of an
/// outline the file strokes in several paths), so that each piece's outline
/// is one line; it ends on its first point when it comes round. A traced
/// curve stays a line of its own.
void join_cut_lines(Page& page) {
  auto joins = [](const Polyline& l) {
    return l.kind == LineKind::Cut && !l.traced && !l.closed;
  };
  std::vector<Polyline>& lines = page.lines;
  std::vector<bool> used(lines.size(), false);
  std::vector<Polyline> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    Polyline line = std::move(lines[i]);
    if (joins(line)) {
      // The first pass grows the line at its back, then reverses it so the second can grow the
      // other end. The second reversal restores the direction in which the line was drawn.
      for (int side = 0; side < 2; ++side) {
        bool grew = true;
        // Ends must match to the last bit: points computed in two ways that differ by rounding do
        // not join. Each joined piece starts the search again, since the new end may meet a line
        // passed over before.
        while (grew && !same(line.points.front(), line.points.back())) {
          grew = false;
          for (std::size_t j = i + 1; j < lines.size(); ++j) {
            if (used[j] || !joins(lines[j])) continue;
            std::vector<Point>& q = lines[j].points;
            // A piece drawn the other way is turned round first. A line ending at (15,5) meets
            // (10,10) (15,5), turns it into (15,5) (10,10) and appends just (10,10), so the joint
            // is not repeated.
            if (same(q.back(), line.points.back()))
              std::reverse(q.begin(), q.end());
            if (!same(q.front(), line.points.back())) continue;
            line.points.insert(line.points.end(), q.begin() + 1, q.end());
            used[j] = true;
            grew = true;
            break;
          }
        }
        std::reverse(line.points.begin(), line.points.end());
      }
    }
    out.push_back(std::move(line));
  }
  lines = std::move(out);
}

}  // namespace

Canvas::Canvas() { drawing_.for_cutting = true; }

void Canvas::end_header() { take_text(text_, drawing_.postscript_header); }

void Canvas::end_page() {
  clear_path();
  // Joining must come before the page is moved into the drawing, and after the last stroke has
  // been recorded.
  join_cut_lines(page_);
  take_text(text_, page_.postscript);
  drawing_.pages.push_back(std::move(page_));
  // The moved-from page is replaced by a fresh one, and offset and unit go back to their defaults,
  // so a page drawn in points does not affect the next.
  page_ = Page{};
  offset_ = Point();
  unit_ = Unit::kMillimetre;
}

Drawing Canvas::finish() {
  take_text(text_, drawing_.postscript_trailer);
  return std::move(drawing_);
}

void Canvas::origin(const Point& offset) {
  write_origin(text_, offset);
  offset_ = offset;
}

void Canvas::number(PsNumber v) {
  if (v.text)
    text_ << v.text;
  else
    text_ << v.value;
}

double Canvas::mm(double v) const {
  return unit_ == Unit::kPoint ? mm_of_points(v) : v;
}

Point Canvas::page_point(const Point& p) const {
  // Units are converted before the offset is added, because the offset is already in mm: y = -72
  // points under an origin at 260 mm gives 260 - 25.4 = 234.6.
  return offset_ + Point(mm(p.x()), mm(p.y()));
}

void Canvas::clear_path() {
  runs_.clear();
  run_.clear();
  arcs_.clear();
  has_current_ = false;
}

void Canvas::newpath() {
  text_ << "newpath\n";
  clear_path();
}

void Canvas::moveto(const Point& p, const char* tail) {
  moveto(PsNumber(p.x()), PsNumber(p.y()), tail);
}

void Canvas::moveto(PsNumber x, PsNumber y, const char* tail) {
  const char* word = unit_ == Unit::kPoint ? " " : " mm ";
  number(x);
  text_ << word;
  number(y);
  text_ << (unit_ == Unit::kPoint ? " moveto" : " mm moveto") << tail;
  // The run before the move is put away first; otherwise the next segment would be recorded as a
  // line across the gap.
  break_run();
  current_ = start_ = page_point(Point(x.value, y.value));
  has_current_ = true;
}

void Canvas::lineto(const Point& p, const char* tail) {
  if (unit_ == Unit::kPoint)
    text_ << p.x() << " " << p.y() << " lineto" << tail;
  else
    text_ << PS_lineto(p) << tail;
  segment_to(page_point(p));
}

void Canvas::lineto_elsewhere(const Point& p, const char* tail) {
  if (unit_ == Unit::kPoint)
    text_ << p.x() << " " << p.y() << " lineto" << tail;
  else
    text_ << PS_lineto(p) << tail;
  // Unlike moveto, this leaves start_ alone, so a later closepath still returns to where the whole
  // path began.
  break_run();
  current_ = page_point(p);
}

void Canvas::segment_to(const Point& q) {
  if (!has_current_) {
    // PostScript's lineto needs a current point; treat it as the start.
    current_ = start_ = q;
    has_current_ = true;
    return;
  }
  // A run takes its first point only when a segment follows, so a moveto used just to place a
  // label leaves no line.
  if (run_.empty()) run_.push_back(current_);
  run_.push_back(q);
  current_ = q;
}

void Canvas::break_run() {
  if (run_.size() >= 2) runs_.push_back(run_);
  run_.clear();
}

void Canvas::arc(double radius, double a0, double a1, const char* tail) {
  text_ << "0 0 " << radius << " mm " << a0 << " " << a1 << " arc" << tail;
  record_arc(radius, a0, a1, false);
}

void Canvas::arcn(double radius, double a0, double a1, const char* tail) {
  text_ << "0 0 " << radius << " mm " << a0 << " " << a1 << " arcn" << tail;
  record_arc(radius, a0, a1, true);
}

void Canvas::record_arc(double radius, double a0, double a1, bool clockwise) {
  auto on = [&](double deg) {
    return offset_ + Point(radius * std::cos(radians(deg)),
                           radius * std::sin(radians(deg)));
  };
  // An arc begins with a straight segment from the current point, if any.
  const Point from = on(a0);
  if (has_current_)
    segment_to(from);
  else
    start_ = from;
  break_run();
  Arc a;
  a.centre = offset_;
  a.radius = radius;
  // Arcs are kept counter-clockwise: arcn from 180 to 90 is stored as 90 to 180. The current point
  // still goes to a1, where the pen stops.
  a.start_deg = clockwise ? a1 : a0;
  a.end_deg = clockwise ? a0 : a1;
  arcs_.push_back(a);
  current_ = on(a1);
  has_current_ = true;
}

void Canvas::closepath() {
  text_ << "closepath\n";
  // The closing segment is recorded even when the path is already back at its start, which then
  // repeats that point.
  if (has_current_) segment_to(start_);
}

void Canvas::record(LineKind role, bool traced) {
  break_run();
  for (std::vector<Point>& run : runs_) {
    Polyline l;
    l.kind = role;
    l.traced = traced;
    // As the file draws it: a point that repeats the one before (the dish
    // curve's first) stays; the DXF leaves it out.
    l.points = std::move(run);
    page_.lines.push_back(std::move(l));
  }
  for (Arc& a : arcs_) {
    // The role is known only at the stroke, so the arcs receive it here.
    a.kind = role;
    page_.arcs.push_back(a);
  }
  clear_path();
}

void Canvas::stroke(LineKind role, const char* tail) {
  text_ << "stroke" << tail;
  record(role, false);
}

void Canvas::stroke_traced(LineKind role, const char* tail) {
  text_ << "stroke" << tail;
  record(role, true);
}

void Canvas::stroke_over(const char* tail) {
  text_ << "stroke" << tail;
  clear_path();
}

void Canvas::show(const std::string& text) {
  text_ << "(" << ps_string(text) << ") show\n";
  page_.labels.push_back({current_, text, kLabelFontPt});
}
