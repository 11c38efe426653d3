// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/pdf_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/forms.h"
#include "drawing/pdf_file.h"

namespace {

constexpr double kPt = 72.0 / 25.4;  // points per mm

// 25.4 mm is 72 points, so the numbers come out short: 50.8 mm gives 144, 2.54 gives 7.2 and 254
// gives 720. The closed fold line ends in "s", which closes and strokes, the open cut line in "S".
// The label's 14 is written as it stands, already in points.
TEST(PdfContent, CutSolidFoldDashedInPoints) {
  Page p;
  p.lines.push_back({LineKind::Cut, {Point(25.4, 0), Point(0, 50.8)}, false});
  p.lines.push_back({LineKind::Fold, {Point(0, 0), Point(2.54, 2.54)}, true});
  p.labels.push_back({Point(25.4, 254), "Horn (a\\b)", 14});
  EXPECT_EQ(pdf_content(p),
            "1 w\n"
            "[] 0 d\n72 0 m\n0 144 l\nS\n"
            "[10 10] 0 d\n0 0 m\n7.2 7.2 l\ns\n"
            "[] 0 d\n"
            "BT /F1 14 Tf 72 720 Td (Horn \\(a\\\\b\\)) Tj ET\n");
  // Placed on a sheet at half size, 10 mm in from the corner.
  const std::string half = pdf_content(p, 0.5, 10, 10);
  // For x, 25.4 * 0.5 + 10 is 22.7 mm or 64.346 points; for y, 0 * 0.5 + 10 is 10 mm or 28.346
  // points.
  EXPECT_NE(half.find("64.346 28.346 m\n"), std::string::npos) << half;
  EXPECT_NE(half.find("BT /F1 7 Tf"), std::string::npos);
  EXPECT_EQ(pdf_string("\xb0 \n"), "\\260 \\012");
}

TEST(PdfContent, ArcsStayOnTheirCircle) {
  // Bezier pieces of the arc: every piece's ends and its middle point
  // (p0 + 3 c1 + 3 c2 + p3) / 8 lie on the circle.
  const struct {
    double r, start, end;
    // Expected number of curves: 90 degrees in 4 and 269 in 12 come to about 22.5 degrees each,
    // and half a degree still takes one.
    int pieces;
  } cases[] = {{100, 0, 90, 4}, {5000, 90, 359, 12}, {18, 90, 180, 4},
               {80, 90, 90.5, 1}};
  for (const auto& c : cases) {
    Page p;
    p.arcs.push_back({LineKind::Cut, Point(50, 60), c.r, c.start, c.end});
    std::istringstream in(pdf_content(p));
    std::string line;
    double x0 = 0, y0 = 0;
    int pieces = 0;
    double worst = 0;
    while (std::getline(in, line)) {
      double v[6];
      // sscanf returns 2 for a line that begins with two numbers, whatever letter follows, so the
      // last character is checked as well.
      if (line.back() == 'm' &&
          std::sscanf(line.c_str(), "%lf %lf m", &x0, &y0) == 2) {
        worst = std::max(worst, std::fabs(std::hypot(x0 / kPt - 50, y0 / kPt - 60) - c.r));
        const double a = std::atan2(y0 / kPt - 60, x0 / kPt - 50) * 180 / std::acos(-1.0);
        // atan2 gives -180 to 180; adding 360 before the fmod brings the angle into 0 to 360 for
        // the comparison.
        EXPECT_NEAR(std::fmod(a + 360, 360), std::fmod(c.start, 360), 1e-3);
      } else if (std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf %lf c", &v[0],
                             &v[1], &v[2], &v[3], &v[4], &v[5]) == 6) {
        const double mx = (x0 + 3 * v[0] + 3 * v[2] + v[4]) / 8 / kPt;
        const double my = (y0 + 3 * v[1] + 3 * v[3] + v[5]) / 8 / kPt;
        worst = std::max(worst, std::fabs(std::hypot(mx - 50, my - 60) - c.r));
        worst = std::max(worst, std::fabs(std::hypot(v[4] / kPt - 50, v[5] / kPt - 60) - c.r));
        // The end of this piece is the start of the next, which the curve operator does not
        // repeat.
        x0 = v[4];
        y0 = v[5];
        ++pieces;
      }
    }
    EXPECT_EQ(pieces, c.pieces) << c.r;
    // The 0.001 pt rounding (0.00035 mm) dominates the curve's own error.
    EXPECT_LT(worst, 0.002) << c.r;
  }
}

TEST(PdfWriter, OnePdfPagePerDrawingPageOnThePaper) {
  Drawing d;
  // The first page stays empty and must still become a page. The sheet of 215.9 by 279.4 mm is 612
  // by 792 points.
  d.pages.resize(2);
  d.pages[1].lines.push_back({LineKind::Cut, {Point(0, 0), Point(1, 1)}, false});
  std::ostringstream os;
  write_pdf(os, d, {"letter", 215.9, 279.4});
  const std::string pdf = os.str();
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
  int boxes = 0;
  for (std::size_t at = pdf.find("/MediaBox [0 0 612 792]");
       at != std::string::npos; at = pdf.find("/MediaBox [0 0 612 792]", at + 1))
    ++boxes;
  EXPECT_EQ(boxes, 2);
}

}  // namespace
