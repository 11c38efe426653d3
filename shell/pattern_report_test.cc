// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "shell/aperture_summary.h"

#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "console/test_support.h"
#include "feed/dish_feed.h"
#include "radiation/test_designs.h"

namespace {

// These tests pin the text of the pattern report: the angle rows, the number format, and the
// summary lines worked out from a horn's far field. Most of them build a FarField, pass it through
// summarise and a writer into a string stream, and check the text with regular expressions or
// whole-string comparison. A change of wording, spacing or rounding therefore fails here just as a
// change in the arithmetic does. The last test feeds the same summary from bare samples to show
// that both inputs print alike.
TEST(PatternReport, RowsRunFromZeroToTheLastAngleInSteps) {
  const FarField f(horn15());
  struct Case { double step, to; std::size_t count; double last; };
  // The count is the whole steps that fit, plus the row at 0: 90 / 2.5 = 36 gives 37, while 0.7 up
  // to 2 stops at 1.4 because 2.1 is past the end. In doubles 0.3 / 0.1 comes out just below 3, so
  // plain truncation would lose the row at 0.3.
  const Case cases[] = {{1, 90, 91, 90},   {2.5, 90, 37, 90}, {0.7, 2, 3, 1.4},
                        {5, 0, 1, 0},      {1, 180, 181, 180}, {0.1, 0.3, 4, 0.3},
                        {45, 180, 5, 180}};
  for (const Case& c : cases) {
    const auto rows = pattern_rows(f, c.step, c.to);
    // Stops the test on a wrong count, so front() and back() below are not called on an empty
    // vector.
    ASSERT_EQ(rows.size(), c.count) << c.step << " " << c.to;
    EXPECT_EQ(rows.front().angle_deg, 0);
    EXPECT_NEAR(rows.back().angle_deg, c.last, 1e-12);
    EXPECT_EQ(rows.front().e_db, 0);
    EXPECT_EQ(rows.front().h_db, 0);
  }
}

TEST(PatternReport, TwoDecimalsWithoutANegativeZero) {
  EXPECT_EQ(two_decimals(-0.004), "0.00");
  EXPECT_EQ(two_decimals(-0.0), "0.00");
  // Just past the half-way point, so a digit survives the rounding and the minus sign must stay.
  EXPECT_EQ(two_decimals(-0.005001), "-0.01");
  EXPECT_EQ(two_decimals(12.345678), "12.35");
  EXPECT_EQ(two_decimals(-150), "-150.00");
}

TEST(PatternReport, EveryLineIsACommentOrThreeNumbers) {
  const HornDesign d = horn15();
  const FarField f(d);
  std::ostringstream os;
  write_pattern_report(os, d, pattern_rows(f, 1, 90), summarise(f, 0.5));
  const auto lines = lines_of(os.str());
  const std::regex row(R"(-?\d+\.\d\d -?\d+\.\d\d -?\d+\.\d\d)");
  int rows = 0;
  for (const std::string& l : lines) {
    // With position 0, rfind tests only the start of the line, so a # further in would not hide a
    // malformed row.
    if (l.rfind("#", 0) == 0) continue;
    EXPECT_TRUE(std::regex_match(l, row)) << l;
    ++rows;
  }
  EXPECT_EQ(rows, 91);
  const std::string text = os.str();
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# -3 dB beamwidth: E \d+\.\d deg, H \d+\.\d deg\n)")));
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# -10 dB beamwidth: E \d+\.\d deg, H \d+\.\d deg\n)")));
  // The rim angle is 2 atan(1 / (4 f/D)): 2 atan(0.5) = 53.13 deg.
  EXPECT_TRUE(std::regex_search(text, std::regex(R"(\n# f/D 0\.500: rim angle 53\.1 deg)")));
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# level at the rim: E -\d+\.\d\d dB, H -\d+\.\d\d dB\n)")));
  // The attenuation follows from the rim angle: 20 log10(cos^2(53.13 / 2)) = 20 log10(0.8) = -1.94
  // dB.
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# edge taper with space attenuation -1\.94 dB: E -\d+\.\d\d dB, H -\d+\.\d\d dB\n)")));
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# phase centre \(fit 0 to 53\.1 deg\): E 33\.18 mm \(1\.107 wavelengths\) inside the mouth, H 31\.67 mm \(1\.056\), mean 32\.43 mm \(1\.082\)\n)")));
  // The four printed factors multiply to 0.662, so a total rebuilt from the rounded text would not
  // give 0.67.
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# efficiency: spillover 0\.87, illumination 0\.80, phase 0\.97, polarisation 0\.98, aperture 0\.67\n$)")));
}

TEST(PatternReport, APlaneThatNeverFallsSaysSoInWords) {
  HornDesign d = horn15();
  d.freq_mhz = 7000;
  d.aperture_h = 22.86;  // H-plane walls parallel: a mouth 0.53 wavelength wide
  d.aperture_e = 100;
  // So long a horn leaves practically no phase error across the mouth: 50^2 / (2 x 1e12) is about
  // 1e-9 mm.
  d.axial_length = 1e12;
  const FarField f(d);
  std::ostringstream os;
  write_pattern_report(os, d, pattern_rows(f, 10, 90), summarise(f, std::nullopt));
  EXPECT_NE(os.str().find(", H wider than 180 deg (never -10 dB within 90 deg of "
                          "the axis)\n"),
            std::string::npos)
      << os.str();
  // Without an f/D there is no rim, so no line may mention one.
  EXPECT_EQ(os.str().find("rim angle"), std::string::npos);
}

TEST(PatternReport, WithoutADishEachPlaneIsFittedToItsTenDecibelAngle) {
  // The 15 dB horn: -10 dB at 48.53 and 38.16 deg off the axis, phase
  // centres there 36.575 and 36.991 mm (worked by an independent python3
  // quadrature, see shell/horn_feed_test.cc).
  const FarField f(horn15());
  std::ostringstream os;
  write_summary_lines(os, summarise(f, DishRequest{}));
  // The beamwidths are full widths, twice the angle off the axis: 2 x 48.53 = 97.1 and 2 x 38.16 =
  // 76.3. The fit ranges print the single angles. Comparing the whole text also proves that no
  // dish line follows.
  EXPECT_EQ(os.str(),
            "# -3 dB beamwidth: E 28.5 deg, H 32.9 deg\n"
            "# -10 dB beamwidth: E 97.1 deg, H 76.3 deg\n"
            "# phase centre (fit E 0 to 48.5 deg, H 0 to 38.2 deg): E 36.57 mm "
            "(1.220 wavelengths) inside the mouth, H 36.99 mm (1.234), mean "
            "36.78 mm (1.227)\n");
}

TEST(PatternReport, ASampledPatternGivesTheSameLinesAsTheHornsField) {
  // What another far-field method hands over: the samples alone. Its
  // beamwidths and rim levels are read by interpolation, the rest is the
  // same arithmetic; on the 15 dB horn's own samples every line agrees.
  const FarField f(horn15());
  DishRequest dish;
  dish.f_over_d = 0.5;
  dish.diameter_mm = 600;
  std::ostringstream from_field, from_samples;
  EXPECT_EQ(sampled_pattern_fault(sample_far_field(f, rim_angle(0.5))), "");
  EXPECT_EQ(sampled_pattern_fault(sample_far_field(f, std::nullopt)), "");
  write_summary_lines(from_field, summarise(f, dish));
  write_summary_lines(from_samples,
                      summarise(sample_far_field(f, rim_angle(0.5)), dish));
  EXPECT_EQ(from_samples.str(), from_field.str());
  // Equal texts could both lack the dish line, so its presence is checked too. The figure agrees
  // with (pi x 600 / 29.98)^2 x 0.67, about 2650 or 34.2 dB.
  EXPECT_NE(from_field.str().find("# dish 600 mm: gain 34.24 dBi"), std::string::npos);
}

}  // namespace
