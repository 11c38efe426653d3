// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Every expected text below is worked by hand from the value's binary form
// (0.125 and 2.5 are exact, 2.675 is 2.67499999999999982236431605997495353221893310546875)
// or, for the round-trip form, is Python's repr() of the same double.

TEST(NumberText, GeneralFormAsTheDialoguesPrint) {
  // %g turns to exponent form when the exponent after rounding is below -4 or reaches the digit
  // count. 999999.5 at 6 digits is an exact tie that goes to the even 1000000, whose exponent 6
  // reaches the count, so it prints "1e+06"; 999999.4 rounds down and stays plain.
  const struct {
    double x;
    int digits;
    const char* text;
  } cases[] = {
      {123.456, 4, "123.5"},   {123.456, 2, "1.2e+02"}, {10368, 10, "10368"},
      {0.0001, 6, "0.0001"},   {0.00001, 6, "1e-05"},   {1e6, 6, "1e+06"},
      {999999.5, 6, "1e+06"},  {999999.4, 6, "999999"}, {2.5, 1, "2"},
      {3.5, 1, "4"},           {0.125, 2, "0.12"},      {-1.5, 3, "-1.5"},
      {-0.0, 6, "-0"},         {1e21, 6, "1e+21"},      {1e-7, 6, "1e-07"},
      {29.9792456, 4, "29.98"}};
  for (const auto& c : cases)
    EXPECT_EQ(format_g(c.x, c.digits), c.text) << c.x << " at " << c.digits;
  // The sum is 0.30000000000000004 as a double; ten digits round the tail away and %g drops the
  // zeros that remain.
  EXPECT_EQ(format_g(0.1 + 0.2), "0.3");  // ten digits by default
}

