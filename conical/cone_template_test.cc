// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "conical/cone_geometry.h"
#include "conical/conical_horn.h"
#include "conical/flat_pattern.h"
#include "console/units.h"

namespace {

Conical_horn cone(double d, double D, double length) {
  reset_units();
  Conical_horn c;
  c.freq = 10000;
  c.circ_wg_diam = d;
  c.con_aperture_dia = D;
  c.axial_length = length;
  c.flare_angle = flare_from_length(D, d, length);
  c.gain_estimable = true;
  c.con_gain = 20;
  return c;
}

TEST(ConeDrawing, TheSectorIsWhereTheFileDrawsIt) {
  // 20 to 100 mm over 150 mm: a sector under 269 degrees, drawn from 90
  // degrees; 20 to 500 mm at 60 degrees: 311.8 degrees, drawn from 0.
  const struct {
    double d, D, length;
  } cases[] = {{20, 100, 150}, {20, 500, 138.56}};
  for (const auto& c : cases) {
    const Conical_horn horn = cone(c.d, c.D, c.length);
    const FlatPattern p = flat_pattern(c.d, c.D, horn.flare_angle);
    const Drawing d = cone_drawing(horn, p, "");
    ASSERT_EQ(d.pages.size(), 1u);
    const Page& page = d.pages[0];
    // The file: "X mm Y mm translate", "0 0 R mm A B arc", "0 0 R mm B A arcn".
    double ox = 0, oy = 0, r1 = 0, a1 = 0, b1 = 0, r2 = 0, a2 = 0, b2 = 0;
    std::istringstream in(page.postscript);
    for (std::string line; std::getline(in, line);) {
      if (line.find(" translate") != std::string::npos)
        std::sscanf(line.c_str(), "%lf mm %lf mm translate", &ox, &oy);
      if (line.find(" arc ") != std::string::npos)
        std::sscanf(line.c_str(), "0 0 %lf mm %lf %lf arc", &r1, &a1, &b1);
      if (line.find(" arcn ") != std::string::npos)
        std::sscanf(line.c_str(), "0 0 %lf mm %lf %lf arcn", &r2, &b2, &a2);
    }
    ASSERT_GT(r1, 0) << c.D;
    ASSERT_EQ(page.arcs.size(), 2u);
    const Arc& inner = page.arcs[0];
    const Arc& outer = page.arcs[1];
    EXPECT_EQ(inner.centre.x(), ox);
    EXPECT_EQ(inner.centre.y(), oy);
    EXPECT_EQ(inner.radius, r1);
    EXPECT_EQ(outer.radius, r2);
    EXPECT_EQ(inner.start_deg, a1);
    EXPECT_EQ(inner.end_deg, b1);
    EXPECT_EQ(outer.start_deg, a2);
    EXPECT_EQ(outer.end_deg, b2);
    // The unrolled cone opens 360 sin(theta) degrees.
    EXPECT_NEAR(inner.end_deg - inner.start_deg,
                360 * std::sin(horn.flare_angle), 0.05);
    // The straight edges join the arcs' ends.
    ASSERT_EQ(page.lines.size(), 2u);
    const double pi = std::acos(-1.0);
    for (int k = 0; k < 2; ++k) {
      const double a = (k == 0 ? a1 : b1) * pi / 180;
      const Polyline& edge = page.lines[k];
      ASSERT_EQ(edge.points.size(), 2u);
      EXPECT_NEAR(edge.points[0].x(), ox + r1 * std::cos(a), 1e-5);  // degrees per radian to 7 digits
      EXPECT_NEAR(edge.points[0].y(), oy + r1 * std::sin(a), 1e-5);  // degrees per radian to 7 digits
      EXPECT_NEAR(edge.points[1].x(), ox + r2 * std::cos(a), 1e-5);  // degrees per radian to 7 digits
      EXPECT_NEAR(edge.points[1].y(), oy + r2 * std::sin(a), 1e-5);  // degrees per radian to 7 digits
    }
    ASSERT_EQ(page.labels.size(), 1u);
    EXPECT_EQ(page.labels[0].text,
              "Template for 20 dBi conical horn for 10000 MHz");
  }
}

}  // namespace
