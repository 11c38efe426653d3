// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/offset_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "console/test_support.h"
#include "console/console.h"
#include "antenna/antenna.h"
#include "console/units.h"
#include "dish/offset_report.h"
#include "dish/questions.h"
#include "dish/three_points.h"

using kovris::c;
using kovris::crad;

namespace {

const char kWarning[] = " WARNING - Large diameter smaller than small diameter\n\n";
const char kLarge[] = "\nDiameter of large axis of dish in mm.  : ";
const char kRetry[] = " Enter 0 to continue, 1 to try again: ";

TEST(OffsetInit, AsksTheFourMeasurements) {
  reset_units();
  Dialogue d("600 540 55 270\n");
  const OffsetAnswers a = ask_offset_measurements(d.con, 30, false);
  EXPECT_EQ(a.measured.large_diameter, 600);
  EXPECT_EQ(a.measured.small_diameter, 540);
  EXPECT_EQ(a.measured.odepth, 55);
  EXPECT_EQ(a.measured.odepth_position, 270);
  EXPECT_EQ(a.measured.wavelength, 30);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(d.out.str(),
            "\nPLEASE ENTER:\n"
            "\nDiameter of large axis of dish in mm.  : "
            "\nDiameter of small axis of dish in mm.  : "
            "\nDepth of dish at deepest point in mm.  : "
            "\nDistance of deepest point from bottom edge along large axis  "
            "in mm.  : ");
  EXPECT_EQ(d.err.str(), "");
}

struct RetryCase {
  const char* answers;
  bool fitting;
  short bad;       // the answers' status
  int warnings;
  int large_asks;
  bool depth_asked;
};

TEST(OffsetInit, TheRetryQuestion) {
  reset_units();
  const RetryCase cases[] = {
      // 1 (and 2 or 3) asks both axes again.
      {"540 600 1 600 540 55 270", false, 0, 1, 2, true},
      {"540 600 3 540 600 2 600 540 55 270", false, 0, 2, 3, true},
      // 5 goes on like 0: harmless to the fit of entry T...
      {"540 600 5 55 270", true, 5, 1, 1, true},
      {"540 600 4 55 270", true, 4, 1, 1, true},  // from 4 on
      {"540 600 0 55 270", true, 0, 1, 1, true},
      // ...but entry O's tilt is then undefined: it asks no more.
      {"540 600 5", false, 4, 1, 1, false},
      {"540 600 -7", false, 4, 1, 1, false},
      // A non-number asks the retry question again; a number beyond the
      // 16-bit field is refused; neither counts as an answer.
      {"540 600 x\n99999 1 600 540 55 270", false, 0, 1, 2, true},
  };
  for (const RetryCase& rc : cases) {
    Dialogue d(std::string(rc.answers) + "\n");
    const OffsetAnswers a = ask_offset_measurements(d.con, 30, rc.fitting);
    EXPECT_EQ(a.status, rc.bad) << rc.answers;
    EXPECT_EQ(count(d.err.str(), kWarning), rc.warnings) << rc.answers;
    EXPECT_EQ(count(d.out.str(), kLarge), rc.large_asks) << rc.answers;
    EXPECT_EQ(has(d.out.str(), "deepest point in"), rc.depth_asked)
        << rc.answers;
    EXPECT_EQ(has(d.err.str(), "tilt of the dish is undefined"),
              !rc.fitting && rc.bad == 4)
        << rc.answers;
  }
}

TEST(OffsetInit, RetryRefusalsLeaveTheRetryPromptAsked) {
  reset_units();
  Dialogue d("540 600 x\n99999 1 600 540 55 270\n");
  ask_offset_measurements(d.con, 30, false);
  EXPECT_EQ(count(d.out.str(), kRetry), 3);
  EXPECT_TRUE(has(d.err.str(), "Expected a number here, but read \"x\""));
  EXPECT_TRUE(has(d.err.str(), "from -32768 to 32767"));
}

TEST(OffsetInit, EntryTKeepsTheMeasurementsOnADishItCanSearch) {
  reset_units();
  // Large axis above 10000 mm; deepest point deeper than the dish is long
  // or off the dish.
  Dialogue d("10001 600 540 601 55 -1 601 270\n");
  const OffsetMeasurements dish =
      ask_offset_measurements(d.con, 30, true).measured;
  EXPECT_EQ(dish.large_diameter, 600);
  EXPECT_EQ(dish.odepth, 55);
  EXPECT_EQ(dish.odepth_position, 270);
  const std::string err = d.err.str();
  EXPECT_TRUE(has(err, "The answer 10001 is not accepted here: enter a number "
                       "greater than 0 and at most 10000."));
  EXPECT_TRUE(has(err, "The answer 601 is not accepted here: enter a number "
                       "greater than 0 and at most 600."));
  EXPECT_TRUE(has(err, "The answer -1 is not accepted here: enter a number "
                       "from 0 to 600."));
  // Entry O takes the same numbers as typed.
  Dialogue o("10001 600 601 -1\n");
  const OffsetMeasurements any =
      ask_offset_measurements(o.con, 30, false).measured;
  EXPECT_EQ(any.large_diameter, 10001);
  EXPECT_EQ(o.err.str(), "");
}

TEST(OffsetResults, NothingUndefinedIsPrinted) {
  reset_units();
  // Sizes whose products leave the range of a double: the search finds
  // its paraboloid, but the report's figures are refused.
  const OffsetMeasurements m{30, 1e200, 1e200, 1e200, 1e200};
  EXPECT_EQ(three_point_fit(1e200, 1e200, 1e200, 1e200).outcome,
            ThreePointOutcome::kConverged);
  const OffsetDish dish = design_offset_dish(m);
  ASSERT_NE(dish.refusal, nullptr);
  EXPECT_TRUE(has(dish.refusal, "beyond the numbers the program can hold"));
}

TEST(OffsetResults, VertexBelowTheBottomEdgeFromOneMillimetre) {
  // A vertex less than 1 mm below the bottom edge is said to lie on it.
  struct Case {
    double ybot;
    const char* words;
  };
  for (const Case& c : {Case{0.99, "whose vertex is at the bottom edge"},
                        Case{1.0, "whose vertex is 0.0008333  mm.  behind "
                                  "and 1  mm.  below"}}) {
    reset_units();
    std::ostringstream out;
    OffsetDish dish = design_offset_dish({30, 600, 540, 55, 270});
    dish.focal_length = 300;
    dish.ybot = c.ybot;
    dish.xbot = c.ybot * c.ybot / (4 * 300);  // 1 / 1200 mm at 1 mm
    dish.f_over_D = 0.4567;
    dish.tilt_angle = 1.1;  // 63.0254 degrees
    complete_offset_dish(dish);
    write_offset_geometry(out, dish);
    EXPECT_TRUE(has(out.str(), c.words)) << out.str();
    // Both sentences give the parabola's f/D with 2 digits and the tilt
    // with 3.
    EXPECT_TRUE(has(out.str(), "f/D = 0.46, which")) << out.str();
    EXPECT_TRUE(has(out.str(), "axis is 63 degrees")) << out.str();
  }
}

TEST(DesignOffsetDish, WorkedExample) {
  // 600 by 540 mm, 55 mm deep at 270 mm, at 10000 MHz. The paraboloid
  // found must carry the top edge, (xbot + xtop, ybot + ytop), on
  // y^2 = 4 f x; the focus lies f from a vertex at the bottom edge and
  // sqrt((f - xtop)^2 + ytop^2) from the top edge. The gains are
  // 10 log10(e (pi 540 / 29.9792456)^2) for e = 0.5 and 0.6.
  const OffsetDish dish = design_offset_dish({c / 1e7, 600, 540, 55, 270});
  ASSERT_EQ(dish.refusal, nullptr);
  const double f = dish.focal_length;
  EXPECT_NEAR(f, 314.7, 0.05);
  const double x_top = dish.xbot + dish.xtop, y_top = dish.ybot + dish.ytop;
  EXPECT_NEAR(y_top * y_top / (4 * f), x_top, 0.05);
  EXPECT_NEAR(std::hypot(dish.xtop, dish.ytop), 600, 1e-9);
  EXPECT_LT(dish.ybot, 1.0);  // the vertex at the bottom edge
  EXPECT_NEAR(parabola_diameter(dish), 1099.7, 0.05);
  EXPECT_NEAR(dish.f_over_D, f / parabola_diameter(dish), 1e-12);
  EXPECT_NEAR(dish.aim.bottom_string, f, 0.01);
  // The aim takes the bottom edge at the vertex, true to the search's
  // 0.01 mm.
  EXPECT_NEAR(dish.aim.top_string, std::hypot(f - x_top, y_top), 0.01);
  EXPECT_NEAR(dish.aim.top_string, 554.86, 0.005);
  EXPECT_NEAR(dish.tilt_angle * crad, 66.4, 0.05);
  EXPECT_NEAR(dish.aim.large_feedangle * crad, 82.3, 0.05);
  EXPECT_NEAR(dish.aim.small_feedangle * crad, 83.2, 0.05);
  EXPECT_TRUE(dish.taper.has_taper);
  EXPECT_NEAR(dish.taper.BW3 * crad, 48.5, 0.05);
  EXPECT_NEAR(dish.taper.equiv_f_over_D, 0.66, 0.005);
  EXPECT_NEAR(dish.gain_50_dbi, 32.0442, 0.0001);
  EXPECT_NEAR(dish.gain_60_dbi, 32.8360, 0.0001);
}

TEST(DesignOffsetDish, RefusalsInTheEntrysWords) {
  struct Case {
    OffsetMeasurements m;
    const char* words;
  };
  const Case cases[] = {
      {{30, 540, 600, 55, 270},
       "The small axis is longer than the large axis, so the tilt of the "
       "dish is undefined (no angle has a sine above 1); no results are "
       "given."},
      // No depth: the three points lie on one line.
      {{30, 600, 540, 0, 270},
       "These measurements give no parabola through the bottom edge, the "
       "deepest point and the top edge; no results are given."},
  };
  for (const Case& k : cases) {
    const OffsetDish dish = design_offset_dish(k.m);
    ASSERT_NE(dish.refusal, nullptr) << k.words;
    EXPECT_STREQ(dish.refusal, k.words);
  }
  // Entry O refuses such axes as they are typed; entry T only warns.
  EXPECT_STREQ(offset_axes_refusal(540, 600), cases[0].words);
  EXPECT_EQ(offset_axes_refusal(600, 540), nullptr);
  EXPECT_EQ(offset_axes_refusal(600, 600), nullptr);
  EXPECT_STREQ(offset_axes_warning(540, 600),
               " WARNING - Large diameter smaller than small diameter\n");
  EXPECT_EQ(offset_axes_warning(600, 540), nullptr);
}

}  // namespace
