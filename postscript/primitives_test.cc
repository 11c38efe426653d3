// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "postscript/primitives.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

namespace {

// Checks the exact text that points, path operations and plain numbers print. The helper gives
// each value a fresh stream with a chosen precision, so no case inherits another's format; the
// last test keeps one stream by hand, because it is about what stays set.
template <typename T>
std::string text(const T& v, int precision = 6) {
  std::ostringstream os;
  os.precision(precision);
  os << v;
  return os.str();
}

TEST(PointTest, PrintsAndAdds) {
  EXPECT_EQ(text(Point(3, -4.5)), "(3,-4.5)");
  Point p(1, 2);
  p += Point(0.5, -4);
  EXPECT_EQ(text(p), "(1.5,-2)");
  EXPECT_EQ(text(Point(1, 1) + Point(2, 3)), "(3,4)");
  EXPECT_EQ(text(Point()), "(0,0)");
  Point q;
  // Given a number, x and y set the coordinate and return it; the print below confirms both.
  EXPECT_EQ(q.x(7.5), 7.5);
  EXPECT_EQ(q.y(-1), -1);
  EXPECT_EQ(text(q), "(7.5,-1)");
}

TEST(Primitives, PrintTheirOperation) {
  EXPECT_EQ(text(PS_lineto(Point(12.5, -40))), "12.5 mm -40 mm lineto");
  EXPECT_EQ(text(PS_moveto(0, 0)), "0 mm 0 mm moveto");
  EXPECT_EQ(text(PS_point(1, 2)), "1 mm 2 mm ");
  EXPECT_EQ(text(PS_translate(25, 254)), "25 mm 254 mm translate ");
  EXPECT_EQ(text(PS_dashline1(1, 2)), "1 mm 2 mm [8 4 8 4 3 3 3 3 3 15] lp");
  const std::string dash = "1 mm 2 mm 3 mm 4 mm [8 4 8 4 3 3 3 3 3 15] lp";
  EXPECT_EQ(text(PS_dashline(1, 2, 3, 4)), dash);
  EXPECT_EQ(text(PS_dashline(Point(1, 2), Point(3, 4))), dash);
  EXPECT_EQ(text(PS_dashline(Point(1, 2), 3, 4)), dash);
  EXPECT_EQ(text(PS_dashline(1, 2, Point(3, 4))), dash);
}

TEST(NumberFormat, IsPrintfG) {
  // At precision 6: -25, 260.0, 0, 0.5 and one hundred-thousandth.
  EXPECT_EQ(text(PS_moveto(-25, 260.0)), "-25 mm 260 mm moveto");
  EXPECT_EQ(text(PS_moveto(0.5, 0.00001)), "0.5 mm 1e-05 mm moveto");
  // %g turns to an exponent below 1e-4, or when the digits before the point outnumber the
  // precision: 123.456789 gives 123 at precision 3 but 1.2e+02 at 2.
  const struct {
    double v;
    int p;
    const char* s;
  } cases[] = {{123.456789, 6, "123.457"}, {123.456789, 3, "123"},
               {123.456789, 2, "1.2e+02"}, {0.000123, 6, "0.000123"},
               {0.0000123, 6, "1.23e-05"}, {1234567, 6, "1.23457e+06"},
               {-0.5, 1, "-0.5"}, {29.9792456, 4, "29.98"}};
  for (const auto& c : cases) EXPECT_EQ(text(c.v, c.p), c.s) << c.v;
}

TEST(NumberFormat, PrecisionPersistsOnTheStream) {
  std::ostringstream os;
  os << std::setprecision(3) << 1.23456 << " ";
  // The operation sets no precision of its own, so 2.34567 prints as 2.35.
  os << PS_lineto(1.23456, 2.34567);
  EXPECT_EQ(os.str(), "1.23 1.23 mm 2.35 mm lineto");
  EXPECT_EQ(os.precision(), 3);
}

}  // namespace
