// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "postscript/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(Canvas, WritesEachOperationAndRecordsItsLine) {
  Canvas c;
  c.ps() << "%! header\n";
  c.end_header();
  c.origin(Point(25, 254));
  c.newpath();
  c.moveto(Point(0, 0));
  c.lineto(Point(-46.8, 167));
  c.lineto(Point(57, 167));
  c.stroke(LineKind::Cut);
  c.ps() << "[10 10] 0 setdash\n";
  c.newpath();
  c.moveto(Point(10.16, 0));
  c.lineto(Point(57, 167));
  c.stroke(LineKind::Fold);
  c.moveto(PsNumber(-10.0, "-10.0"), 160.0);
  c.show("E-plane (1)");
  c.end_page();
  const Drawing d = c.finish();
  EXPECT_TRUE(d.for_cutting);
  EXPECT_EQ(d.postscript_header, "%! header\n");
  ASSERT_EQ(d.pages.size(), 1u);
  const Page& p = d.pages[0];
  EXPECT_EQ(p.postscript,
            "25 mm 254 mm translate\nnewpath\n0 mm 0 mm moveto\n"
            "-46.8 mm 167 mm lineto\n57 mm 167 mm lineto\nstroke\n"
            "[10 10] 0 setdash\nnewpath\n10.16 mm 0 mm moveto\n"
            "57 mm 167 mm lineto\nstroke\n-10.0 mm 160 mm moveto\n"
            "(E-plane \\(1\\)) show\n");
  ASSERT_EQ(p.lines.size(), 2u);
  EXPECT_EQ(p.lines[0].kind, LineKind::Cut);
  ASSERT_EQ(p.lines[0].points.size(), 3u);
  EXPECT_EQ(p.lines[0].points[1].x(), 25 - 46.8);  // the exact number
  EXPECT_EQ(p.lines[0].points[1].y(), 254 + 167.0);
  EXPECT_EQ(p.lines[1].kind, LineKind::Fold);
  ASSERT_EQ(p.labels.size(), 1u);
  EXPECT_EQ(p.labels[0].text, "E-plane (1)");
  EXPECT_EQ(p.labels[0].at.x(), 15.0);
  EXPECT_EQ(p.labels[0].at.y(), 414.0);
}

TEST(Canvas, ALineOverAnotherAndAStretchLeftToAnotherLine) {
  // A square outline stroked across one side that is a fold line of its own,
  // and a dashed line over another side: the drawing holds each side once.
  Canvas c;
  c.newpath();
  c.moveto(Point(0, 0));
  c.lineto(Point(10, 0));
  c.lineto_elsewhere(Point(10, 10));  // the hinge, a fold line below
  c.lineto(Point(0, 10));
  c.lineto(Point(0, 0));
  c.stroke(LineKind::Cut);
  c.newpath();
  c.moveto(Point(10, 0));
  c.lineto(Point(10, 10));
  c.stroke(LineKind::Fold);
  c.newpath();
  c.moveto(Point(0, 0));
  c.lineto(Point(0, 10));
  c.stroke_over();  // dashed over the outline: the outline wins
  // The flap beyond the hinge, cut in two strokes that meet the outline.
  c.newpath();
  c.moveto(Point(10, 0));
  c.lineto(Point(15, 5));
  c.stroke(LineKind::Cut);
  c.newpath();
  c.moveto(Point(10, 10));
  c.lineto(Point(15, 5));
  c.stroke(LineKind::Cut);
  c.end_page();
  const Drawing d = c.finish();
  const Page& p = d.pages.at(0);
  // The file strokes all five paths, the hinge twice.
  int strokes = 0;
  for (std::size_t at = 0; (at = p.postscript.find("stroke\n", at)) !=
                           std::string::npos;
       ++at)
    ++strokes;
  EXPECT_EQ(strokes, 5);
  EXPECT_NE(p.postscript.find("10 mm 0 mm lineto\n10 mm 10 mm lineto\n"
                              "0 mm 10 mm lineto\n"),
            std::string::npos);
  // The cut strokes joined into one outline round the flap, back to its
  // start: (0,10) (0,0) (10,0) (15,5) (10,10) (0,10), and the fold.
  ASSERT_EQ(p.lines.size(), 2u);
  const Polyline& outline = p.lines[0];
  EXPECT_EQ(outline.kind, LineKind::Cut);
  ASSERT_EQ(outline.points.size(), 6u);
  EXPECT_EQ(outline.points.front().x(), outline.points.back().x());
  EXPECT_EQ(outline.points.front().y(), outline.points.back().y());
  int at_flap_tip = 0;
  for (const Point& q : outline.points) at_flap_tip += q.x() == 15 && q.y() == 5;
  EXPECT_EQ(at_flap_tip, 1);
  EXPECT_EQ(p.lines[1].kind, LineKind::Fold);
}

TEST(Canvas, ArcsAboutTheOriginAndTheirStraightJoins) {
  // The cone's sector: inner arc 90 to 180, outer arc back, closepath.
  Canvas c;
  c.origin(Point(100, 140));
  c.newpath();
  c.arc(20, 90, 180, " \n");
  c.arcn(50, 180, 90, " \n");
  c.closepath();
  c.stroke(LineKind::Cut);
  c.end_page();
  const Drawing d = c.finish();
  const Page& p = d.pages.at(0);
  EXPECT_NE(p.postscript.find("newpath\n0 0 20 mm 90 180 arc \n"
                              "0 0 50 mm 180 90 arcn \nclosepath\nstroke\n"),
            std::string::npos)
      << p.postscript;
  ASSERT_EQ(p.arcs.size(), 2u);
  EXPECT_EQ(p.arcs[1].start_deg, 90.0);  // counter-clockwise from 90
  EXPECT_EQ(p.arcs[1].end_deg, 180.0);
  EXPECT_EQ(p.arcs[1].radius, 50.0);
  ASSERT_EQ(p.lines.size(), 2u);
  // At 180 degrees from the inner arc's end to the outer's start, and at
  // 90 the closing edge from the outer arc back to the inner.
  EXPECT_NEAR(p.lines[0].points[0].x(), 80, 1e-12);
  EXPECT_NEAR(p.lines[0].points[1].x(), 50, 1e-12);
  EXPECT_NEAR(p.lines[1].points[0].y(), 190, 1e-12);
  EXPECT_NEAR(p.lines[1].points[1].y(), 160, 1e-12);
}

TEST(Canvas, PointsAreTurnedIntoMillimetresAndATracedCurveStaysApart) {
  Canvas c;
  c.origin(Point(50, 260));
  c.newpath();
  c.moveto(Point(0, 0));
  c.unit(Canvas::Unit::kPoint);
  c.lineto(Point(0, 0));
  c.lineto(Point(0.5, -72));
  c.stroke_traced(LineKind::Cut, " \n");
  c.end_page();
  const Drawing d = c.finish();
  const Page& p = d.pages.at(0);
  EXPECT_NE(p.postscript.find("0 mm 0 mm moveto\n0 0 lineto\n0.5 -72 lineto\n"
                              "stroke \n"),
            std::string::npos)
      << p.postscript;
  ASSERT_EQ(p.lines.size(), 1u);
  EXPECT_TRUE(p.lines[0].traced);
  ASSERT_EQ(p.lines[0].points.size(), 3u);  // as drawn, the repeat kept
  EXPECT_NEAR(p.lines[0].points[2].y(), 260 - 25.4, 1e-12);  // 72 points
}

}  // namespace
