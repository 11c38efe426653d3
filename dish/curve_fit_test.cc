// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/curve_fit.h"
#include "dish/fit_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "dish/rotate_point.h"
#include "console/test_support.h"

using kovris::c;
using kovris::crad;
using kovris::max_pts;

namespace {

/// The bottom edge, the deepest point (depth, position) and the top edge.
FitPoints three(double depth, double position, double L) {
  FitPoints p;
  p.off_num = 2;
  p.xin[1] = depth;
  p.yin[1] = position;
  p.yin[2] = L;
  return p;
}

/// The search as the steps say it, one Rotate_point per point, for checking
/// that the program's faster loop prints the very same lines.
std::string plain_search(const FitPoints& p, double L, int precision,
                         double& min_f, double& min_y) {
  std::ostringstream os;
  os.precision(precision);
  double xoff[max_pts], yoff[max_pts];
  double last_error = 0, min_error = 1000000.0, error = 0;
  for (double f = 0.4 * L; f <= L; f = f + 0.1) {
    double tilt_angle = 1.0, y_offset = 0;
    int wrong_way = 0;
    while (y_offset <= L && tilt_angle > 0.1 && wrong_way <= 5) {
      const double x_offset = y_offset * y_offset / (f * 4);
      xoff[p.off_num] = std::sqrt(4 * f * f + L * L) + (x_offset - 2 * f);
      if (xoff[p.off_num] / L > 1) break;
      tilt_angle = std::acos(xoff[p.off_num] / L);
      error = 0;
      for (int i = 0; i < p.off_num; ++i) {
        Rotate_point(p.xin[i] - x_offset, p.yin[i] - y_offset, tilt_angle,
                     xoff[i], yoff[i]);
        const double xcalc =
            std::pow(yoff[i] - y_offset, 2) / (f * 4) + x_offset;
        error += std::pow(xcalc - xoff[i], 2);
      }
      wrong_way = error > last_error ? wrong_way + 1 : 0;
      last_error = error;
      if (error < min_error) {
        min_error = error;
        min_f = f;
        min_y = y_offset;
      }
      y_offset = y_offset + 1.0;
    }
    os << " Curve fitting, error = " << error << ",  minimum error = "
       << min_error << "\n";
  }
  return os.str();
}

TEST(CurveFit, PrintsWhatThePlainSearchPrintsLineForLine) {
  // A 1000 mm dish with 20 further points scattered about its surface.
  FitPoints p;
  p.off_num = 22;
  p.xin[1] = 92;
  p.yin[1] = 450;
  for (int i = 2; i < 22; ++i) {
    const double s = 1000.0 * (i - 1) / 21;
    p.xin[i] = 92 * (1 - std::pow((s - 450) / 550, 2)) + 0.7 * ((i % 3) - 1);
    p.yin[i] = s;
  }
  p.yin[22] = 1000;
  for (int precision : {6, 3, 12}) {
    std::ostringstream fast;
    fast.precision(precision);
    const FitResult r = fit_offset_curve(p, 1000, progress_lines(fast));
    EXPECT_EQ(r.focal_lengths, 6000);
    double min_f = 0, min_y = 0;
    EXPECT_EQ(fast.str(), plain_search(p, 1000, precision, min_f, min_y))
        << precision;
    EXPECT_EQ(r.focal_length, min_f);
    EXPECT_EQ(r.y_offset, min_y);
  }
}

TEST(CurveFit, WorkedExampleWithoutFurtherPoints) {
  std::ostringstream progress;
  const FitResult r = fit_offset_curve(three(55, 270, 600), 600, progress_lines(progress));
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.focal_length, 315, 0.5);
  EXPECT_EQ(r.y_offset, 0);
  EXPECT_EQ(g(r.tilt_angle * crad, 3), "66.4");
  // One progress line per focal length: six per millimetre of the large
  // axis, from 240 to 600 mm.
  const std::vector<std::string> l = lines_of(progress.str());
  EXPECT_EQ(static_cast<long>(l.size()), r.focal_lengths);
  EXPECT_NEAR(r.focal_lengths, 3600, 1);
  for (const std::string& line : l) {
    double error = 0, minimum = 0;
    int used = 0;
    ASSERT_EQ(std::sscanf(line.c_str(),
                          " Curve fitting, error = %lf,  minimum error = %lf%n",
                          &error, &minimum, &used),
              2)
        << line;
    ASSERT_EQ(static_cast<std::size_t>(used), line.size()) << line;
    ASSERT_EQ(line.rfind(" Curve fitting, error = ", 0), 0u) << line;
  }
  // The minimum error only falls, and ends at the best trial's error.
  EXPECT_NE(l.back().find(",  minimum error = " + g(r.min_error, 6)),
            std::string::npos);
}

TEST(CurveFit, ProgressUsesTheStreamsPrecision) {
  std::ostringstream progress;
  progress.precision(2);
  fit_offset_curve(three(55, 270, 600), 600, progress_lines(progress));
  EXPECT_EQ(lines_of(progress.str()).front(),
            " Curve fitting, error = 1.5e+02,  minimum error = 88");
}

