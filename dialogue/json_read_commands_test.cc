// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The test support the command tables stand on: the one JSON reader, the
// audit that names a figure no test holds, and the one cut of an entry's
// result lines. Each is given texts made here, whose answer is known.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/support/commands.h"

namespace {

TEST(CommandSupport, TheJsonReaderGivesEveryValueByItsPath) {
  const auto json = read_json(
      "{\"command\": \"lens\", \"input\": {\"freq_mhz\": 10368.5, "
      "\"inches\": false}, \"plates\": [{\"plate\": 1, \"shift_mm\": null}], "
      "\"words\": \"a \\\"b\\\"\", \"warnings\": []}\n");
  const std::map<std::string, std::string> expected = {
      {"command", "\"lens\""},
      {"input.freq_mhz", "10368.5"},
      {"input.inches", "false"},
      {"plates[0].plate", "1"},
      {"plates[0].shift_mm", "null"},
      {"words", "\"a \\\"b\\\"\""},
      {"warnings", "[]"}};
  EXPECT_EQ(json, expected);
  EXPECT_EQ(json_text(json, "words"), "a \"b\"");
  EXPECT_EQ(json_number(json, "input.freq_mhz"), 10368.5);
}

TEST(CommandSupport, TheJsonReaderRefusesWhatIsNoStrictJson) {
  for (const char* text : {"{\"a\": 1, \"a\": 2}\n", "{\"a\": NaN}\n",
                           "{\"a\": Infinity}\n", "{\"a\": 1\n", "gain 20\n"}) {
    const auto json = read_json(text);
    EXPECT_EQ(json.size(), 1u) << text;
    ASSERT_EQ(json.count(""), 1u) << text;
    // The reader's reason, for the test's message.
    EXPECT_EQ(json.at("").rfind("!", 0), 0u) << text << json.at("");
  }
  // A key repeated in another object is no repeat.
  EXPECT_EQ(read_json("{\"a\": {\"x\": 1}, \"b\": {\"x\": 2}}").count(""), 0u);
}

TEST(CommandSupport, AFigureNoTestHoldsIsNamed) {
  const auto json = read_json(
      "{\"command\": \"x\", \"input\": {\"freq_mhz\": 1}, \"gain_dbi\": 1.5, "
      "\"extra_mm\": 2, \"centre\": null, \"centre_words\": \"none\", "
      "\"zoned\": true, \"plates\": [{\"plate\": 1}, {\"plate\": 2}], "
      "\"warnings\": [\"w\"]}");
  // An input is held by the inputs' own table, words and flags are no
  // figures; every number and null else is named until it is held.
  EXPECT_EQ(unheld_figures(json, {"gain_dbi", "plates[0].plate"}),
            "centre = null\nextra_mm = 2\nplates[1].plate = 2\n");
  EXPECT_EQ(unheld_figures(json, {"gain_dbi", "extra_mm", "centre",
                                  "plates[0].plate", "plates[1].plate"}),
            "");
  EXPECT_EQ(unheld_figures(read_json("{\"a\": 1, \"a\": 2}"), {"a"}),
            "no JSON object read\n");
}

TEST(CommandSupport, ASchemaNumberNoDesignHeldIsNamed) {
  // Held over two objects, an array's items by their key alone.
  std::set<std::string> numbers;
  const std::set<std::string> figures = {"range_mm", "plates[0].plate"};
  unheld_figures(read_json("{\"range_mm\": 1, \"plates\": [{\"plate\": 1}],"
                           " \"input\": {\"freq_mhz\": 1}}"),
                 figures, &numbers);
  unheld_figures(
      read_json("{\"range_mm\": null, \"plates\": [{\"plate\": 2}]}"),
      figures, &numbers);
  EXPECT_EQ(numbers, (std::set<std::string>{"range_mm", "plates[].plate"}));
  // The range command's three figures: two not held.
  EXPECT_EQ(schema_numbers_not_held("range", {"rayleigh_distance_mm"}),
            "suggested_height_mm\nsource_height_mm\n");
  EXPECT_EQ(schema_numbers_not_held("range", {"rayleigh_distance_mm",
                                              "suggested_height_mm",
                                              "source_height_mm"}),
            "");
  EXPECT_NE(schema_numbers_not_held("no-such-command", {}), "");
}

TEST(CommandSupport, ResultLinesAreTheEntryBetweenItsMarkers) {
  const std::string entry =
      "\n\nTITLE\n\nFrequency in MHz: \nGain in dB: \n  Gain = 20 dBi\n"
      "Template [Yes or No]?  \nFile: \n  Radius = 5 mm\n";
  struct Case {
    std::vector<Segment> segments;
    std::string lines;
    std::string missing;
  };
  const Case cases[] = {
      // Around its prompts: all the rest, the line ends it opens with
      // dropped.
      {without_prompts({"\n\nTITLE\n\n", "Frequency in MHz: ", "\nGain in dB: ",
                        "Template [Yes or No]?  ", "\nFile: "}),
       "  Gain = 20 dBi\n\n  Radius = 5 mm\n", ""},
      // Two segments: from the end of one marker to the next other.
      {{{"Gain in dB: ", "Template"}, {"File: ", ""}},
       "  Gain = 20 dBi\n\n  Radius = 5 mm\n", ""},
      // A marker is looked for after the segment before, not before it.
      {{{"File: ", ""}, {"Gain in dB: ", ""}},
       "  Radius = 5 mm\n<no 'Gain in dB: '>", "[Gain in dB: ]"},
      {without_prompts({"\n\nTITLE\n\n", "Power in W: "}),
       "<no 'Power in W: '>", "[Power in W: ]"},
  };
  for (const Case& c : cases) {
    std::string missing;
    EXPECT_EQ(result_lines(entry, c.segments, &missing), c.lines);
    EXPECT_EQ(missing, c.missing);
  }
}

}  // namespace
