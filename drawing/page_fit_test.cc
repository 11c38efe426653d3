// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/page_fit.h"

#include <gtest/gtest.h>

namespace {

Paper a4() {
  Paper p;
  EXPECT_TRUE(paper_named("a4", p));
  return p;
}

TEST(PaperFit, OverrunBySideWorkedByHand) {
  // A4 is 210 by 297 mm.
  const Overrun in = overrun_on(Box{0, 210, 0, 297}, a4());
  EXPECT_FALSE(in.any());
  const Overrun o = overrun_on(Box{-5, 220, 1, 300}, a4());
  EXPECT_DOUBLE_EQ(o.left, 5);
  EXPECT_DOUBLE_EQ(o.right, 10);
  EXPECT_DOUBLE_EQ(o.bottom, 0);
  EXPECT_DOUBLE_EQ(o.top, 3);
  EXPECT_TRUE(o.any());
  // Four hundredths of a millimetre show nowhere; six do, rounded to 0.1.
  EXPECT_FALSE(overrun_on(Box{0, 210.04, 0, 10}, a4()).any());
  EXPECT_TRUE(overrun_on(Box{0, 210.06, 0, 10}, a4()).any());
  EXPECT_FALSE(overrun_on(Box{}, a4()).any());
}

TEST(PaperFit, TheLabelsCount) {
  // A line well inside A4, and a 14-point label whose base line is 294 mm
  // up: Helvetica-Bold's ascender (0.718 of the size, 3.55 mm) takes it
  // over the top edge, so the page does not fit.
  Drawing d;
  d.pages.resize(1);
  d.pages[0].lines.push_back({LineKind::Cut, {Point(20, 20), Point(100, 20)}, false});
  EXPECT_TRUE(fits_paper(d, a4()));
  d.pages[0].labels.push_back({Point(20, 294), "Template", 14.0});
  EXPECT_FALSE(fits_paper(d, a4()));
  const std::vector<Overrun> o = drawing_overruns(d, a4());
  ASSERT_EQ(o.size(), 1u);
  EXPECT_NEAR(o[0].top, 294 + 0.718 * 14 * 25.4 / 72 - 297, 0.05);
  // On A3 it fits.
  Paper a3;
  ASSERT_TRUE(paper_named("a3", a3));
  EXPECT_TRUE(fits_paper(d, a3));
}

TEST(PaperWords, NamesThePaperAndItsSize) {
  Paper p;
  ASSERT_TRUE(paper_named("A5", p));
  EXPECT_EQ(paper_words(p), "A5 paper (148 by 210 mm)");
  ASSERT_TRUE(paper_named("letter", p));
  EXPECT_EQ(paper_words(p), "Letter paper (215.9 by 279.4 mm)");
  ASSERT_TRUE(paper_named("executive", p));
  EXPECT_EQ(paper_words(p), "Executive paper (184.15 by 266.7 mm)");
  EXPECT_EQ(paper_words(paper_from("nonesuch", nullptr, "")),
            "the page of 210 by 279.4 mm that both A4 and US Letter hold (no "
            "paper size this program knows is set)");
}

}  // namespace
