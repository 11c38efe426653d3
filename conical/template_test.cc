// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "antenna/cone_geometry.h"
#include "conical/cone_design.h"
#include "conical/template.h"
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
    // The drawing keeps the exact numbers the file writes to 4 digits.
    auto near4 = [](double exact, double written) {
      return std::fabs(exact - written) <= 5e-4 * std::fabs(written);
    };
    EXPECT_TRUE(near4(inner.centre.x(), ox)) << inner.centre.x();
    EXPECT_EQ(inner.centre.y(), oy);
    EXPECT_TRUE(near4(inner.radius, r1)) << inner.radius;
    EXPECT_TRUE(near4(outer.radius, r2)) << outer.radius;
    EXPECT_EQ(inner.start_deg, a1);
    EXPECT_TRUE(near4(inner.end_deg, b1)) << inner.end_deg;
    EXPECT_EQ(outer.start_deg, a2);
    EXPECT_TRUE(near4(outer.end_deg, b2)) << outer.end_deg;
    EXPECT_EQ(outer.end_deg, inner.end_deg);
    EXPECT_NEAR(inner.radius,
                0.5 * c.d / std::sin(horn.flare_angle), 1e-9);
    // The unrolled cone opens 360 sin(theta) degrees.
    EXPECT_NEAR(inner.end_deg - inner.start_deg,
                360 * std::sin(horn.flare_angle), 0.05);
    // The straight edges join the arcs' ends: the arcn's lead-in at the
    // end angle (inner to outer), the closepath at the start (outer to
    // inner), all cut lines.
    ASSERT_EQ(page.lines.size(), 2u);
    const double pi = std::acos(-1.0);
    const double cx = inner.centre.x(), cy = inner.centre.y();
    const double ri = inner.radius, ro = outer.radius;
    for (int k = 0; k < 2; ++k) {
      const double a = (k == 0 ? inner.end_deg : inner.start_deg) * pi / 180;
      const Polyline& edge = page.lines[k];
      EXPECT_EQ(edge.kind, LineKind::Cut);
      ASSERT_EQ(edge.points.size(), 2u);
      const double r0 = k == 0 ? ri : ro, r1e = k == 0 ? ro : ri;
      EXPECT_NEAR(edge.points[0].x(), cx + r0 * std::cos(a), 1e-9);
      EXPECT_NEAR(edge.points[0].y(), cy + r0 * std::sin(a), 1e-9);
      EXPECT_NEAR(edge.points[1].x(), cx + r1e * std::cos(a), 1e-9);
      EXPECT_NEAR(edge.points[1].y(), cy + r1e * std::sin(a), 1e-9);
    }
    ASSERT_EQ(page.labels.size(), 1u);
    EXPECT_EQ(page.labels[0].text,
              "Template for 20 dBi conical horn for 10000 MHz");
  }
}

TEST(ConeDrawing, ExtentOfTheWorkedExampleOnThePage) {
  // 20 to 100 mm over 150 mm: sin(theta) = 40 / sqrt(40^2 + 150^2), outer
  // radius 50 / sin(theta) = 194.0521 mm, apex at (219.0521, 140), sector
  // from 90 to 90 + 360 sin(theta) = 182.7586 degrees (worked by hand).
  const Conical_horn horn = cone(20, 100, 150);
  const Drawing d =
      cone_drawing(horn, flat_pattern(20, 100, horn.flare_angle), "");
  const double half = 0.5 * 25.4 / 72;
  const double R = 50 * std::hypot(40, 150) / 40;
  const double end = 90 + 360 * 40 / std::hypot(40, 150);
  const Box e = drawn_box(d.pages.at(0));
  EXPECT_NEAR(e.xmin, 25 - half, 1e-9);
  EXPECT_NEAR(e.xmax, 25 + R + half, 1e-9);
  EXPECT_NEAR(e.ymin, 140 + R * std::sin(end * std::acos(-1.0) / 180) - half,
              1e-9);
  EXPECT_NEAR(e.ymax, 140 + R + half, 1e-9);
  // With its title 20 mm above the sector's top, in Helvetica-Bold 14 pt.
  EXPECT_NEAR(page_extent(d.pages.at(0)).ymax,
              140 + 2 * R + 20 - R + 0.718 * 14 * 25.4 / 72, 1e-9);
}

