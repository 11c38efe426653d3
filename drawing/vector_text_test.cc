// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/vector_text.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(VectorNumber, TenThousandthsOfAMillimetreTrimmed) {
  const struct {
    double mm;
    const char* text;
  } cases[] = {
      {0, "0"},          {-0.0, "0"},           {1, "1"},
      {-1, "-1"},        {279.4, "279.4"},      {0.35277777, "0.3528"},
      {-12.5, "-12.5"},  {0.00004, "0"},        {-0.00004, "0"},
      {0.00005, "0.0001"}, {1234567.89012, "1234567.8901"},
      {10, "10"},        {100.05, "100.05"},    {-0.0208, "-0.0208"},
      {HUGE_VAL, "0"},   {NAN, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(vector_number(c.mm), c.text) << c.mm;
  EXPECT_EQ(vector_number(1e300).size(), 301u);
}

TEST(XmlText, EscapesMarkupAndReplacesWhatXmlForbids) {
  EXPECT_EQ(xml_text("a<b & \"c\" 'd'>"),
            "a&lt;b &amp; &quot;c&quot; &apos;d&apos;&gt;");
  EXPECT_EQ(xml_text("tab\there\r\n"), "tab?here??");
  // UTF-8 stays; a lone Latin-1 byte, an overlong form and a surrogate do
  // not.
  EXPECT_EQ(xml_text("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(xml_text("caf\xE9"), "caf?");
  EXPECT_EQ(xml_text("\xC0\xAF"), "??");
  EXPECT_EQ(xml_text("\xED\xA0\x80"), "???");
  EXPECT_EQ(xml_text("\xF0\x9F\x93\xA1"), "\xF0\x9F\x93\xA1");
}

TEST(DrawingBox, EachPageTwentyMillimetresRightOfThePageBefore) {
  Drawing d;
  Page a, b;
  Polyline l;
  l.points = {Point(10, 20), Point(110, 20)};
  a.lines.push_back(l);
  b.lines.push_back(l);
  Label t;
  t.at = Point(0, 200);
  t.text = "abcde";  // 556+611+556+611+556 = 2890/1000 em
  b.labels.push_back(t);
  d.pages = {a, b};
  const double half = 25.4 / 72 / 2;
  // Page 1 ends at 110 + half; page 2 begins with its label at x 0, so it
  // moves right by 110 + half + 20.
  const std::vector<double> dx = page_shifts(d);
  ASSERT_EQ(dx.size(), 2u);
  EXPECT_EQ(dx[0], 0.0);
  EXPECT_NEAR(dx[1], 130 + half, 1e-9);
  const Box lines = drawing_box(d, false);
  EXPECT_NEAR(lines.xmin, 10 - half, 1e-9);
  EXPECT_NEAR(lines.xmax, 130 + half + 110 + half, 1e-9);
  EXPECT_NEAR(lines.ymax, 20 + half, 1e-9);
  const Box all = drawing_box(d, true);
  EXPECT_NEAR(all.xmin, 10 - half, 1e-9);  // the label starts at x 130.18
  // Helvetica-Bold's ascender, 718/1000 of 14 points.
  EXPECT_NEAR(all.ymax, 200 + 0.718 * 14 * 25.4 / 72, 1e-9);
  EXPECT_NEAR(all.ymin, 20 - half, 1e-9);

  // A page 1 far wider than a sheet pushes page 2 as far.
  d.pages[0].lines[0].points[1] = Point(900, 20);
  EXPECT_NEAR(page_shifts(d)[1], 920 + half, 1e-9);
}

TEST(PageExtent, LabelsFromDescenderToAscenderAcrossTheirAdvance) {
  Page p;
  Label t;
  t.at = Point(50, 100);
  t.text = "Hi 1";  // 1834/1000 em
  t.size_pt = 10;
  p.labels.push_back(t);
  const double pt = 25.4 / 72;
  Box e = page_extent(p);
  EXPECT_NEAR(e.xmin, 50, 1e-12);
  EXPECT_NEAR(e.xmax, 50 + 18.34 * pt, 1e-9);
  EXPECT_NEAR(e.ymin, 100 - 2.07 * pt, 1e-9);
  EXPECT_NEAR(e.ymax, 100 + 7.18 * pt, 1e-9);
  // Lines count with half their width; the label still reaches farther up.
  p.lines.push_back({LineKind::Cut, {Point(0, 0), Point(60, 101)}, false});
  e = page_extent(p);
  EXPECT_NEAR(e.xmin, -0.5 * pt, 1e-12);
  EXPECT_NEAR(e.ymin, -0.5 * pt, 1e-12);
  EXPECT_NEAR(e.ymax, 100 + 7.18 * pt, 1e-9);
  EXPECT_TRUE(page_extent(Page{}).empty());
}

TEST(LabelWidth, HelveticaBoldAdvances) {
  Label l;
  l.size_pt = 10;
  // "Hi 1": H 722, i 278, space 278, 1 556 = 1834/1000 of 10 points.
  l.text = "Hi 1";
  EXPECT_NEAR(label_width_mm(l), 18.34 * 25.4 / 72, 1e-9);
  l.text = "WW";  // the widest letter, 944 each
  EXPECT_NEAR(label_width_mm(l), 18.88 * 25.4 / 72, 1e-9);
  l.text = "";
  EXPECT_EQ(label_width_mm(l), 0.0);
}

}  // namespace
