// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/overlap.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/measure.h"

namespace {

/// The square of side `s` with its lower left corner at (x, y), counter-
/// clockwise.
Outline square(double x, double y, double s = 10.0) {
  return {Point(x, y), Point(x + s, y), Point(x + s, y + s), Point(x, y + s)};
}

TEST(Overlap, SegmentDistanceIsWorkedByHand) {
  const struct {
    Point a0, a1, b0, b1;
    double distance;
    const char* what;
  } cases[] = {
      {{0, 0}, {2, 0}, {1, 1}, {1, 3}, 1.0, "an end above the middle"},
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, 0.0, "an X"},
      {{0, 0}, {4, 0}, {1, 0.5}, {3, 0.5}, 0.5, "parallel, 0.5 apart"},
      {{0, 0}, {1, 0}, {4, 4}, {4, 9}, 5.0, "end to end: a 3-4-5 triangle"},
      {{0, 0}, {2, 0}, {2, 0}, {2, 5}, 0.0, "end on end"},
      {{0, 0}, {4, 0}, {2, 0}, {2, 5}, 0.0, "an end on the other's middle"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(segment_distance(c.a0, c.a1, c.b0, c.b1), c.distance, 1e-12)
        << c.what;
    EXPECT_NEAR(segment_distance(c.b1, c.b0, c.a0, c.a1), c.distance, 1e-12)
        << c.what << ", the other way round";
  }
}

TEST(Overlap, PiecesThatCrossTouchOrMeetAtAFold) {
  const struct {
    Outline a, b;
    bool overlap;
    const char* what;
  } cases[] = {
      {square(0, 0), square(30, 0), false, "disjoint, 20 mm apart"},
      {square(0, 0), square(10.02, 0), false, "0.02 mm apart"},
      {square(0, 0), square(5, 5), true, "crossing: a quarter of each shared"},
      {square(0, 0), square(10, 0), false, "meeting along a fold"},
      {square(0, 0),
       {Point(10, 10), Point(20, 10), Point(20, 0), Point(10, 0)},
       false,
       "meeting along a fold, the other way round"},
      {square(0, 0),
       {Point(10, 0), Point(10, 10), Point(5, 10), Point(5, 0)},
       true,
       "folded back over its neighbour"},
      {square(0, 0), square(10, 10), true, "corner on corner, no fold"},
      {square(0, 0), square(10, 3), true, "along part of an edge, no fold"},
      {square(0, 0), square(10.005, 3), true, "closer than the tolerance"},
      {square(0, 0), square(2, 2, 3), true, "one inside the other"},
      {square(2, 2, 3), square(0, 0), true, "the other inside the one"},
      // Two plates on a fold from (10, 0) to (10, 10) whose far corner
      // comes back across the first: (10, 0), (10, 10), (4, 12) and
      // (4, -2)... the edge from (4, 12) to (4, -2) runs through the first
      // square at x = 4.
      {square(0, 0),
       {Point(10, 0), Point(10, 10), Point(4, 12), Point(4, -2)},
       true,
       "a fold whose neighbour swings back across"},
      // A triangle hinged on the fold, lying wholly on its own side.
      {square(0, 0),
       {Point(10, 0), Point(16, 5), Point(10, 10)},
       false,
       "a triangle on the far side of the fold"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pieces_overlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(pieces_overlap(c.b, c.a), c.overlap) << c.what << ", b first";
    EXPECT_EQ(any_overlap({c.a, c.b}), c.overlap) << c.what;
  }
}

TEST(Overlap, OutlinesThatCrossThemselves) {
  const struct {
    Outline o;
    bool crosses;
    const char* what;
  } cases[] = {
      {square(0, 0), false, "a square"},
      {{Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10), Point(0, 0)},
       false,
       "a square that repeats its first corner"},
      {{Point(0, 0), Point(10, 10), Point(10, 0), Point(0, 10)},
       true,
       "a bow tie"},
      {{Point(0, 0), Point(10, 0), Point(5, 0), Point(5, 8)},
       true,
       "an edge running back over the one before"},
      {{Point(0, 0), Point(10, 0), Point(10, 10), Point(5, 5), Point(0, 10),
        Point(5, 5)},
       true,
       "two loops touching at a corner"},
      {{Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10), Point(0, 5),
        Point(10.005, 5)},
       true,
       "an edge ending closer than the tolerance to another"},
      // A 7 mm solder flap on a hinge 4 mm long, both ends at 45 degrees
      // towards each other: they meet 2 mm out, 2 mm from each end of the
      // hinge, and the outer edge 4.95 mm out joins ends that have crossed.
      {{Point(0, 0), Point(0, 4),
        Point(7 * std::cos(-kPi / 4), 4 + 7 * std::sin(-kPi / 4)),
        Point(7 * std::cos(kPi / 4), 7 * std::sin(kPi / 4))},
       true,
       "a solder flap on a hinge too short for it"},
      {{Point(0, 0), Point(0, 20),
        Point(7 * std::cos(-kPi / 4), 20 + 7 * std::sin(-kPi / 4)),
        Point(7 * std::cos(kPi / 4), 7 * std::sin(kPi / 4))},
       false,
       "a solder flap on a 20 mm hinge"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(outline_crosses_itself(c.o), c.crosses) << c.what;
    EXPECT_EQ(any_overlap({c.o}), c.crosses) << c.what;
  }
}

TEST(Overlap, APatternOfPlatesInARowOnlyFoldsWhereTheyMeet) {
  // Four 10 mm squares side by side along their folds, and a fifth that
  // wraps round under the first: only the pair that overlaps counts.
  const std::vector<Outline> row = {square(0, 0), square(10, 0),
                                    square(20, 0), square(30, 0)};
  EXPECT_FALSE(any_overlap(row));
  std::vector<Outline> wrapped = row;
  wrapped.push_back(square(-5, 0));
  EXPECT_TRUE(any_overlap(wrapped));
}

}  // namespace