TEST(ConeDrawing, AWideSectorReachesAllFourSides) {
  Conical_horn horn = cone(20, 100, 150);
  horn.flare_angle = 60 * std::acos(-1.0) / 180;  // 311.8 degrees, from 0
  const FlatPattern p = flat_pattern(20, 100, horn.flare_angle);
  const Drawing d = cone_drawing(horn, p, "");
  EXPECT_EQ(d.pages.at(0).arcs.at(0).start_deg, 0.0);
  const double R = 50 / std::sin(horn.flare_angle);
  const double half = 0.5 * 25.4 / 72;
  const Box e = drawn_box(d.pages.at(0));
  EXPECT_NEAR(e.xmin, 25 - half, 1e-9);
  EXPECT_NEAR(e.xmax, 25 + 2 * R + half, 1e-9);
  EXPECT_NEAR(e.ymin, 140 - R - half, 1e-9);
  EXPECT_NEAR(e.ymax, 140 + R + half, 1e-9);
}

TEST(ConeDrawing, TheW2imuFlareSaysWhatItIs) {
  Conical_horn horn = cone(20, 42, 17.7);
  horn.w2imu_flare = true;
  const Drawing d =
      cone_drawing(horn, flat_pattern(20, 42, horn.flare_angle), "");
  EXPECT_EQ(d.pages.at(0).labels.at(0).text,
            "Template for W2IMU feedhorn flare section for 10000 MHz");
  EXPECT_NE(d.postscript_header.find(
                "\n% Template for W2IMU feedhorn flare section for 10000 MHz\n"),
            std::string::npos);
}

TEST(ConeTemplate, ThePatternOfTheWorkedExample) {
  // 20 to 100 mm over 150 mm: inner radius 10 / sin(theta) = 38.8 mm, outer
  // 194 mm, the sector 360 sin(theta) = 92.8 degrees.
  const Conical_horn horn = cone(20, 100, 150);
  const ConeTemplate t = cone_template(horn);
  ASSERT_EQ(t.refusal, "");
  const double sine = 40 / std::hypot(40, 150);
  EXPECT_NEAR(t.pattern.inner_radius, 10 / sine, 1e-9);
  EXPECT_NEAR(t.pattern.outer_radius, 50 / sine, 1e-9);
  EXPECT_NEAR(t.pattern.rotation_angle_deg, 360 * sine, 1e-9);
  std::ostringstream lines;
  write_pattern_dimensions(lines, t.pattern);
  const std::string u(units);
  EXPECT_EQ(lines.str(),
            "\n\nDimensions for conical horn template:\n\n"
            "Inner radius = 38.8 " + u + " \n"
            "Outer radius = 194 " + u + " \n"
            "Rotation angle = 92.8 degrees \n");
}

TEST(ConeTemplate, ConesWithoutAPatternAreRefusedInWords) {
  Conical_horn tube = cone(20, 100, 150);
  tube.con_aperture_dia = 20;
  Conical_horn turned = cone(20, 100, 150);
  turned.flare_angle = 4;  // 229 degrees: sin(4) < 0
  Conical_horn negative = cone(20, 100, 150);
  negative.circ_wg_diam = -1;
  Conical_horn narrowing = cone(20, 100, 150);
  narrowing.circ_wg_diam = 120;
  // 20 to 100000 mm over 150000 mm: outer radius 50000 / sin(atan(49990 /
  // 150000)) = 158142 mm, beyond the 20000 mm drawn.
  const Conical_horn huge = cone(20, 100000, 150000);
  const struct {
    const Conical_horn& horn;
    const char* words;
  } cases[] = {
      {tube,
       "A straight tube (aperture as wide as the waveguide) has no cone to "
       "unroll: no template is written."},
      {turned,
       "A flare half-angle of 229 degrees makes no cone: no template is "
       "written."},
      {negative,
       "A waveguide diameter of -1 mm makes no cone: no template is "
       "written."},
      {narrowing,
       "A waveguide of 120 mm is wider than the aperture of 100 mm: the cone "
       "narrows instead of flaring; no template is written."},
      {huge,
       "No template: the flat pattern's outer radius of 158142 mm is more "
       "than PostScript interpreters can draw (at most 20000 mm); no file "
       "is written."},
  };
  for (const auto& c : cases) EXPECT_EQ(cone_template(c.horn).refusal, c.words);
}

}  // namespace
