// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/command.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "console/message_break.h"
#include "console/units.h"

namespace {

const char kHelp[] = "Usage: kovris demo --freq MHZ --size MM\n";

/// A command line "kovris demo ARGS..." and its two streams.
struct Line {
  // argv points into the strings held by args, so args must not change once the constructor has
  // filled argv.
  std::vector<std::string> args;
  std::vector<const char*> argv;
  std::ostringstream out, err;
  explicit Line(std::vector<std::string> a) : args(std::move(a)) {
    // Command::read starts at argv[2], so the two words before the options have to be present
    // here.
    argv = {"kovris", "demo"};
    for (const std::string& s : args) argv.push_back(s.c_str());
  }
  // argv has no closing null pointer, unlike the one main receives, so this count is what bounds
  // it.
  int argc() const { return static_cast<int>(argv.size()); }
};

const std::vector<OptionSpec> kSpecs = {{"freq", "MHZ"}, {"size", "MM"},
                                        {"pair", "A,B"}};

TEST(Command, HelpWinsAndEndsWithStatus0) {
  Line l({"--bogus", "--help"});
  Command cmd("demo", kHelp, l.out, l.err);
  // --bogus comes first and would be a usage error by itself, yet --help wins. read returns false
  // although the status is 0, so a caller must stop on the result of read, not on a nonzero
  // status.
  EXPECT_FALSE(cmd.read(l.argc(), l.argv.data(), kSpecs));
  EXPECT_EQ(cmd.status(), 0);
  EXPECT_EQ(l.out.str(), kHelp);
  EXPECT_EQ(l.err.str(), "");
}

TEST(Command, UsageErrorsAreOneLineWithStatus2) {
  struct Case {
    std::vector<std::string> args;
    const char* line;
    bool json;  ///< the line asked for JSON: the same words as an object
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'", false},
      {{"extra"},
       "unexpected argument 'extra' (kovris demo --help lists the options)",
       false},
      {{"--size", "1"}, "--freq is needed", false},
      {{"--freq", "0x10"}, "--freq needs a number, not '0x10'", false},
      {{"--freq", "inf", "--json"}, "--freq needs a number, not 'inf'", true},
      // --json counts wherever it stands before a "--", even on a line
      // that cannot be read.
      {{"--bogus", "--json"}, "unknown option '--bogus'", true},
      {{"--json", "--bogus"}, "unknown option '--bogus'", true},
      {{"--json", "--json"}, "--json is given twice; give it once", true},
      {{"--json", "--freq"}, "--freq needs a value", true},
      {{"--json", "extra"},
       "unexpected argument 'extra' (kovris demo --help lists the options)",
       true},
      {{"--size", "1", "--json"}, "--freq is needed", true},
      {{"--json=1"}, "--json takes no value", false},
      {{"--freq", "10", "--", "--json"},
       "unexpected argument '--json' (kovris demo --help lists the options)",
       false},
      // Read as the value of --size, it asked for none.
      {{"--size", "--json"}, "--freq is needed", false},
  };
  for (const Case& c : cases) {
    Line l(c.args);
    Command cmd("demo", kHelp, l.out, l.err);
    double freq = 0;
    const bool ok = cmd.read(l.argc(), l.argv.data(), kSpecs, false) &&
                    cmd.number("freq", Range::positive(), freq);
    EXPECT_FALSE(ok);
    EXPECT_EQ(cmd.status(), 2);
    EXPECT_EQ(l.err.str(), std::string("kovris demo: ") + c.line + "\n");
    // Without --json a usage error is no result: nothing on the output.
    EXPECT_EQ(l.out.str(),
              c.json ? std::string("{\"error\": \"") + c.line + "\"}\n" : "")
        << c.line;
  }
}

TEST(Command, HelpWinsOverJsonAndPrintsOnlyTheHelp) {
  Line l({"--json", "--bogus", "--help"});
  Command cmd("demo", kHelp, l.out, l.err);
  EXPECT_FALSE(cmd.read(l.argc(), l.argv.data(), kSpecs));
  EXPECT_EQ(cmd.status(), 0);
  EXPECT_EQ(l.out.str(), kHelp);
  EXPECT_EQ(l.err.str(), "");
}

TEST(Command, OneOperandAndATableWithoutJson) {
  // kovris pattern's shape: one TEMPLATE at most, no --json.
  struct Case {
    std::vector<std::string> args;
    bool read;
    const char* operand;  ///< nullptr: none
    const char* err;
  };
  const Case cases[] = {
      {{"--freq", "1"}, true, nullptr, ""},
      {{"h.ps", "--freq", "1"}, true, "h.ps", ""},
      {{"--freq", "1", "--", "-h.ps"}, true, "-h.ps", ""},
      {{"a.ps", "b.ps"}, false, nullptr,
       "kovris demo: one TEMPLATE only, not also 'b.ps'\n"},
  };
  for (const Case& c : cases) {
    Line l(c.args);
    Command cmd("demo", kHelp, l.out, l.err);
    cmd.takes_operand("TEMPLATE");
    EXPECT_EQ(cmd.read(l.argc(), l.argv.data(), kSpecs, false), c.read)
        << c.args[0];
    EXPECT_EQ(l.err.str(), c.err);
    // No --json on these lines: no error object either.
    EXPECT_EQ(l.out.str(), "");
    EXPECT_EQ(cmd.status(), c.read ? 0 : 2);
    if (c.read && c.operand) {
      ASSERT_NE(cmd.operand(), nullptr);
      EXPECT_EQ(*cmd.operand(), c.operand);
    } else if (c.read) {
      EXPECT_EQ(cmd.operand(), nullptr);
    }
  }
}

TEST(Command, ATextValueWithAControlCharacterIsAUsageError) {
  // Only the values named TEXT: a number or a file name is not text for a
  // file's comment, and goes its own way.
  const std::vector<OptionSpec> specs = {{"freq", "MHZ"}, {"note", "TEXT"},
                                         {"out", "FILE"}};
  struct Case {
    std::vector<std::string> args;
    const char* err;  ///< nullptr: read
  };
  const Case cases[] = {
      {{"--note", "one\ntwo"}, "kovris demo: --note holds a line feed\n"},
      {{"--note=tab\there", "--json"}, "kovris demo: --note holds a tab\n"},
      {{"--freq", "10", "--note", "\x1b"}, "kovris demo: --note holds an escape\n"},
      {{"--note", "plain (text) 100%"}, nullptr},
      {{"--note", ""}, nullptr},
      {{"--out", "a\tb.ps"}, nullptr},
  };
  for (const Case& c : cases) {
    Line l(c.args);
    Command cmd("demo", kHelp, l.out, l.err);
    const bool read = cmd.read(l.argc(), l.argv.data(), specs, false);
    EXPECT_EQ(read, c.err == nullptr) << c.args[0];
    // With --json the usage error is also the object of its words.
    const bool json = c.args.back() == "--json";
    const std::string words =
        c.err ? std::string(c.err).substr(13, std::strlen(c.err) - 14) : "";
    EXPECT_EQ(l.out.str(), json ? "{\"error\": \"" + words + "\"}\n" : "");
    EXPECT_EQ(l.err.str(), c.err ? c.err : "") << c.args[0];
    EXPECT_EQ(cmd.status(), c.err ? 2 : 0);
  }
}

TEST(Command, RefusalsInTheConsolesWordsAndAsJson) {
  // The words are the questions' own: "The answer 0 is not accepted here:
  // enter a number from 0.001 to 10000000." (console/console.h), after the
  // option they refuse.
  struct Case {
    const char* value;
    const char* words;
  };
  const Case cases[] = {
      {"0",
       "--freq: The answer 0 is not accepted here: enter a number from 0.001 "
       "to 10000000."},
      {"1e999",
       "--freq: The number 1e999 is too large to use: enter a number from "
       "0.001 to 10000000."},
  };
  for (const Case& c : cases) {
    for (bool json : {false, true}) {
      std::vector<std::string> args = {"--freq", c.value};
      if (json) args.push_back("--json");
      Line l(args);
      Command cmd("demo", kHelp, l.out, l.err);
      ASSERT_TRUE(cmd.read(l.argc(), l.argv.data(), kSpecs, false));
      double freq = 0;
      EXPECT_FALSE(cmd.number("freq", Range::between(0.001, 10000000), freq));
      EXPECT_EQ(cmd.status(), 2);
      EXPECT_EQ(l.err.str(), std::string("kovris demo: ") + c.words + "\n");
      EXPECT_EQ(l.out.str(),
                json ? std::string("{\"error\": \"") + c.words + "\"}\n" : "");
    }
  }
}

TEST(Command, LengthsInTheUsersUnit) {
  {
    Line l({"--size", "10", "--inches"});
    Command cmd("demo", kHelp, l.out, l.err);
    ASSERT_TRUE(cmd.read(l.argc(), l.argv.data(), kSpecs));
    EXPECT_TRUE(english_in_force());
    double mm = 0;
    ASSERT_TRUE(cmd.length("--size", *cmd.options().value("size"),
                           Range::positive(), Overflow::kLength, mm));
    // 10 inches with the single-precision 25.4 of the unit switch.
    EXPECT_EQ(mm, 10 * static_cast<double>(25.4f));
    double big = 0;
    EXPECT_FALSE(cmd.length("--size", "1e308", Range::positive(),
                            Overflow::kLength, big));
    EXPECT_EQ(l.err.str(),
              "kovris demo: --size: The length 1e+308 inches is too large to "
              "use: enter a smaller length.\n");
  }
  // The command puts the metric setting back when it ends.
  EXPECT_FALSE(english_in_force());
  Line l({"--inches"});
  Command cmd("demo", kHelp, l.out, l.err);
  // A command without lengths has no --inches.
  EXPECT_FALSE(cmd.read(l.argc(), l.argv.data(), kSpecs, false));
  EXPECT_EQ(l.err.str(), "kovris demo: unknown option '--inches'\n");
}

TEST(Command, ListsOfNumbers) {
  // "1" and "1,2,3" have the wrong count; "1,x" and "0x1,2" have the right count but an item that
  // is not a plain decimal.
  for (const char* bad : {"1", "1,2,3", "1,x", "", "0x1,2"}) {
    Line l({"--pair", bad});
    Command cmd("demo", kHelp, l.out, l.err);
    ASSERT_TRUE(cmd.read(l.argc(), l.argv.data(), kSpecs));
    std::vector<std::string> items;
    EXPECT_FALSE(cmd.items("pair", 2, "A,B", items)) << bad;
    EXPECT_EQ(l.err.str(),
              std::string("kovris demo: --pair needs A,B, not '") + bad +
                  "'\n");
  }
  Line l({"--pair", "1.5,1e999"});
  Command cmd("demo", kHelp, l.out, l.err);
  ASSERT_TRUE(cmd.read(l.argc(), l.argv.data(), kSpecs));
  std::vector<std::string> items;
  // An item too large is a number: the refusal is left to `number`.
  ASSERT_TRUE(cmd.items("pair", 2, "A,B", items));
  // The items come back as typed, not converted, so a later refusal can quote them.
  EXPECT_EQ(items, (std::vector<std::string>{"1.5", "1e999"}));
}

TEST(Command, ResultLinesWarningsAndTheStepsOwnRefusals) {
  for (bool json : {false, true}) {
    std::vector<std::string> args = {"--freq", "10"};
    if (json) args.push_back("--json");
    Line l(args);
    Command cmd("demo", kHelp, l.out, l.err);
    ASSERT_TRUE(cmd.read(l.argc(), l.argv.data(), kSpecs, false));
    Console& con = cmd.console();
    con.out << "\n\n   Result = 5 \n";
    cmd.warn(" WARNING - printed among the results \n");
    cmd.say_warning("ERROR: something to note\n");
    // What a step would say on the console's error stream is no warning:
    // the command gives its warnings itself.
    con.refuse("not a warning");
    con.err << "nor this\n";
    EXPECT_EQ(cmd.finish([](JsonWriter& j) { j.field("result", 5.0); }), 0);
    EXPECT_EQ(l.out.str(),
              json ? "{\"command\": \"demo\", \"result\": 5, \"warnings\": "
                     "[\"ERROR: something to note\", \"WARNING - printed "
                     "among the results\"]}\n"
                   : "   Result = 5 \n");
    EXPECT_EQ(l.err.str(), "kovris demo: ERROR: something to note\n");
  }
  Line l({"--freq", "10", "--json"});
  Command cmd("demo", kHelp, l.out, l.err);
  ASSERT_TRUE(cmd.read(l.argc(), l.argv.data(), kSpecs, false));
  cmd.console().out << "kept\n";
  cmd.say_warning("a warning a refusal ends unsaid");
  EXPECT_FALSE(cmd.refuse("\n\n *** ERROR - too wide \n\n *** Probably not.\n"));
  EXPECT_EQ(cmd.status(), 2);
  EXPECT_EQ(l.err.str(), "kovris demo: *** ERROR - too wide *** Probably not.\n");
  EXPECT_EQ(l.out.str(),
            "{\"error\": \"*** ERROR - too wide *** Probably not.\"}\n");
}

TEST(Command, AMessageTheScreenBreaksOverLinesIsOneWarning) {
  // Each message one line on the error stream and one JSON string, however
  // many lines the dialogue would give it; two messages stay two.
  for (bool json : {false, true}) {
    std::vector<std::string> args = {"--freq", "10"};
    if (json) args.push_back("--json");
    Line l(args);
    Command cmd("demo", kHelp, l.out, l.err);
    ASSERT_TRUE(cmd.read(l.argc(), l.argv.data(), kSpecs, false));
    Console& con = cmd.console();
    con.out << "   Result = 5 \n";
    std::ostringstream screen;
    screen << " \n\nA long note that the screen," << message_break
           << "breaks in two.\n\n";
    cmd.say_warning(screen.str());
    cmd.say_warning("A second note.");
    cmd.say_warning(" \n\n");  // no words, no warning
    EXPECT_EQ(cmd.finish([](JsonWriter& j) { j.field("result", 5.0); }), 0);
    EXPECT_EQ(l.out.str(),
              json ? "{\"command\": \"demo\", \"result\": 5, \"warnings\": "
                     "[\"A long note that the screen, breaks in two.\", "
                     "\"A second note.\"]}\n"
                   : "   Result = 5 \n");
    EXPECT_EQ(l.err.str(),
              "kovris demo: A long note that the screen, breaks in two.\n"
              "kovris demo: A second note.\n");
  }
}

}  // namespace

