// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/tiling.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

const auto kAll = [](const Window&) { return true; };

// A4 is 210 by 297 mm: windows of 190 by 277 mm, stepping 180 and 267 mm.
constexpr double kA4W = 210.0, kA4H = 297.0;

TEST(SheetGrid, RowsAndColumnsCoverTheExtentWithTheFewestWindows) {
  struct Case {
    double width, height;
    int columns, rows;
  };
  // Worked by hand: n windows cover 190 + 180 (n - 1) mm across and
  // 277 + 267 (n - 1) mm up.
  const Case cases[] = {
      {100, 100, 1, 1},  {190, 277, 1, 1}, {190.5, 277, 2, 1},
      {370, 544, 2, 2},  {370.5, 544.5, 3, 3}, {400, 500, 3, 2},
      {0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    const SheetGrid g = sheet_grid({-20, -20 + c.width, 5, 5 + c.height},
                                   kA4W, kA4H, kAll);
    EXPECT_EQ(g.columns, c.columns) << c.width;
    EXPECT_EQ(g.rows, c.rows) << c.height;
    EXPECT_EQ(g.sheets.size(), static_cast<std::size_t>(c.rows * c.columns));
  }
}

TEST(SheetGrid, WindowsStartAtTheTopLeftAndOverlapByTenMillimetres) {
  const SheetGrid g = sheet_grid({0, 400, 0, 500}, kA4W, kA4H, kAll);
  ASSERT_EQ(g.rows, 2);
  ASSERT_EQ(g.columns, 3);
  EXPECT_DOUBLE_EQ(g.window_width, 190);
  EXPECT_DOUBLE_EQ(g.window_height, 277);
  ASSERT_EQ(g.sheets.size(), 6u);
  // Row 1 hangs from the top edge (y 500); column 1 starts at the left.
  const Sheet& s12 = g.sheets[1];
  EXPECT_EQ(s12.row, 1);
  EXPECT_EQ(s12.column, 2);
  EXPECT_DOUBLE_EQ(s12.window.xmin, 180);
  EXPECT_DOUBLE_EQ(s12.window.xmax, 370);
  EXPECT_DOUBLE_EQ(s12.window.ymin, 223);
  EXPECT_DOUBLE_EQ(s12.window.ymax, 500);
  const Sheet& s23 = g.sheets[5];
  EXPECT_EQ(s23.row, 2);
  EXPECT_EQ(s23.column, 3);
  EXPECT_DOUBLE_EQ(s23.window.xmin, 360);
  EXPECT_DOUBLE_EQ(s23.window.xmax, 550);
  EXPECT_DOUBLE_EQ(s23.window.ymin, -44);
  EXPECT_DOUBLE_EQ(s23.window.ymax, 233);
  // Neighbouring windows share exactly the overlap.
  EXPECT_DOUBLE_EQ(g.sheets[0].window.xmax - g.sheets[1].window.xmin, 10);
  EXPECT_DOUBLE_EQ(g.sheets[3].window.ymax - g.sheets[0].window.ymin, 10);
  EXPECT_TRUE(s12.left && s12.right && s12.below && !s12.above);
  EXPECT_TRUE(s23.left && !s23.right && !s23.below && s23.above);
}

TEST(SheetGrid, EmptyWindowsAreLeftOutAndAreNoNeighbours) {
  // Nothing in the window of row 1, column 2 (x 180 to 370, y 223 to 500).
  auto ink = [](const Window& w) { return !(w.xmin == 180 && w.ymax == 500); };
  const SheetGrid g = sheet_grid({0, 400, 0, 500}, kA4W, kA4H, ink);
  ASSERT_EQ(g.sheets.size(), 5u);
  EXPECT_EQ(g.rows, 2);
  EXPECT_EQ(g.columns, 3);
  for (const Sheet& s : g.sheets) EXPECT_FALSE(s.row == 1 && s.column == 2);
  const Sheet& s11 = g.sheets[0];
  const Sheet& s13 = g.sheets[1];
  const Sheet& s22 = g.sheets[3];
  EXPECT_EQ(s13.column, 3);
  EXPECT_FALSE(s11.right);
  EXPECT_FALSE(s13.left);
  EXPECT_FALSE(s22.above);
  EXPECT_TRUE(s11.below);
}

TEST(SheetGrid, NoSheetsForTooSmallPaperOrTooLargeOrBrokenDrawings) {
  EXPECT_TRUE(sheet_grid({0, 10, 0, 10}, 30, 297, kAll).sheets.empty());
  EXPECT_TRUE(sheet_grid({0, 10, 0, 10}, 210, 25, kAll).sheets.empty());
  EXPECT_TRUE(sheet_grid({0, 10, 0, 10}, -210, 297, kAll).sheets.empty());
  // 20 columns (190 + 19 * 180 = 3610 mm) by 20 rows (277 + 19 * 267 =
  // 5350 mm) is the most; one more row or column is too many.
  EXPECT_EQ(sheet_grid({0, 3610, 0, 5350}, kA4W, kA4H, kAll).sheets.size(),
            400u);
  EXPECT_TRUE(sheet_grid({0, 3611, 0, 5350}, kA4W, kA4H, kAll).sheets.empty());
  EXPECT_TRUE(sheet_grid({0, 1e300, 0, 10}, kA4W, kA4H, kAll).sheets.empty());
  EXPECT_TRUE(
      sheet_grid({0, HUGE_VAL, 0, 10}, kA4W, kA4H, kAll).sheets.empty());
  EXPECT_TRUE(sheet_grid({0, NAN, 0, 10}, kA4W, kA4H, kAll).sheets.empty());
}

bool has(const std::vector<Mark>& marks, const Mark& m) {
  return std::any_of(marks.begin(), marks.end(), [&](const Mark& k) {
    return std::abs(k.x0 - m.x0) < 1e-9 && std::abs(k.y0 - m.y0) < 1e-9 &&
           std::abs(k.x1 - m.x1) < 1e-9 && std::abs(k.y1 - m.y1) < 1e-9;
  });
}

TEST(SheetMarks, OverlapLinesAndCrossesOnSharedEdgesOnly) {
  const SheetGrid g = sheet_grid({0, 400, 0, 500}, kA4W, kA4H, kAll);
  const Sheet& s11 = g.sheets[0];  // neighbours right and below
  const std::vector<Mark> m = sheet_marks(g, s11);
  // The window is x 10 to 200 and y 10 to 287 on the sheet.
  EXPECT_TRUE(has(m, {190, 10, 190, 287}));  // right neighbour begins
  EXPECT_TRUE(has(m, {10, 20, 200, 20}));    // lower neighbour begins
  EXPECT_FALSE(has(m, {20, 10, 20, 287}));   // no left neighbour
  EXPECT_FALSE(has(m, {10, 277, 200, 277}));  // none above
  // Crosses 5 mm inside the edge at 1/4 and 3/4: 10 + 277/4 = 79.25 and
  // 10 + 3 * 277 / 4 = 217.75 up the right edge; 10 + 190/4 = 57.5 and
  // 152.5 along the bottom.
  EXPECT_TRUE(has(m, {191, 79.25, 199, 79.25}));
  EXPECT_TRUE(has(m, {195, 75.25, 195, 83.25}));
  EXPECT_TRUE(has(m, {191, 217.75, 199, 217.75}));
  EXPECT_TRUE(has(m, {57.5, 11, 57.5, 19}));
  EXPECT_TRUE(has(m, {152.5, 11, 152.5, 19}));
  EXPECT_FALSE(has(m, {11, 79.25, 19, 79.25}));
  // Rulers: 100 mm from 25 mm, 23 mm in from the edge, 11 ticks each.
  EXPECT_TRUE(has(m, {25, 23, 125, 23}));
  EXPECT_TRUE(has(m, {23, 25, 23, 125}));
  EXPECT_TRUE(has(m, {25, 23, 25, 27}));
  EXPECT_TRUE(has(m, {35, 23, 35, 25}));
  EXPECT_TRUE(has(m, {75, 23, 75, 27}));
  EXPECT_TRUE(has(m, {125, 23, 125, 27}));
  EXPECT_TRUE(has(m, {23, 115, 25, 115}));
  // 2 overlap lines, 4 crosses of 2 arms, 2 rulers, 2 x 11 ticks.
  EXPECT_EQ(m.size(), 2u + 8u + 2u + 22u);
}

TEST(SheetMarks, CrossesOfNeighboursFallOnTheSamePointOfTheDrawing) {
  const SheetGrid g = sheet_grid({0, 400, 0, 500}, kA4W, kA4H, kAll);
  const Sheet& a = g.sheets[0];
  const Sheet& b = g.sheets[1];
  const Placement pa = sheet_placement(a), pb = sheet_placement(b);
  // The right cross of a at sheet (195, 79.25), the left cross of b at
  // sheet (15, 79.25): both at drawing (185, 292.25).
  EXPECT_DOUBLE_EQ(195 - pa.dx, 185);
  EXPECT_DOUBLE_EQ(15 - pb.dx, 185);
  EXPECT_DOUBLE_EQ(79.25 - pa.dy, 79.25 - pb.dy);
  EXPECT_TRUE(has(sheet_marks(g, b), {11, 79.25, 19, 79.25}));
}

TEST(SheetText, LabelAndCommentLine) {
  const SheetGrid g = sheet_grid({0, 400, 0, 500}, kA4W, kA4H, kAll);
  EXPECT_EQ(sheet_label(g, g.sheets[1]), "row 1 of 2, column 2 of 3");
  EXPECT_EQ(sheet_comment(g, g.sheets[1], 1),
            "% sheet 1,2 of 2,3: page 1, x 180 to 370 mm, y 223 to 500 mm");
  EXPECT_EQ(sheet_comment(g, g.sheets[5], 2),
            "% sheet 2,3 of 2,3: page 2, x 360 to 550 mm, y -44 to 233 mm");
}

TEST(Placement, SheetsAtTrueSizeTenMillimetresIn) {
  const SheetGrid g = sheet_grid({0, 400, 0, 500}, kA4W, kA4H, kAll);
  const Placement p = sheet_placement(g.sheets[5]);  // x 360.., y -44..
  EXPECT_DOUBLE_EQ(p.scale, 1);
  EXPECT_DOUBLE_EQ(p.dx, -350);
  EXPECT_DOUBLE_EQ(p.dy, 54);
}

TEST(Placement, MapReducesToFitBelowTheTitle) {
  // Room 190 by 267 mm under a 10 mm title: 400 by 500 mm scales by
  // min(190/400, 267/500) = 0.475 to 190 by 237.5 mm, its top 20 mm below
  // the sheet's top.
  const Placement p = map_placement({0, 400, 0, 500}, kA4W, kA4H, 10);
  EXPECT_DOUBLE_EQ(p.scale, 0.475);
  EXPECT_DOUBLE_EQ(p.dx, 10);
  EXPECT_DOUBLE_EQ(p.dy, 39.5);
  // A small drawing is not enlarged; it is centred across.
  const Placement q = map_placement({-50, 50, 0, 100}, kA4W, kA4H, 10);
  EXPECT_DOUBLE_EQ(q.scale, 1);
  EXPECT_DOUBLE_EQ(q.dx, 105);
  EXPECT_DOUBLE_EQ(q.dy, 177);
}

TEST(Geometry, SegmentMeetsWindow) {
  const Window w{0, 10, 0, 10};
  EXPECT_TRUE(segment_meets(w, 1, 1, 2, 2));      // inside
  EXPECT_TRUE(segment_meets(w, -5, 5, 15, 5));    // straight through
  EXPECT_TRUE(segment_meets(w, -5, 5, 0, 5));     // touches the border
  EXPECT_FALSE(segment_meets(w, -5, 5, -1, 5));   // short of it
  EXPECT_FALSE(segment_meets(w, -5, 6, 6, 17));   // passes the corner
  EXPECT_TRUE(segment_meets(w, -5, 4, 6, 15));    // cuts the corner
  EXPECT_TRUE(segment_meets(w, 5, 5, 5, 5));      // a point inside
}

TEST(Geometry, ArcMeetsWindow) {
  const Window w{0, 10, 0, 10};
  // Circle of radius 20 about (5,5) goes round the window: no meeting.
  EXPECT_FALSE(arc_meets(w, 5, 5, 20, 0, 360));
  // Radius 3 about the centre: wholly inside.
  EXPECT_TRUE(arc_meets(w, 5, 5, 3, 0, 90));
  // Radius 10 about (0,0): the quarter from 0 to 90 degrees runs through
  // the window; the quarter from 180 to 270 does not.
  EXPECT_TRUE(arc_meets(w, 0, 0, 10, 0, 90));
  EXPECT_FALSE(arc_meets(w, 0, 0, 10, 180, 270));
  // Radius 12 about (5,-5): inside the window where |12 cos t| <= 5, that
  // is from 65.4 to 114.6 degrees, where it crosses x = 10 and x = 0 at
  // y = -5 + sqrt(119) = 5.9.
  EXPECT_TRUE(arc_meets(w, 5, -5, 12, 80, 100));   // ends outside both sides
  EXPECT_TRUE(arc_meets(w, 5, -5, 12, 100, 130));  // leaves through x = 0
  EXPECT_FALSE(arc_meets(w, 5, -5, 12, 120, 170));
  EXPECT_FALSE(arc_meets(w, 5, -5, 12, 160, 380));
  // Arc given past 360 degrees.
  EXPECT_TRUE(arc_meets(w, 0, 0, 10, 350, 420));
}

}  // namespace
