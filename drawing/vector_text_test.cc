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

TEST(DrawingBox, PagesSideBySideAndLabelsCounted) {
  Drawing d;
  Page a, b;
  Polyline l;
  l.points = {Point(10, 20), Point(110, 20)};
  a.lines.push_back(l);
  b.lines.push_back(l);
  Label t;
  t.at = Point(0, 200);
  t.text = "abcde";  // 556+611+556+611+556 = 2890/1000 em, 4.94 mm tall
  b.labels.push_back(t);
  d.pages = {a, b};
  const double half = 25.4 / 72 / 2;
  const Box lines = drawing_box(d, false);
  EXPECT_NEAR(lines.xmin, 10 - half, 1e-9);
  EXPECT_NEAR(lines.xmax, 230 + 110 + half, 1e-9);
  EXPECT_NEAR(lines.ymax, 20 + half, 1e-9);
  const Box all = drawing_box(d, true);
  EXPECT_NEAR(all.xmin, 10 - half, 1e-9);  // the label starts at x 230
  EXPECT_NEAR(all.ymax, 200 + 14 * 25.4 / 72, 1e-9);
  EXPECT_NEAR(all.ymin, 20 - half, 1e-9);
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
