// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

/// `x` as the writer puts it into a JSON array.
std::string json_number(double x) {
  std::ostringstream os;
  JsonWriter j(os);
  j.begin_array();
  j.number(x);
  j.end_array();
  const std::string s = os.str();  // "[x]", and the line end after it
  return s.substr(1, s.rfind(']') - 1);
}

TEST(Json, NumbersInTheirShortestRoundTripForm) {
  // The expected texts are Python's repr() of the same doubles (the
  // shortest text that reads back as the double), which uses the same
  // exponent form as printf's %g.
  struct Case {
    double x;
    const char* text;
  };
  const Case cases[] = {
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {2.0 / 3.0, "0.6666666666666666"},
      {0.1 + 0.2, "0.30000000000000004"},
      {29.979245599999998, "29.9792456"},
      {299792456.0 / 1e7, "29.9792456"},
      {156.0, "156"},
      {-0.0, "-0"},
      {1e20, "1e+20"},
      {1e-5, "1e-05"},
      {123456789012345680.0, "1.2345678901234568e+17"},
  };
  for (const Case& c : cases) EXPECT_EQ(json_number(c.x), c.text) << c.text;
  // Every double reads back as itself, subnormals and extremes too.
  for (double x : {5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                   0.1 + 0.7, 1.0 / 7.0, -123.456e-200})
    EXPECT_EQ(std::strtod(json_number(x).c_str(), nullptr), x) << x;
  EXPECT_EQ(json_number(std::nan("")), "null");
  EXPECT_EQ(json_number(HUGE_VAL), "null");
  EXPECT_EQ(json_number(-HUGE_VAL), "null");
}

TEST(Json, StringsEscaped) {
  EXPECT_EQ(json_string("plain"), "\"plain\"");
  EXPECT_EQ(json_string("a \"b\" \\ c"), "\"a \\\"b\\\" \\\\ c\"");
  EXPECT_EQ(json_string("l1\nl2\t\r\b\f"), "\"l1\\nl2\\t\\r\\b\\f\"");
  EXPECT_EQ(json_string(std::string("\x01\x1f\x7f", 3)),
            "\"\\u0001\\u001f\\u007f\"");
  // Well-formed UTF-8 stays as it is; a stray byte, an overlong form and a
  // surrogate become U+FFFD, one per byte.
  EXPECT_EQ(json_string("\xc2\xb0 \xe2\x82\xac \xf0\x9f\x93\xa1"),
            "\"\xc2\xb0 \xe2\x82\xac \xf0\x9f\x93\xa1\"");
  EXPECT_EQ(json_string("a\xffz"), "\"a\\ufffdz\"");
  EXPECT_EQ(json_string("\xc0\xaf"), "\"\\ufffd\\ufffd\"");
  EXPECT_EQ(json_string("\xed\xa0\x80"), "\"\\ufffd\\ufffd\\ufffd\"");
  EXPECT_EQ(json_string("\xe2\x82"), "\"\\ufffd\\ufffd\"");
}

TEST(Json, ObjectsAndArraysWithTheirCommas) {
  std::ostringstream os;
  JsonWriter j(os);
  j.begin_object();
  j.field("command", "horn");
  j.key("input");
  j.begin_object();
  j.field("freq_mhz", 10368.0);
  j.field("inches", false);
  j.end_object();
  j.field("gain_dbi", std::nan(""));
  j.field("gain_words", "no value");
  j.key("warnings");
  j.begin_array();
  j.string("one");
  j.number(2.5);
  j.null();
  j.begin_array();
  j.end_array();
  j.end_array();
  j.null_field("none");
  j.end_object();
  EXPECT_EQ(os.str(),
            "{\"command\": \"horn\", \"input\": {\"freq_mhz\": 10368, "
            "\"inches\": false}, \"gain_dbi\": null, \"gain_words\": \"no "
            "value\", \"warnings\": [\"one\", 2.5, null, []], \"none\": "
            "null}\n");
}

}  // namespace
