// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// One option for each rule of the reader: two that take a single value, one repeatable and one
// flag, which is marked by the null value name.
const std::vector<OptionSpec> kSpecs = {{"freq", "MHZ"},
                                        {"guide", "H_WG,E_WG"},
                                        {"point", "D,P", true},
                                        {"json", nullptr}};

/// Reads `args` (after a program and a command name) into `o`; the error.
std::optional<std::string> read(std::vector<std::string> args, Options& o) {
  // The pointers borrow the strings of `args`, a copy that lives until this function returns;
  // read_options copies what it keeps. Reading starts at 2, past the program and command names.
  std::vector<const char*> argv = {"kovris", "horn"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  return read_options(static_cast<int>(argv.size()), argv.data(), 2, kSpecs,
                      o);
}

TEST(Options, BothValueFormsFlagsAndRepeats) {
  Options o;
  // The result is an optional error, so false means that the line was read. Both ways of giving a
  // value are mixed for the repeatable option to show that they share one list.
  ASSERT_FALSE(read({"--freq", "10368", "--guide=22.86,10.16", "--json",
                     "--point", "1,2", "--point=3,4", "--", "--freq", "-"},
                    o));
  EXPECT_EQ(*o.value("freq"), "10368");
  EXPECT_EQ(*o.value("guide"), "22.86,10.16");
  EXPECT_TRUE(o.has("json"));
  EXPECT_FALSE(o.has("inches"));
  EXPECT_EQ(o.values("point"), (std::vector<std::string>{"1,2", "3,4"}));
  // After "--" everything is an operand, and so is "-" alone.
  EXPECT_EQ(o.operands(), (std::vector<std::string>{"--freq", "-"}));
  // A value may begin with a minus sign, and --name= gives an empty value.
  ASSERT_FALSE(read({"--freq", "-5", "--guide="}, o));
  // The same object is read into twice: had the first reading's --freq remained, this one would
  // have failed as given twice.
  EXPECT_EQ(*o.value("freq"), "-5");
  EXPECT_EQ(*o.value("guide"), "");
}

TEST(Options, UsageErrorsInOneLine) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The message names the option only up to its '=', so "--bogus=1" and "--bogus" read alike.
  // Flags fall under the rule against repeats as well, and the two value forms count as the same
  // option.
  const Case cases[] = {
      {{"--bogus", "1"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"-f", "1"}, "unknown option '-f'"},
      {{"--json=yes"}, "--json takes no value"},
      {{"--freq"}, "--freq needs a value"},
      {{"--freq", "1", "--freq=2"}, "--freq is given twice; give it once"},
      {{"--json", "--json"}, "--json is given twice; give it once"},
      // A prefix is not taken for the option it begins.
      {{"--fr", "1"}, "unknown option '--fr'"},
  };
  for (const Case& c : cases) {
    Options o;
    const auto error = read(c.args, o);
    // Must stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(error) << c.message;
    EXPECT_EQ(*error, c.message);
  }
}

TEST(Options, HelpWinsUntilTheOptionsEnd) {
  // --bogus would make read_options fail, yet help is still found: the search looks at the raw
  // words and knows no specs.
  const char* with[] = {"kovris", "horn", "--bogus", "--help"};
  const char* after_end[] = {"kovris", "horn", "--", "--help"};
  EXPECT_TRUE(asks_for_help(4, with, 2));
  EXPECT_FALSE(asks_for_help(4, after_end, 2));
}

TEST(Options, AFlagIsGivenWhereverItStandsBeforeTheEnd) {
  struct Case {
    std::vector<const char*> argv;
    bool given;
  };
  const Case cases[] = {
      {{"kovris", "horn", "--json"}, true},
      {{"kovris", "horn", "--bogus", "--json"}, true},
      // Even where an option would take it as its value.
      {{"kovris", "horn", "--freq", "--json"}, true},
      {{"kovris", "horn", "--", "--json"}, false},
      {{"kovris", "horn", "--json=1"}, false},
      {{"kovris", "horn", "--jsonx"}, false},
      // The command's own name is not read.
      {{"kovris", "--json"}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(given_before_end(static_cast<int>(c.argv.size()), c.argv.data(),
                               2, "--json"),
              c.given)
        << c.argv.back();
}

TEST(Options, PlainDecimalsOnly) {
  struct Case {
    const char* text;
    double value;
  };
  // Exact comparison is sound here because the text and the literal round to the same double.
  // "1e-400" underflows to 0 and is accepted, as 0 is finite.
  const Case good[] = {{"150", 150},     {"-2.5", -2.5}, {"+3", 3},
                       {".5", 0.5},      {"5.", 5},      {"1e3", 1000},
                       {"2.5E-2", 0.025}, {"0", 0},      {"1e-400", 0}};
  for (const Case& c : good) {
    const auto v = parse_decimal(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  // Each text breaks the grammar at a different point: "1.2.3" stops at the second point with text
  // left over, "1e" lacks exponent digits, and "1,5" shows that a comma is no decimal point.
  for (const char* text : {"", " 1", "1 ", "0x10", "inf", "nan", "infinity",
                           "1e", "e3", ".", "-", "1,5", "1.2.3", "12abc",
                           "1e+", "--1"}) {
    // Preset to the other fault, so the check below passes only if parse_decimal really sets it.
    NumberFault fault = NumberFault::kTooLarge;
    EXPECT_FALSE(parse_decimal(text, &fault)) << text;
    EXPECT_EQ(fault, NumberFault::kNotDecimal) << text;
  }
  NumberFault fault = NumberFault::kNotDecimal;
  // Well formed but beyond the largest double, so the grammar check passes and the finite check
  // refuses it.
  EXPECT_FALSE(parse_decimal("1e999", &fault));
  EXPECT_EQ(fault, NumberFault::kTooLarge);
}

TEST(Options, CommaLists) {
  EXPECT_EQ(*parse_decimal_list("22.86,10.16"),
            (std::vector<double>{22.86, 10.16}));
  // Without a comma the whole text is the single item.
  EXPECT_EQ(*parse_decimal_list("7"), (std::vector<double>{7}));
  // Blanks are not skipped: "1, 2" fails at its second item " 2". A semicolon does not split, so
  // "1;2" is one item and no number.
  for (const char* text : {"", ",", "1,", ",1", "1,,2", "1;2", "1, 2"})
    EXPECT_FALSE(parse_decimal_list(text)) << text;
}

}  // namespace
