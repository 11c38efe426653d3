// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Every option of every command, given a value it refuses: the one line on
// the error stream names that option and, for an item of a comma list, the
// item by its meaning, before the entry's (or the pattern model's) words.
// And every kind of usage error and file failure of every command with
// --json: the same line on the error stream, and one JSON object of its
// words on the standard output.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "dialogue/support/commands.h"
#include "dialogue/support/kovris_run.h"

namespace {

/// A good command line, and for each of its options a value it refuses:
/// the refusal names that option and, for an item of a list, the item.
struct OptionRefused {
  // The first word is the command's name and the options follow, each option and its value as
  // separate words. The test reads good[0] to build the "kovris CMD: " prefix, so a line without a
  // command would break it.
  std::vector<std::string> good;  ///< a command line that is accepted
  // It need not stand in the good line. When it does not, as with --step for pattern, replaced()
  // appends the option and its bad value to the line.
  const char* option;             ///< whose value is replaced
  // This is the whole new value of the option. For a comma list the row therefore repeats the good
  // items beside the bad one, as in "22.86,0".
  const char* bad;                ///< by this
  // Only the beginning is compared. A row that stops at "--freq: " checks the option alone, and
  // one that goes on to "the H-plane side 0 " checks the item and its echoed value too.
  const char* named;              ///< how the refusal begins, after "kovris CMD: "
  /// The good line is run too (not for simulate, whose good line would run
  /// the field solver: its refusals come before).
  bool run_good = true;
};

// Takes the line by value, so the good line in the table stays as it was and can be used again by
// the accepted run. The result differs from it in one option only.
std::vector<std::string> replaced(std::vector<std::string> args,
                                  const std::string& option,
                                  const std::string& value) {
  // Stopping one short of the end keeps args[i + 1] inside the vector. With an empty line the test
  // is 1 < 0, so the loop does not run and no size is subtracted below zero.
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == option) {
      // For the horn line with --gain and "30", the option is found at i = 5 and word 6 changes
      // from "20" to "30".
      args[i + 1] = value;
      // Only the first occurrence is changed, and the return keeps the option from being appended
      // a second time below.
      return args;
    }
  // The option was not in the line. For pattern with --fd and "0", the line gains the two words
  // "--fd" "0" at its end.
  args.push_back(option);
  args.push_back(value);
  return args;
}