TEST(Command, ARefusalNamesItsOptionAndTheItemsMeaning) {
  struct Case {
    Subject of;
    const char* typed;
    const char* words;
    const char* line;
  };
  const Case cases[] = {
      // An option of one value: its name before the question's own words.
      {"freq", "0",
       "The answer 0 is not accepted here: enter a number from 0.001 to "
       "10000000.",
       "--freq: The answer 0 is not accepted here: enter a number from 0.001 "
       "to 10000000."},
      {"--gain", "5", "Gain must be between 10 and 25 dB",
       "--gain: Gain must be between 10 and 25 dB"},
      // An item: its meaning takes the place of the question's subject.
      {{"--guide", "the H-plane side"}, "0",
       "The answer 0 is not accepted here: enter a number from 0.001 to "
       "1000000.",
       "--guide: the H-plane side 0 is not accepted here: enter a number "
       "from 0.001 to 1000000."},
      {{"--horn", "the axial length"}, "1e999",
       "The number 1e999 is too large to use: enter a number from 0.001 to "
       "1000000.",
       "--horn: the axial length 1e999 is too large to use: enter a number "
       "from 0.001 to 1000000."},
      // Words of another kind follow the item and its value; blanks and
      // line ends of the entry's lines are made one line.
      {{"--guide", "the H-plane side"}, "-22.86",
       " ERROR - frequency out of waveguide range \n",
       "--guide: the H-plane side -22.86 is not accepted here: ERROR - "
       "frequency out of waveguide range"},
      {{"--point 30,1e-320", "the position"}, "1e-320",
       "That number is too small\n to hold.",
       "--point 30,1e-320: the position 1e-320 is not accepted here: That "
       "number is too small to hold."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(subject_refusal(c.of, c.typed, c.words), c.line);
}