TEST(CurveFit, EqualErrorsKeepTheEarliestTrial) {
  // With every point at the bottom edge, each focal length's first trial
  // (offset 0) fits exactly: error 0 all along the grid. The first one,
  // the smallest focal length, stays the best.
  FitPoints p = three(0, 0, 600);
  std::ostringstream progress;
  const FitResult r = fit_offset_curve(p, 600, progress_lines(progress));
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.min_error, 0);
  EXPECT_EQ(r.focal_length, 0.4 * 600);
  EXPECT_EQ(r.y_offset, 0);
}

TEST(CurveFit, NoTrialBelowTheStartingMinimumIsNoFit) {
  // Twenty points 600 mm deep on a 600 mm dish fit no parabola of the grid.
  FitPoints p;
  p.off_num = 22;
  p.xin[1] = 55;
  p.yin[1] = 270;
  for (int i = 2; i < 22; ++i) {
    p.xin[i] = 600;
    p.yin[i] = 30 * (i - 1);
  }
  p.yin[22] = 600;
  std::ostringstream progress;
  const FitResult r = fit_offset_curve(p, 600, progress_lines(progress));
  EXPECT_FALSE(r.found);
  EXPECT_NE(progress.str().find("minimum error = 1e+06\n"), std::string::npos);
}

TEST(CurveFit, ATrialWithoutARealTiltCountsForNothing) {
  // A 1 mm dish: at f = 0.4 mm the second trial (offset 1 mm) puts the top
  // edge at x = sqrt(0.64 + 1) - 0.8 + 0.625 > 1 = L, so it has no tilt.
  // The line shows the error of the first trial, the only one computed.
  const double L = 1, d = 0.1, s = 0.5;
  std::ostringstream progress;
  const FitResult r = fit_offset_curve(three(d, s, L), L, progress_lines(progress));
  const std::string text = progress.str();
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
  // The first trial by hand: offset 0, tilt acos(sqrt(4 f^2 + L^2) - 2f).
  const double f = 0.4, t = std::acos(std::sqrt(4 * f * f + L * L) - 2 * f);
  const double xo = s * std::cos(t) - d * std::sin(t);
  const double yo = d * std::cos(t) + s * std::sin(t);
  const double e = std::pow(yo * yo / (4 * f) - xo, 2);
  std::ostringstream first;
  first << " Curve fitting, error = " << e << ",  minimum error = " << e;
  EXPECT_EQ(lines_of(text).front(), first.str());
  EXPECT_TRUE(r.found);
  EXPECT_GE(r.trials, r.focal_lengths);
}

TEST(DesignFittedOffsetDish, TheWorkedExampleWithoutFurtherPoints) {
  // The dish of entry O's worked example: the same paraboloid, vertex at
  // the bottom edge, offset 0; its one surface point, the deepest point,
  // lies within the grid's 0.1 mm of it.
  const OffsetMeasurements m{c / 1e7, 600, 540, 55, 270};
  int lines = 0;
  const OffsetFit fit = design_fitted_offset_dish(
      m, fit_frame(m, 0), [&lines](double, double) { ++lines; });
  ASSERT_EQ(fit.refusal, nullptr);
  ASSERT_EQ(fit.dish.refusal, nullptr);
  // One progress line per focal length, 240 mm to 600 mm by 0.1 mm.
  EXPECT_NEAR(lines, 3600, 1);
  EXPECT_EQ(fit.surface_points, 1);
  EXPECT_LT(fit.fit_error_mm, 0.1);
  EXPECT_NEAR(fit.dish.focal_length, 314.7, 0.1);
  EXPECT_EQ(fit.dish.ybot, 0.0);
  EXPECT_NEAR(fit.dish.tilt_angle * crad, 66.4, 0.05);
  EXPECT_NEAR(fit.dish.f_over_D, 0.29, 0.005);
  EXPECT_NEAR(std::hypot(fit.dish.xtop, fit.dish.ytop), 600, 1e-9);
  EXPECT_NEAR(fit.dish.gain_50_dbi, 32.0442, 0.0001);
}

TEST(DesignFittedOffsetDish, NoTrialFittedIsRefusedInTheEntrysWords) {
  // Twenty points 600 mm deep on a 600 mm dish.
  const OffsetMeasurements m{30, 600, 540, 55, 270};
  FitPoints p = fit_frame(m, 20);
  for (int i = 2; i < p.off_num; ++i) {
    p.xin[i] = 600;
    p.yin[i] = 30.0 * (i - 1) - 15;
  }
  const OffsetFit fit = design_fitted_offset_dish(m, p, FitProgress());
  ASSERT_NE(fit.refusal, nullptr);
  EXPECT_STREQ(fit.refusal,
               "No fit was found: every trial of the search left a squared "
               "error of 1000000 mm^2 or more over these points; no results "
               "are given.");
}

TEST(FitFrame, TheEdgesAndTheDeepestPointInPlace) {
  const FitPoints p = fit_frame({30, 600, 540, 55, 270}, 3);
  EXPECT_EQ(p.off_num, 5);
  EXPECT_EQ(p.xin[0], 0);
  EXPECT_EQ(p.yin[0], 0);
  EXPECT_EQ(p.xin[1], 55);
  EXPECT_EQ(p.yin[1], 270);
  EXPECT_EQ(p.xin[5], 0);
  EXPECT_EQ(p.yin[5], 600);
}

}  // namespace