// All rows run in one test with EXPECT checks, so one wrong refusal does not hide those after it.
// Each row changes a single value of a line that is otherwise accepted.
TEST(RefusedOptions, EveryRefusedValueNamesItsOption) {
  const std::vector<std::string> horn = {"horn", "--freq", "10368", "--guide",
                                         "22.86,10.16", "--gain", "20"};
  const std::vector<std::string> horn_gain = {
      "horn-gain", "--freq", "10000", "--guide", "22.86,10.16", "--horn",
      "140,104,156"};
  const std::vector<std::string> feed = {"feed-horn", "--freq", "10000",
                                         "--guide", "WR90", "--fd", "0.8"};
  const std::vector<std::string> cone = {"cone", "--freq", "10000", "--guide",
                                         "20", "--aperture", "100",
                                         "--length", "150"};
  // The cone of the line above with --flare in the place of --length, so that --flare has a good
  // value to be replaced in a line of its own.
  const std::vector<std::string> flare = {"cone", "--freq", "10000", "--guide",
                                          "20", "--aperture", "100",
                                          "--flare", "15"};
  const std::vector<std::string> optimum = {"optimum-cone", "--freq", "10000",
                                            "--gain", "20", "--guide", "20"};
  const std::vector<std::string> w2imu = {"w2imu", "--freq", "10000",
                                          "--guide", "20", "--aperture", "42",
                                          "--fd", "0.6"};
  const std::vector<std::string> dish = {"dish", "--freq", "10000",
                                         "--diameter", "600", "--fd", "0.5"};
  // The dish again, given by its depth in the place of --fd, which gives --depth its own row in
  // the table.
  const std::vector<std::string> deep = {"dish", "--freq", "10000",
                                         "--diameter", "600", "--depth", "75"};
  const std::vector<std::string> offset = {
      "offset-dish", "--freq", "10000", "--large-axis", "600", "--small-axis",
      "540", "--depth", "55", "--position", "270"};
  // offset-fit takes the words of offset-dish and a --point besides. Changing a size in `offset`
  // therefore changes this line too, and its rows must still hold.
  std::vector<std::string> fit = offset;
  fit[0] = "offset-fit";
  fit.insert(fit.end(), {"--point", "40,150"});
  const std::vector<std::string> lens = {
      "lens", "--freq", "10000", "--diameter", "300", "--spacing", "20",
      "--guide", "22.86,10.16", "--horn", "80,60,150"};
  const std::vector<std::string> range = {"range", "--freq", "10000",
                                          "--aperture", "600", "--length",
                                          "30", "--height", "2"};
  const std::vector<std::string> noise = {
      "noise-gain", "--freq", "10000", "--excess-noise", "15.2",
      "--standard-gain", "20", "--readings", "3.5,2,150"};
  const std::vector<std::string> sky = {"sky-noise", "--sky-temp", "10",
                                        "--ground-temp", "290", "--y-factor",
                                        "3"};
  const std::vector<std::string> pattern = {"pattern", "--freq", "10000",
                                            "--guide", "22.86,10.16", "--horn",
                                            "78,58,37"};
  const std::vector<std::string> pattern_cone = {
      "pattern", "--freq", "10000", "--guide", "20", "--cone", "100,150"};
  // The same options as pattern under another command name. These rows set run_good to false, so
  // the line is run only with a value that is refused.
  std::vector<std::string> simulate = pattern;
  simulate[0] = "simulate";
  // A refusal may name two options though one value was changed: cone with --aperture 10 beside
  // --guide 20 is expected to begin "--guide and --aperture: ". The value 1e999 is beyond the
  // range of a double, so such rows try a number that overflows. A new row must start from a line
  // that is accepted but for its bad value; run_good may be left out and is then true.
  const OptionRefused cases[] = {
      {horn, "--freq", "0", "--freq: The answer 0 "},
      {horn, "--guide", "0,10.16", "--guide: the H-plane side 0 "},
      {horn, "--guide", "22.86,0", "--guide: the E-plane side 0 "},
      {horn, "--guide", "22.86,1e999", "--guide: the E-plane side 1e999 "},
      {horn, "--gain", "30", "--gain: "},
      {horn, "--gain", "1e999", "--gain: The number 1e999 "},
      {horn_gain, "--freq", "-1", "--freq: The answer -1 "},
      {horn_gain, "--guide", "10,10.16", "--guide: the H-plane side 10 "},
      {horn_gain, "--horn", "0,104,156", "--horn: the H-plane aperture 0 "},
      {horn_gain, "--horn", "140,0,156", "--horn: the E-plane aperture 0 "},
      {horn_gain, "--horn", "140,104,0", "--horn: the axial length 0 "},
      {feed, "--freq", "0", "--freq: "},
      {feed, "--guide", "60,10", "--guide: the H-plane side 60 "},
      {feed, "--fd", "0", "--fd: "},
      {feed, "--fd", "101", "--fd: "},
      {cone, "--freq", "0", "--freq: "},
      {cone, "--guide", "1e999", "--guide: "},
      {cone, "--guide", "10", "--guide and --aperture: "},
      {cone, "--aperture", "10", "--guide and --aperture: "},
      {cone, "--aperture", "1e999", "--aperture: "},
      {cone, "--length", "0", "--length: "},
      {flare, "--flare", "90", "--flare: "},
      {optimum, "--freq", "0", "--freq: "},
      {optimum, "--gain", "9", "--gain: "},
      {optimum, "--gain", "10.2", "--gain: "},
      {optimum, "--guide", "17", "--guide: "},
      {w2imu, "--freq", "0", "--freq: "},
      {w2imu, "--guide", "17", "--guide and --aperture: "},
      {w2imu, "--aperture", "30", "--guide and --aperture: "},
      {w2imu, "--fd", "0", "--fd: "},
      {dish, "--freq", "0", "--freq: "},
      {dish, "--diameter", "0", "--diameter: "},
      {dish, "--fd", "-1", "--fd: "},
      {deep, "--depth", "0", "--depth: "},
      {offset, "--freq", "0", "--freq: "},
      {offset, "--large-axis", "0", "--large-axis: "},
      {offset, "--small-axis", "0", "--small-axis: "},
      {offset, "--depth", "0", "--depth: "},
      {offset, "--position", "1e999", "--position: "},
      {fit, "--large-axis", "20000", "--large-axis: "},
      {fit, "--point", "700,150", "--point 700,150: the depth 700 "},
      {fit, "--point", "40,-1", "--point 40,-1: the position -1 "},
      {lens, "--freq", "0", "--freq: "},
      {lens, "--diameter", "0", "--diameter: "},
      {lens, "--diameter", "5", "--diameter: "},
      {lens, "--spacing", "14", "--spacing: "},
      {lens, "--guide", "10,10.16", "--guide: the H-plane side 10 "},
      {lens, "--guide", "22.86,0", "--guide: the E-plane side 0 "},
      {lens, "--horn", "0,60,150", "--horn: the H-plane aperture 0 "},
      {lens, "--horn", "80,0,150", "--horn: the E-plane aperture 0 "},
      {lens, "--horn", "80,60,0", "--horn: the axial length 0 "},
      {lens, "--horn", "80,9,150", "--horn: "},
      {range, "--freq", "0", "--freq: "},
      {range, "--aperture", "0", "--aperture: "},
      {range, "--length", "0", "--length: "},
      {range, "--height", "1e306", "--height: "},
      {noise, "--freq", "0", "--freq: "},
      {noise, "--excess-noise", "1e39", "--excess-noise: "},
      {noise, "--standard-gain", "1e39", "--standard-gain: "},
      {noise, "--readings", "1e999,2,150",
       "--readings 1e999,2,150: the standard antenna's noise figure 1e999 "},
      {noise, "--readings", "3.5,1e999",
       "--readings 3.5,1e999: the noise figure of the antenna under test "
       "1e999 "},
      {noise, "--readings", "3.5,2,0", "--readings 3.5,2,0: the diameter 0 "},
      {sky, "--sky-temp", "-1", "--sky-temp: "},
      {sky, "--ground-temp", "-5", "--ground-temp: "},
      {sky, "--y-factor", "1e-17", "--y-factor 1e-17: "},
      {sky, "--y-factor", "1e999", "--y-factor: "},
      // The pattern model's own words, after the option and item.
      {pattern, "--freq", "0", "--freq: no horn: "},
      {pattern, "--guide", "0,10.16",
       "--guide: the H-plane side 0 is not accepted here: no horn: "},
      {pattern, "--guide", "10,5",
       "--guide: the H-plane side 10 is not accepted here: no horn: a "
       "waveguide 10 mm wide is cut off"},
      {pattern, "--guide", "22.86,-1",
       "--guide: the E-plane side -1 is not accepted here: "},
      {pattern, "--horn", "20,58,37",
       "--horn: the H-plane aperture 20 is not accepted here: no horn: the "
       "H-plane aperture is narrower than the waveguide"},
      {pattern, "--horn", "78,5,37",
       "--horn: the E-plane aperture 5 is not accepted here: "},
      {pattern, "--horn", "78,58,0",
       "--horn: the axial length 0 is not accepted here: "},
      {pattern, "--horn", "2000,58,37", "--horn: no horn: "},
      {pattern, "--fd", "0", "--fd must be"},
      {pattern, "--step", "0", "--step must be"},
      {pattern, "--to", "200", "--to must be"},
      {pattern_cone, "--guide", "15",
       "--guide: the diameter 15 is not accepted here: no horn: a circular "
       "waveguide of 15 mm is cut off"},
      {pattern_cone, "--cone", "10,150",
       "--cone: the aperture diameter 10 is not accepted here: "},
      {pattern_cone, "--cone", "100,-1",
       "--cone: the axial length -1 is not accepted here: "},
      {simulate, "--freq", "0", "--freq: no horn: ", false},
      {simulate, "--guide", "10,5",
       "--guide: the H-plane side 10 is not accepted here: ", false},
      {simulate, "--horn", "78,0,37",
       "--horn: the E-plane aperture 0 is not accepted here: ", false},
      {simulate, "--threads", "0", "--threads needs", false},
  };
  // Good lines already run, by their joined words. Rows share them: the six horn rows cost one
  // accepted run instead of six. Only the presence of a key is looked at, not its value.
  std::map<std::string, bool> accepted;
  for (const OptionRefused& c : cases) {
    const std::string me = "kovris " + c.good[0] + ": ";
    const std::string line = me + c.named;
    // Shows the expected beginning with a failed check, which is what tells the rows of the loop
    // apart.
    SCOPED_TRACE(line);
    // The good line itself is accepted, so the refusal is the one value's.
    const std::string key = [&c] {
      // Joins the words with a space after each. No word in these lines holds a space, so two
      // different lines cannot give the same key.
      std::string k;
      for (const std::string& a : c.good) k += a + " ";
      return k;
    }();
    if (c.run_good && !accepted.count(key)) {
      const RunResult ok = run_kovris_with(c.good);
      EXPECT_EQ(ok.status, 0) << ok.err;
      // Set whether or not the run succeeded, so a good line that fails is reported once and not
      // again for each row that shares it.
      accepted[key] = true;
    }
    // The refused run must end with status 2 and leave the standard output empty, so that a script
    // reading that output gets no partial result.
    const RunResult r = run_kovris_with(replaced(c.good, c.option, c.bad));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Compares the first line.size() characters, a test for "begins with". An error text shorter
    // than that compares unequal and fails the check without an exception.
    EXPECT_EQ(r.err.compare(0, line.size(), line), 0) << r.err;
    // A single newline means a single line: a second message or a usage text after the refusal
    // would fail here.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

/// A good line of each command that writes a JSON object, and what it
/// writes a file with.
struct JsonCommand {
  // The order matters to kFailures: good[0] is the command, good[1] an option it cannot do
  // without, and good[2] that option's value, a number. The rest begins at index 3. A good line
  // that starts with an optional or non-numeric option would break several kinds of failure.
  std::vector<std::string> good;
  // With nullptr both kinds of file failure are passed over for the command.
  const char* file_option;  ///< "--template", "--report", "--plot" or nullptr
  bool description;         ///< takes --description TEXT with --template
  // Looked at only when file_option is set, so its value makes no difference in a row with
  // nullptr.
  bool full_device = true;  ///< its file may be /dev/full (no ending asked)
  // When true, the kind that adds the word "extra" is passed over, as that word could be taken for
  // the TEMPLATE.
  bool operand = false;     ///< takes a TEMPLATE operand
  /// The good line is run too (not for simulate, whose good line would run
  /// the field solver).
  bool run_good = true;
};

// The fields after the words are given by position: for pattern, "--plot", false, false, true sets
// description and full_device to false and operand to true. Lines need not start with --freq
// (sky-noise starts with --sky-temp), which is why the failures use good[1] and not a fixed option
// name.
const JsonCommand kJsonCommands[] = {
    {{"horn", "--freq", "10368", "--guide", "WR90", "--gain", "20"},
     "--template", true},
    {{"horn-gain", "--freq", "10000", "--guide", "22.86,10.16", "--horn",
      "140,104,156"},
     "--template", true},
    {{"feed-horn", "--freq", "10000", "--guide", "WR90", "--fd", "0.8"},
     "--template", true},
    {{"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
      "--length", "150"},
     "--template", true},
    {{"optimum-cone", "--freq", "10000", "--gain", "20", "--guide", "20"},
     "--template", true},
    {{"w2imu", "--freq", "10000", "--guide", "20", "--aperture", "42"},
     "--template", true},
    {{"dish", "--freq", "10000", "--diameter", "600", "--fd", "0.5"},
     "--template", true},
    {{"offset-dish", "--freq", "10000", "--large-axis", "600",
      "--small-axis", "540", "--depth", "55", "--position", "270"},
     nullptr, false},
    {{"offset-fit", "--freq", "10000", "--large-axis", "600", "--small-axis",
      "540", "--depth", "55", "--position", "270", "--point", "40,150"},
     nullptr, false},
    {{"lens", "--freq", "10000", "--diameter", "300", "--spacing", "20",
      "--guide", "22.86,10.16", "--horn", "80,60,150"},
     "--report", false},
    {{"range", "--freq", "10000", "--aperture", "600", "--length", "30",
      "--height", "2"},
     nullptr, false},
    {{"noise-gain", "--freq", "10000", "--excess-noise", "15.2",
      "--standard-gain", "20", "--readings", "3.5,2,150"},
     nullptr, false},
    {{"sky-noise", "--sky-temp", "10", "--ground-temp", "290", "--y-factor",
      "3"},
     nullptr, false},
    {{"sun-noise", "--freq", "10368", "--flux", "100", "--gain", "30",
      "--system-temp", "100"},
     nullptr, false},
    {{"pattern", "--freq", "10000", "--guide", "22.86,10.16", "--horn",
      "78,58,37"},
     "--plot", false, false, true},
    {{"simulate", "--freq", "10000", "--guide", "22.86,10.16", "--horn",
      "78,58,37"},
     nullptr, false, false, true, false},
};

/// One way to get a command line wrong, made from a good line.
struct Failure {
  // Used only in the trace of a failed check, beside the command's name.
  const char* kind;
  /// The line, from the good one; empty when the command has no such line.
  std::vector<std::string> (*line)(const JsonCommand& c);
  /// How the error stream's line begins after "kovris CMD: ", "" to take
  /// what it says.
  std::string (*begins)(const JsonCommand& c);
  // Also chooses the checks made: 2, a usage error, asks for an empty standard output in the plain
  // run; 1, a file failure, asks for the file's name and the system's reason in the message.
  int status;
  /// Where --json is put: first after the command's name, or last. An
  /// option left without its value takes the word after it as its value,
  /// so its --json comes first.
  bool json_first;
};

// Appends to its own copy of the line, so the parameter shared by all the failures of a command is
// left alone.
std::vector<std::string> plus(std::vector<std::string> args,
                              const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The lambdas capture nothing, so they convert to the plain function pointers of Failure. The
// conversion needs the exact return type, hence std::string("...") around the bare literals. An
// empty vector from the first lambda makes the test skip the kind for that command.
const Failure kFailures[] = {
    {"an unknown option",
     [](const JsonCommand& c) { return plus(c.good, {"--bogus"}); },
     [](const JsonCommand&) { return std::string("unknown option '--bogus'"); },
     2, false},
    {"an unknown option before any other",
     [](const JsonCommand& c) {
       // Gives "horn --bogus --freq 10368 ...": the unknown word stands where the first option
       // should, and the same message is asked for as when it comes last.
       std::vector<std::string> args = {c.good[0], "--bogus"};
       args.insert(args.end(), c.good.begin() + 1, c.good.end());
       return args;
     },
     [](const JsonCommand&) { return std::string("unknown option '--bogus'"); },
     2, false},
    {"an option given twice",
     [](const JsonCommand& c) { return plus(c.good, {c.good[1], c.good[2]}); },
     [](const JsonCommand& c) {
       // The line repeats good[1] with the same value, as in "horn --freq 10368 ... --freq 10368".
       // It is refused even though the two values agree.
       return c.good[1] + " is given twice; give it once";
     },
     2, true},
    {"an option without its value",
     [](const JsonCommand& c) {
       // Skipping three words drops the command, its first option and that option's value. The
       // option alone then goes to the end, as in "horn --guide WR90 --gain 20 --freq", where no
       // word is left to be its value.
       std::vector<std::string> args = {c.good[0]};
       args.insert(args.end(), c.good.begin() + 3, c.good.end());
       return plus(args, {c.good[1]});
     },
     [](const JsonCommand& c) { return c.good[1] + " needs a value"; }, 2,
     true},
    {"a missing option",
     [](const JsonCommand& c) {
       // The same cut as for an option without its value, but the option is not put back: "horn
       // --guide WR90 --gain 20" lacks --freq altogether.
       std::vector<std::string> args = {c.good[0]};
       args.insert(args.end(), c.good.begin() + 3, c.good.end());
       return args;
     },
     [](const JsonCommand& c) { return c.good[1] + " is needed"; }, 2, true},
    {"a value that is not a number",
     [](const JsonCommand& c) {
       std::vector<std::string> args = c.good;
       // Word 2 is the value of the first option, so for horn this makes "--freq x".
       args[2] = "x";
       return args;
     },
     [](const JsonCommand& c) { return c.good[1] + " needs "; }, 2, false},
    {"an operand",
     [](const JsonCommand& c) {
       return c.operand ? std::vector<std::string>() : plus(c.good, {"extra"});
     },
     [](const JsonCommand& c) {
       // The message is given to its end here, with the command's name in the hint, so a change to
       // that hint must be made here too.
       return "unexpected argument 'extra' (kovris " + c.good[0] +
              " --help lists the options)";
     },
     2, true},
    {"a description with a control character",
     [](const JsonCommand& c) {
       // The \t is a real tab inside one argument. The template is named as well, so that the
       // description's text is the only thing wrong with the line.
       return c.description
                  ? plus(c.good, {"--template", "t.ps", "--description",
                                  "tab\tbetween"})
                  : std::vector<std::string>();
     },
     [](const JsonCommand&) {
       return std::string("--description holds a tab");
     },
     2, false},
    {"a description without a template",
     [](const JsonCommand& c) {
       return c.description ? plus(c.good, {"--description", "d"})
                            : std::vector<std::string>();
     },
     [](const JsonCommand&) {
       return std::string("--description goes with --template");
     },
     2, true},
    {"a file in a folder that is not there",
     [](const JsonCommand& c) {
       // The file's name must stay the last word, as the test looks for args.back() in the
       // message. The folder is missing because the runs use a fresh temporary directory.
       return c.file_option ? plus(c.good, {c.file_option, "no-folder/f.ps"})
                            : std::vector<std::string>();
     },
     [](const JsonCommand&) { return std::string(""); }, 1, false},
    {"a file on a full device",
     [](const JsonCommand& c) {
       // /dev/full is the Linux device that opens normally but fails each write for want of space.
       // It tests an error that comes while writing, where the missing folder tests one on
       // opening.
       return c.file_option && c.full_device
                  ? plus(c.good, {c.file_option, "/dev/full"})
                  : std::vector<std::string>();
     },
     [](const JsonCommand&) { return std::string(""); }, 1, true},
};

/// Each command on its own, as the runs of the table take a while.
class UsageErrorsInJson : public ::testing::TestWithParam<JsonCommand> {};

// Each kind of failure is run twice, first plain and then with --json. The plain run's error line
// is the measure for both the error stream and the JSON object of the second run.
TEST_P(UsageErrorsInJson, EachKindGivesTheObjectOfTheErrorLinesWords) {
  // One directory serves all the runs of this command, so a file left by one of them would still
  // be there for the last check of the test.
  const std::string dir = make_temp_dir();
  const JsonCommand& c = GetParam();
  // If the good line itself failed, the failures made from it could be refused for some other
  // reason than their own.
  if (c.run_good) {
    const RunResult ok = run_kovris_with(c.good, "", dir);
    EXPECT_EQ(ok.status, 0) << c.good[0] << ok.err;
  }
  for (const Failure& f : kFailures) {
    const std::vector<std::string> args = f.line(c);
    // This must come before the runs: an empty vector means that the command has no such failure,
    // and args.back() and args.begin() + 1 below need words to work on.
    if (args.empty()) continue;
    const std::string me = "kovris " + c.good[0] + ": ";
    SCOPED_TRACE(c.good[0] + ": " + f.kind);
    const RunResult text = run_kovris_with(args, "", dir);
    EXPECT_EQ(text.status, f.status);
    // (kovris pattern prints its table before a plot it cannot write.)
    if (f.status == 2) {
      // Asked of usage errors only, which have to be found before anything is printed.
      EXPECT_EQ(text.out, "") << text.out;
    }
    // These two checks are ASSERTs because the cut below relies on them: with a text shorter than
    // the prefix, substr would throw. A failure here ends the test for this command.
    ASSERT_EQ(std::count(text.err.begin(), text.err.end(), '\n'), 1)
        << text.err;
    ASSERT_EQ(text.err.compare(0, me.size(), me), 0) << text.err;
    // Cuts off the prefix and the final newline. For "kovris horn: --freq is needed\n" the prefix
    // is 13 characters of 30, so 30 - 13 - 1 = 16 are kept: "--freq is needed".
    const std::string words =
        text.err.substr(me.size(), text.err.size() - me.size() - 1);
    // With an empty beginning, as the file failures have, this compares no characters and holds
    // for any words; the checks for status 1 take its place.
    EXPECT_EQ(words.compare(0, f.begins(c).size(), f.begins(c)), 0)
        << words;
    if (f.status == 1) {
      // The file's name and the system's reason, as the dialogue says.
      EXPECT_TRUE(words.find(args.back()) != std::string::npos)
          << words;
      // The reasons are the C library's English texts for ENOSPC and ENOENT, so this check depends
      // on the system and on its messages not being translated.
      EXPECT_TRUE(words.find(args.back() == "/dev/full"
                                 ? "No space left on device"
                                 : "No such file or directory") !=
                  std::string::npos)
          << words;
    }
    // --json counts wherever it stands before a "--".
    std::vector<std::string> json = {c.good[0], "--json"};
    // Copies from the second word on, since the command's name is already in place: "horn --json
    // --guide WR90 ...".
    json.insert(json.end(), args.begin() + 1, args.end());
    const RunResult r =
        run_kovris_with(f.json_first ? json : with_json(args), "", dir);
    EXPECT_EQ(r.status, f.status);
    // The whole text is compared, prefix and newline included: --json adds the object on the
    // standard output and changes nothing on the error stream.
    EXPECT_EQ(r.err, text.err);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    const auto values = read_json(r.out);
    // "error" has to be the only member, so no half-made results may stand beside it.
    EXPECT_EQ(values.size(), 1u) << r.out;
    // The object holds the words without "kovris CMD: " and without the newline, as cut out above.
    EXPECT_EQ(json_text(values, "error"), words) << r.out;
  }
  // After a "--" it is no option but an operand, and no JSON was asked.
  const RunResult after_end =
      run_kovris_with(plus(c.good, {"--", "--json"}), "", dir);
  // Asked of pattern and simulate too, though they take an operand.
  EXPECT_EQ(after_end.status, 2) << c.good[0];
  EXPECT_EQ(after_end.out, "") << c.good[0];
  // --help prints only the help, --json or not.
  const RunResult help = run_kovris_with({c.good[0], "--help"});
  // --bogus stands before --help, so the help must win over a usage error that comes earlier in
  // the line.
  const RunResult json_help =
      run_kovris_with({c.good[0], "--json", "--bogus", "--help"});
  EXPECT_EQ(json_help.status, 0) << c.good[0];
  EXPECT_EQ(json_help.out, help.out) << c.good[0];
  EXPECT_EQ(json_help.err, "") << c.good[0];
  // The line with the refused description named t.ps as its template. The refusal has to come
  // before the file is made, or an unwanted t.ps would be left behind.
  EXPECT_FALSE(file_exists(dir + "/t.ps"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryJsonCommand, UsageErrorsInJson, ::testing::ValuesIn(kJsonCommands),
    [](const ::testing::TestParamInfo<JsonCommand>& info) {
      // GoogleTest allows only letters, digits and underscores in these names and wants each one
      // to be different, so "feed-horn" becomes "feed_horn". Two rows for the same command would
      // clash.
      std::string name = info.param.good[0];
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

}  // namespace