TEST(NumberText, RoundTripFormReadsBackAsTheVeryDouble) {
  // 0.1 + 0.2 needs all 17 digits: at 15 and at 16 the text is "0.3", which reads back as a
  // different double. The digit count in use also sets the form: from 6 digits, 12345678.9 passes
  // through "1.23457e+07", "1.234568e+07" and "12345679" before nine digits read back exactly, in
  // plain form.
  const struct {
    double x;
    int least;
    const char* text;
  } cases[] = {
      {0.1 + 0.2, 15, "0.30000000000000004"},
      {0.1, 15, "0.1"},
      {1.0 / 3.0, 15, "0.3333333333333333"},
      {2.0 / 3.0, 15, "0.6666666666666666"},
      {29.979245599999998, 15, "29.9792456"},
      {299792456.0 / 1e7, 15, "29.9792456"},
      {156.0, 15, "156"},
      {-0.0, 15, "-0"},
      {1e21, 15, "1e+21"},
      {1e20, 15, "1e+20"},
      {1e-7, 15, "1e-07"},
      {1e-5, 15, "1e-05"},
      {1e7, 15, "10000000"},
      {1e14, 15, "100000000000000"},
      {1e15, 15, "1e+15"},
      {123456789012345680.0, 15, "1.2345678901234568e+17"},
      // From 6 digits, as the solver's XML writes: exponent form from 1e6.
      {1e7, 6, "1e+07"},
      {1e10, 6, "1e+10"},
      {0.5, 6, "0.5"},
      {12345678.9, 6, "12345678.9"},
      {0.1 + 0.2, 6, "0.30000000000000004"},
      {-0.0, 6, "-0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(round_trip_number(c.x, c.least), c.text) << c.text;
  // Every double reads back as itself, subnormals and extremes too.
  for (double x : {5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                   0.1 + 0.7, 1.0 / 7.0, -123.456e-200, -39.70711874641173,
                   12345678.9, 1e-7, 0.1, 1.0 / 3, 29.9792456})
    for (int least : {6, 15})
      EXPECT_EQ(std::strtod(round_trip_number(x, least).c_str(), nullptr), x)
          << x << " from " << least;
  // "inf" reads back as infinity and compares equal, so the search ends at its first digit count.
  EXPECT_EQ(round_trip_number(HUGE_VAL), "inf");
  EXPECT_EQ(round_trip_number(-HUGE_VAL), "-inf");
  // The solver's XML: the round-trip digits with the zero unsigned.
  EXPECT_EQ(unsigned_zero(round_trip_number(-0.0, 6)), "0");
}

TEST(NumberText, FixedDecimalsKeepTheirZerosAndNoSignedZero) {
  // The sign goes only when no digit but 0 is left: -0.004 prints as "-0.00" and loses its minus,
  // while -0.005001 rounds to "-0.01" and keeps it.
  const struct {
    double x;
    int decimals;
    const char* text;
  } cases[] = {
      {123.456, 2, "123.46"},   {12.345678, 2, "12.35"}, {-150, 2, "-150.00"},
      {1.5, 3, "1.500"},        {-0.004, 2, "0.00"},     {-0.0, 2, "0.00"},
      {-0.005001, 2, "-0.01"},  {1e-7, 3, "0.000"},      {-1e-7, 1, "0.0"},
      {0.125, 2, "0.12"},       {2.675, 2, "2.67"},      {2.5, 0, "2"},
      {7.6, 0, "8"},            {-0.4, 0, "0"},          {1e21, 0, "1000000000000000000000"}};
  for (const auto& c : cases)
    EXPECT_EQ(fixed_text(c.x, c.decimals), c.text) << c.x << " at " << c.decimals;
}

TEST(NumberText, TrimmedDecimalsForTheDrawings) {
  // The value is rounded as a whole number of last places: -0.0625 at 3 is -62.5 units, which goes
  // to -63 and is written "-0.063". 0.104 at 2 is 10 units, a fraction of 10 whose last zero is
  // dropped, so "0.1". 1e21 is past the 1e18 limit and takes the printf branch.
  const struct {
    double x;
    int decimals;
    const char* text;
  } cases[] = {
      {123.456, 2, "123.46"},    {12.5, 4, "12.5"},        {-0.00004, 4, "0"},
      {-0.0625, 3, "-0.063"},    {2.0625, 3, "2.063"},     {184.149999, 2, "184.15"},
      {1000, 3, "1000"},         {-3.10, 1, "-3.1"},       {7.6, 0, "8"},
      {190, 2, "190"},           {-12.5, 2, "-12.5"},      {184.15, 2, "184.15"},
      {-0.001, 2, "0"},          {189.99999999, 2, "190"}, {0.104, 2, "0.1"},
      {-0.0, 4, "0"},            {1e-7, 4, "0"},           {1.10, 2, "1.1"},
      {1234567.89012, 4, "1234567.8901"},                  {0.00005, 4, "0.0001"},
      // Halves go away from zero here, where printf's %.2f goes to even.
      {0.125, 2, "0.13"},        {2.5, 0, "3"},            {-2.5, 0, "-3"},
      {NAN, 2, "0"},             {HUGE_VAL, 2, "0"},       {1e21, 0, "1000000000000000000000"}};
  for (const auto& c : cases)
    EXPECT_EQ(trimmed_fixed(c.x, c.decimals), c.text) << c.x << " at " << c.decimals;
  // Nothing is put between appended numbers, so separators are the caller's task: "-0.0208" and
  // "7" run together. The first is 208 units at 4 decimals, and its zero after the point shows
  // that the fraction is padded to its full width.
  std::string s = "x ";
  append_trimmed_fixed(s, -0.0208, 4);
  append_trimmed_fixed(s, 7, 3);
  EXPECT_EQ(s, "x -0.02087");
  // 1e300 * 1e4 is still finite, so the value takes the branch for large numbers and is written as
  // 301 digits without a point.
  EXPECT_EQ(trimmed_fixed(1e300, 4).size(), 301u);
}

TEST(NumberText, PlainDecimalsNeverInExponentForm) {
  // The decimals follow from the exponent of the rounded value. 0.000123456 at 3 becomes 1.23e-04,
  // so 3 - 1 + 4 = 6 decimals give "0.000123". 0.99996 at 4 rounds up to 1, prints as "1.000" and
  // is trimmed to "1". Zeros are trimmed only behind a point, otherwise "10000" would shrink to
  // "1".
  const struct {
    double x;
    int digits;
    const char* text;
  } cases[] = {{10000, 4, "10000"},        {100000, 4, "100000"},
               {1e9, 4, "1000000000"},     {0.000123456, 3, "0.000123"},
               {22.86, 4, "22.86"},        {22.860, 6, "22.86"},
               {29.9792456, 4, "29.98"},   {-1.5, 3, "-1.5"},
               {0, 4, "0"},                {-0.0, 4, "0"},
               {12345.678, 4, "12350"},    {-0.00001, 1, "-0.00001"},
               {0.99996, 4, "1"},          {1e21, 3, "1000000000000000000000"},
               {1e-7, 2, "0.0000001"},     {123.456, 2, "120"},
               {39370.07874, 5, "39370"},  {3937.007874, 5, "3937"}};
  for (const auto& c : cases)
    EXPECT_EQ(plain_number(c.x, c.digits), c.text) << c.x << " at " << c.digits;
  // These are answered before the logarithm is taken, since its result for them could not be
  // converted to an int.
  EXPECT_EQ(plain_number(NAN, 3), "nan");
  EXPECT_EQ(plain_number(HUGE_VAL, 3), "inf");
  EXPECT_EQ(plain_number(-HUGE_VAL, 3), "-inf");
}

TEST(NumberText, TheOneRuleForTheSignOfZero) {
  // The test looks at characters, not at the value: anything besides '-', '0' and '.' keeps the
  // text as it is, so the letters of "-nan" and the 1 and 5 of "-1e-05" protect their minus.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"-0", "0"},         {"-0.000", "0.000"}, {"-0.", "0."},
               {"0", "0"},          {"-0.001", "-0.001"}, {"-10", "-10"},
               {"-nan", "-nan"},    {"-inf", "-inf"},    {"-1e-05", "-1e-05"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(unsigned_zero(c.in), c.out) << c.in;
  // Which forms keep the sign of -0.0: printf's own %g forms, and no other.
  EXPECT_EQ(format_g(-0.0, 6), "-0");
  EXPECT_EQ(round_trip_number(-0.0), "-0");
  // Here printf writes "-0.0" and the sign is removed afterwards. The two forms below compare with
  // zero first, which -0.0 equals, and write a bare "0" whatever the digit count.
  EXPECT_EQ(fixed_text(-0.0, 1), "0.0");
  EXPECT_EQ(trimmed_fixed(-0.0, 1), "0");
  EXPECT_EQ(plain_number(-0.0, 1), "0");
}

}  // namespace
