// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Whether the pieces of a flat pattern lie over one another: exact plane
// geometry on the pieces' cut outlines (straight edges, mm), for patterns
// that fold up from one sheet. A horn too short for its flare unrolls into
// plates that cross the first one, and a laser or a pair of snips would cut
// through a plate to free the next.
//
// Two pieces that meet only along a fold line (an edge both outlines have,
// end to end) do not overlap; any other contact does, however small: a
// crossing, a corner that touches an edge, an edge along an edge, one piece
// inside the other. The test works on the lines' centres, so a drawn line's
// width and the mitre its corners are joined with (a few tenths of a mm at
// the sharp corners of a solder flap) play no part; `tol` only decides
// when two points are the same, so the rounding of a file read back does
// not part a fold's ends.
#pragma once

#include <vector>

#include "drawing/point.h"

/// Points closer than this are one point, mm: a thousandth of the 0.35 mm
/// a template's lines are drawn with, and a hundred times the 0.0001 mm the
/// SVG and DXF round to.
constexpr double kSamePointMM = 0.01;

/// A closed outline: its corners in order, the edge from the last back to
/// the first implied (a last corner that repeats the first is dropped).
using Outline = std::vector<Point>;

/// The shortest distance between the segments a0-a1 and b0-b1, mm; 0 when
/// they cross or touch.
double segment_distance(const Point& a0, const Point& a1, const Point& b0,
                        const Point& b1);

/// Whether `outline` crosses or touches itself: two edges that are not
/// neighbours come within `tol` of each other, or two neighbours run back
/// over one another. Corners within `tol` of the one before are one corner.
bool outline_crosses_itself(const Outline& outline, double tol = kSamePointMM);

/// Whether the pieces `a` and `b` overlap: an edge of one comes within
/// `tol` of an edge of the other anywhere but along an edge both have (a
/// fold line, its ends within `tol`) and at that edge's two ends, or one
/// lies inside the other.
bool pieces_overlap(const Outline& a, const Outline& b,
                    double tol = kSamePointMM);

/// Whether any of `pieces` crosses itself or overlaps another.
bool any_overlap(const std::vector<Outline>& pieces, double tol = kSamePointMM);
