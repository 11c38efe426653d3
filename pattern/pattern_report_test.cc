#include "pattern/pattern_report.h"

#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "console/test_support.h"
#include "pattern/test_designs.h"

namespace {

TEST(PatternReport, RowsRunFromZeroToTheLastAngleInSteps) {
  const FarField f(horn15());
  struct Case { double step, to; std::size_t count; double last; };
  // The cases cover an exact fit, a step that stops short (0.7 up to 2 ends at 1.4), a range of
  // zero that still gives one row, and 0.1 up to 0.3, whose quotient rounds to just under 3.
  const Case cases[] = {{1, 90, 91, 90},   {2.5, 90, 37, 90}, {0.7, 2, 3, 1.4},
                        {5, 0, 1, 0},      {1, 180, 181, 180}, {0.1, 0.3, 4, 0.3},
                        {45, 180, 5, 180}};
  for (const Case& c : cases) {
    const auto rows = pattern_rows(f, c.step, c.to);
    ASSERT_EQ(rows.size(), c.count) << c.step << " " << c.to;
    EXPECT_EQ(rows.front().angle_deg, 0);
    EXPECT_NEAR(rows.back().angle_deg, c.last, 1e-12);
    // Exact equality is meant: on the axis each level is relative to itself, so it is 0 dB.
    EXPECT_EQ(rows.front().e_db, 0);
    EXPECT_EQ(rows.front().h_db, 0);
  }
}

TEST(PatternReport, TwoDecimalsWithoutANegativeZero) {
  EXPECT_EQ(two_decimals(-0.004), "0.00");
  EXPECT_EQ(two_decimals(-0.0), "0.00");
  // Just past the half, so it rounds away from zero and must keep its sign; -150 checks that zeros
  // after other digits do not cost it either.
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
    // `rfind` with position 0 tests whether the line starts with "#".
    if (l.rfind("#", 0) == 0) continue;
    EXPECT_TRUE(std::regex_match(l, row)) << l;
    ++rows;
  }
  // One-degree steps from 0 to 90 include both ends, hence 91.
  EXPECT_EQ(rows, 91);
  const std::string text = os.str();
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# -3 dB beamwidth: E \d+\.\d deg, H \d+\.\d deg\n)")));
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# -10 dB beamwidth: E \d+\.\d deg, H \d+\.\d deg\n)")));
  EXPECT_TRUE(std::regex_search(text, std::regex(R"(\n# f/D 0\.500: rim angle 53\.1 deg)")));
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# level at the rim: E -\d+\.\d\d dB, H -\d+\.\d\d dB\n)")));
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# edge taper with space attenuation -1\.94 dB: E -\d+\.\d\d dB, H -\d+\.\d\d dB\n)")));
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# phase centre \(fit 0 to 53\.1 deg\): E 33\.18 mm \(1\.107 wavelengths\) inside the mouth, H 31\.67 mm \(1\.056\), mean 32\.43 mm \(1\.082\)\n)")));
  // No diameter is asked for, so no dish line follows and the efficiency line ends the output.
  EXPECT_TRUE(std::regex_search(
      text, std::regex(R"(\n# efficiency: spillover 0\.87, illumination 0\.80, phase 0\.97, polarisation 0\.98, aperture 0\.67\n$)")));
}

TEST(PatternReport, APlaneThatNeverFallsSaysSoInWords) {
  HornDesign d = horn15();
  d.freq_mhz = 7000;
  // At 7000 MHz the wavelength is about 42.8 mm, and 22.86 / 42.8 gives the 0.53. So narrow a
  // mouth keeps the H-plane above -10 dB out to 90 degrees.
  d.aperture_h = 22.86;  // H-plane walls parallel: a mouth 0.53 wavelength wide
  d.aperture_e = 100;
  // So long a horn leaves practically no phase curvature across the mouth.
  d.axial_length = 1e12;
  const FarField f(d);
  std::ostringstream os;
  write_pattern_report(os, d, pattern_rows(f, 10, 90), summarise(f, std::nullopt));
  EXPECT_NE(os.str().find(", H wider than 180 deg (never -10 dB within 90 deg of "
                          "the axis)\n"),
            std::string::npos)
      << os.str();
  // With no f/D given, none of the dish lines may appear.
  EXPECT_EQ(os.str().find("rim angle"), std::string::npos);
}

}  // namespace
