// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// Checks how file names choose a form and a sheets name, how the PostScript writer joins pages,
// and how the bounds of drawn lines and arcs come out. The name tests run through tables of cases,
// while the writer test compares the whole output text, so a single changed byte fails it. The box
// test works from coordinates derived by hand, with small tolerances for rounding.
TEST(Forms, TheEndingPicksTheFormInAnyCase) {
  const struct {
    const char* name;
    Form form;
  } cases[] = {{"horn.pdf", Form::Pdf},      {"HORN.PDF", Form::Pdf},
               {"h.Svg", Form::Svg},         {"cut.DXF", Form::Dxf},
               {"horn.ps", Form::PostScript}, {"horn", Form::PostScript},
               {"pdf", Form::PostScript},     {"horn.pdf.ps", Form::PostScript},
               {".pdf", Form::Pdf},           {"a.pdfx", Form::PostScript}};
  for (const auto& c : cases) EXPECT_EQ(form_of_name(c.name), c.form) << c.name;
}

// A dot in a directory name is no ending, and neither is a dot that opens the last part of the
// path, so "out/.ps" gets its suffix at the very end.
TEST(Forms, SheetsGoBeforeTheEnding) {
  const struct {
    const char* typed;
    const char* sheets;
  } cases[] = {{"horn24.ps", "horn24-sheets.ps"},
               {"big.pdf", "big-sheets.pdf"},
               {"horn", "horn-sheets"},
               {"dir.v2/horn", "dir.v2/horn-sheets"},
               {"out/.ps", "out/.ps-sheets"},
               {"a.b.PS", "a.b-sheets.PS"}};
  for (const auto& c : cases) EXPECT_EQ(sheets_file_name(c.typed), c.sheets);
}

TEST(PostScriptWriter, EveryPageStaysUnderThePrinterCorrection) {
  Drawing d;
  d.postscript_header = "%!\n1.0 1.0 scale \n";
  d.pages.resize(2);
  d.pages[0].postscript = "% one\n";
  d.pages[1].postscript = "% two\n";
  d.postscript_trailer = "%\n";
  std::ostringstream os;
  write_postscript(os, d);
  EXPECT_EQ(os.str(),
            "%!\n1.0 1.0 scale \n% one\ngsave showpage grestore\n% two\n"
            "showpage\n%\n");
  d.pages.resize(1);
  std::ostringstream one;
  write_postscript(one, d);
  EXPECT_EQ(one.str(), "%!\n1.0 1.0 scale \n% one\nshowpage\n%\n");
}

TEST(DrawnBox, LinesAndArcsWithHalfTheLineWidth) {
  Page p;
  EXPECT_TRUE(drawn_box(p).empty());
  p.lines.push_back({LineKind::Cut, {Point(10, 20), Point(30, 5)}, false});
  Box b = drawn_box(p);
  // Half of a one-point line in mm, about 0.176: a stroke spreads equally to both sides of its
  // path.
  const double h = 0.5 * 25.4 / 72;
  EXPECT_NEAR(b.xmin, 10 - h, 1e-12);
  EXPECT_NEAR(b.xmax, 30 + h, 1e-12);
  EXPECT_NEAR(b.ymin, 5 - h, 1e-12);
  EXPECT_NEAR(b.ymax, 20 + h, 1e-12);
  // A quarter circle of radius 100 about (100, 100) from 90 to 180 degrees,
  // and an arc from 350 to 460 degrees (through 0 and 90) of radius 10.
  Page q;
  // Here the arc's ends, (100, 200) and (0, 100), set the box; bounds taken from the full circle
  // would reach x = 200 and y = 0.
  q.arcs.push_back({LineKind::Cut, Point(100, 100), 100, 90, 180});
  b = drawn_box(q);
  EXPECT_NEAR(b.xmin, 0 - h, 1e-9);
  EXPECT_NEAR(b.xmax, 100 + h, 1e-9);
  EXPECT_NEAR(b.ymin, 100 - h, 1e-9);
  EXPECT_NEAR(b.ymax, 200 + h, 1e-9);
  Page r;
  r.arcs.push_back({LineKind::Fold, Point(0, 0), 10, 350, 460});
  b = drawn_box(r);
  EXPECT_NEAR(b.xmax, 10 + h, 1e-9);  // through 360
  EXPECT_NEAR(b.ymax, 10 + h, 1e-9);  // through 450
  // The low sides come from the arc's ends: 10 sin(-10°) and 10 cos(100°) are both about -1.736.
  EXPECT_NEAR(b.ymin, 10 * std::sin(-10 * std::acos(-1.0) / 180) - h, 1e-9);
  EXPECT_NEAR(b.xmin, 10 * std::cos(100 * std::acos(-1.0) / 180) - h, 1e-9);
}

}  // namespace
