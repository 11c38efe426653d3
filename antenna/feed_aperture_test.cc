// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/feed_aperture.h"

#include <gtest/gtest.h>

namespace {

TEST(G3rpeFeedAperture, FollowsTheTwoLinesInWavelengths) {
  // Worked by hand from H = 2.864 f/D - 0.575, E = 1.727 f/D - 0.129 (in
  // wavelengths), for a 30 mm wavelength: f/D 0.6 gives H 1.1434 and E
  // 0.9072 wavelengths; f/D 1.0 gives 2.289 and 1.598.
  struct Case {
    double f_over_D;
    double H_mm;
    double E_mm;
  };
  for (const Case& c : {Case{0.6, 34.302, 27.216}, Case{1.0, 68.67, 47.94},
                        Case{0.25, 4.23, 9.0825}}) {
    const FeedAperture a = g3rpe_feed_aperture(c.f_over_D, 30.0);
    EXPECT_NEAR(a.H, c.H_mm, 1e-9) << c.f_over_D;
    EXPECT_NEAR(a.E, c.E_mm, 1e-9) << c.f_over_D;
  }
}

TEST(G3rpeFeedAperture, TheHLineCrossesZeroAtFOverDPoint2008) {
  // 0.575 / 2.864 = 0.200768...: the H aperture changes sign there.
  EXPECT_GT(g3rpe_feed_aperture(0.2008, 30.0).H, 0.0);
  EXPECT_LT(g3rpe_feed_aperture(0.2007, 30.0).H, 0.0);
  EXPECT_GT(g3rpe_feed_aperture(0.2007, 30.0).E, 0.0);
}

TEST(G3rpeFeedAperture, ScalesWithTheWavelength) {
  const FeedAperture a = g3rpe_feed_aperture(0.6, 10.0);
  const FeedAperture b = g3rpe_feed_aperture(0.6, 20.0);
  EXPECT_DOUBLE_EQ(b.H, 2.0 * a.H);
  EXPECT_DOUBLE_EQ(b.E, 2.0 * a.E);
}

}  // namespace
