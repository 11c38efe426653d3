// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/plot_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

/// A frame 100 mm wide from x 0 and 40 mm high from y 0, over 0 to 10
/// degrees and -40 to 0 dB: 10 mm a degree and 1 mm a dB.
const PlotScale kScale{0, 100, 0, 40, 10, -40, 0};

std::string runs_of(const std::vector<std::pair<double, double>>& samples) {
  Page page;
  plot_curve(page, LineKind::Fold, kScale, samples);
  std::string text;
  for (const Polyline& p : page.lines) {
    EXPECT_EQ(p.kind, LineKind::Fold);
    text += "[";
    for (const Point& q : p.points)
      text += " " + std::to_string(q.x()).substr(0, 6) + "," +
              std::to_string(q.y()).substr(0, 5);
    text += " ]";
  }
  return text;
}

TEST(PlotCurve, ClippedToTheScaleAtTheCrossingsOfItsEdges) {
  const struct {
    const char* what;
    std::vector<std::pair<double, double>> samples;
    const char* runs;  ///< worked by hand: x = 10 deg, y = dB + 40
  } cases[] = {
      {"within", {{0, 0}, {1, -10}, {2, -40}}, "[ 0.0000,40.00 10.000,30.00 20.000,0.000 ]"},
      // -30 to -50 dB crosses -40 halfway, at 1.5 degrees; back up from
      // -60 to -20 dB halfway too, at 3.5 degrees.
      {"down through the floor and back",
       {{1, -30}, {2, -50}, {3, -60}, {4, -20}},
       "[ 10.000,10.00 15.000,0.000 ][ 35.000,0.000 40.000,20.00 ]"},
      // Above the top from 0.5 to 1.5 degrees: left at the top, no level
      // drawn there.
      {"over the top",
       {{0, -10}, {1, 10}, {2, -10}},
       "[ 0.0000,30.00 5.0000,40.00 ][ 15.000,40.00 20.000,30.00 ]"},
      // One step from +10 to -70 dB passes the whole scale: in at the top
      // an eighth of the way, out at the floor five eighths of the way.
      {"through the whole scale in one step", {{0, 10}, {1, -70}},
       "[ 1.2500,40.00 6.2500,0.000 ]"},
      {"from the floor up through the top", {{0, -80}, {1, 20}},
       "[ 4.0000,0.000 8.0000,40.00 ]"},
      // Samples on an edge are within: the run ends there.
      {"on the floor", {{0, -20}, {1, -40}, {2, -60}},
       "[ 0.0000,20.00 10.000,0.000 ]"},
      {"below the scale throughout", {{0, -50}, {1, -60}}, ""},
      {"a single sample", {{0, -10}}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(runs_of(c.samples), c.runs) << c.what;
}

}  // namespace
