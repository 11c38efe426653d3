/*
 * Checks the lookup from three sides: exact sizes for chosen names, a sweep of numbers that tests
 * the whole table against its own names, and spellings that must find nothing.
 */
#include "antenna/standard_waveguide.h"

#include <gtest/gtest.h>

namespace {

TEST(StandardWaveguide, NamesInAnySpellingGiveTheStandardInsideSides) {
  // Inch values of the standard times 25.4.
  struct Case { const char* name; double a, b; };
  const Case cases[] = {
      {"WR90", 22.86, 10.16},   {"WR-90", 22.86, 10.16}, {"wr90", 22.86, 10.16},
      {"Wr-90", 22.86, 10.16},  {"WR-10", 2.54, 1.27},   {"WR-2300", 584.2, 292.1},
      {"wr-284", 72.136, 34.036}, {"WR42", 10.668, 4.318}, {"WR-975", 247.65, 123.825},
      {"WR-187", 47.5488, 22.1488}, {"WR-112", 28.4988, 12.6238}};
  for (const Case& c : cases) {
    const auto g = standard_waveguide(c.name);
    // Stops the test here on a missing guide, as the lines below dereference the optional.
    ASSERT_TRUE(g) << c.name;
    EXPECT_NEAR(g->broad_mm, c.a, 1e-9) << c.name;
    EXPECT_NEAR(g->narrow_mm, c.b, 1e-9) << c.name;
  }
}

TEST(StandardWaveguide, EveryNameIsAboutTheBroadSideInHundredthsOfAnInch) {
  // The number is the broad side rounded (WR-137 is 1.372 inches, WR-22
  // 0.224): within 2.5 % for every guide; the narrow side about half.
  int found = 0;
  for (int n = 1; n <= 2400; ++n) {
    const auto g = standard_waveguide("WR" + std::to_string(n));
    if (!g) continue;
    ++found;
    // WR-22 comes nearest the limit: 0.22 against 0.224 inches is 1.8 % off.
    EXPECT_NEAR(g->broad_mm, n / 100.0 * 25.4, 0.025 * g->broad_mm) << n;
    EXPECT_GT(g->narrow_mm, 0.35 * g->broad_mm) << n;
    EXPECT_LE(g->narrow_mm, 0.5 * g->broad_mm) << n;
  }
  // Without this count, a lookup that found nothing would skip every check in the loop and pass.
  EXPECT_EQ(found, 30);
}

TEST(StandardWaveguide, UnknownNames) {
  for (const char* name : {"WR-91", "WR", "WR-", "WR--90", "XR90", "90", "WR 90",
                           "WR90x", "", "WR-0090", "wr-2300 "})
    EXPECT_FALSE(standard_waveguide(name)) << name;
}

}  // namespace
