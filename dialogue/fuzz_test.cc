// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Hostile input for every menu entry: answer streams made from a valid
// session of the entry by replacing, inserting and dropping answers, and by
// ending the input anywhere. Seeded and bounded, so every run can be
// replayed: KOVRIS_FUZZ_SEED=n KOVRIS_FUZZ_RUNS=1 replays seed n, and a
// failing run's input is kept in the folder it names.
//
// Faults that need several extreme answers together (a huge waveguide with a
// low gain, a tiny frequency with a wide aperture) are hunted apart: in
// those runs one to four of a session's numbers at once are made huge, tiny,
// negative or zero, in metric and in English units, and every template the
// run writes must also be drawn by Ghostscript without an error
// (KOVRIS_FUZZ_COMBO_RUNS sets their number per entry).
//
// For each run it checks: no signal and no hang; exit status 0, or 1 with the
// end-of-input message; no number written as nan or inf on either stream or
// in any file; nothing written outside the run's own folder; every file it
// wrote complete.
#include <dirent.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dialogue/fuzz_plans.h"
#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"

namespace {

int env_int(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::atoi(v) : fallback;
}

std::vector<std::string> list_dir(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  return names;
}

/// The description comment of a template ("%...%" on a line of its own)
/// holds the user's own line: blanked before the file is checked.
std::string without_description(const std::string& content) {
  std::string out;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    const std::string line = content.substr(start, end - start);
    if (line.size() >= 2 && line.front() == '%' && line.back() == '%')
      out += "%%";
    else
      out += line;
    out += '\n';
    start = end + 1;
  }
  return out;
}

/// The hostile answers every entry meets.
const std::vector<std::string>& hostile_tokens() {
  static const std::vector<std::string> tokens = {
      "0", "-1", "-0", "-1e300", "1e300", "1e-300", "-1e-300", "1e308",
      "4e38", "1e999", "nan", "NaN", "inf", "-inf", "Infinity", "abc",
      "0,6", "1e", "+", ".", "12abc", "y", "n", "Y", "N", "Yes", "No", "q",
      "3.5", "-3.5", "1000000", "0.001", "2147483648", "-2147483649",
      "99999999999999999999", std::string(3000, '7'), std::string(5000, 'x'),
      "1e-5", "32768", "-32769", "65536", "1.7976931348623157e308"};
  return tokens;
}

/// A random number over many magnitudes, of either sign.
std::string random_number(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> exponent(-12.0, 12.0);
  std::uniform_int_distribution<int> sign(0, 3);
  double v = std::pow(10.0, exponent(rng));
  if (sign(rng) == 0) v = -v;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", 1 + static_cast<int>(rng() % 12), v);
  return buf;
}

/// File names inside the run's folder: good ones, one over 1023
/// characters, one in a missing sub-folder, one under an ordinary file.
std::string random_file_name(std::mt19937_64& rng) {
  switch (rng() % 8) {
    case 0: return std::string(1100 + rng() % 200, 'f');
    case 1: return "missing/sub/t.ps";
    case 2: return "plainfile/t.ps";
    default: return "out" + std::to_string(rng() % 3) + ".ps";
  }
}

std::string random_line(std::mt19937_64& rng) {
  static const char* words[] = {"copper", "horn", "for", "10", "GHz", "(test",
                                "draft)", "\\", "%", "dish", "#2", "ok"};
  switch (rng() % 6) {
    case 0: return "";
    case 1: return std::string(2000, 'd');
    default: {
      std::string line;
      for (unsigned n = 1 + rng() % 6; n > 0; --n) {
        if (!line.empty()) line += ' ';
        line += words[rng() % (sizeof words / sizeof *words)];
      }
      return line;
    }
  }
}

/// One answer of a plan made concrete for this run.
std::string concrete(const std::string& token, std::mt19937_64& rng) {
  if (token == kFileToken) return random_file_name(rng);
  if (token == kLineToken) return random_line(rng);
  return token;
}

/// Builds the input of one run from a valid session of the entry.
std::string make_input(const EntryPlan& plan, std::mt19937_64& rng,
                       bool& complete) {
  const std::vector<std::string>& base =
      plan.sessions[rng() % plan.sessions.size()];
  std::vector<std::string> answers;
  const int mutation_rate = 1 + static_cast<int>(rng() % 4);  // of 10
  for (const std::string& t : base) {
    const unsigned r = rng() % 20;
    if (t == kLineToken || t == kFileToken) {
      answers.push_back(concrete(t, rng));
      continue;
    }
    if (static_cast<int>(r) < mutation_rate) {
      answers.push_back(rng() % 2 ? hostile_tokens()[rng() % hostile_tokens().size()]
                                  : random_number(rng));
    } else if (r == 19) {
      continue;  // an answer left out: the rest shift up one prompt
    } else {
      answers.push_back(t);
    }
    if (rng() % 25 == 0)
      answers.push_back(hostile_tokens()[rng() % hostile_tokens().size()]);
  }
  // Answers one a line, or several typed ahead on one line.
  std::string body;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    body += answers[i];
    body += (rng() % 4 == 0) ? " " : "\n";
  }
  // Now and then the input ends inside the dialogue.
  complete = rng() % 3 != 0;
  std::string input = std::string("\n") + plan.key + "\n";
  if (complete) {
    input += body + "\nc\nq\n";
  } else {
    input += body.substr(0, rng() % (body.size() + 1));
  }
  return input;
}

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() &&
         s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

/// A written file is whole: a template ends with its closing lines, a text
/// with the last line of its kind.
bool file_is_complete(const std::string& content) {
  if (content.rfind("%! PostScript", 0) == 0)
    return ends_with(content, "showpage\n") || ends_with(content, "showpage\n%\n");
  for (const std::string& tail : complete_text_endings())
    if (ends_with(content, tail)) return true;
  return false;
}

struct Finding {
  bool failed = false;
  std::string what;
};

Finding check_run(const RunResult& r, const std::string& run_dir,
                  const std::string& box) {
  Finding f;
  auto fail = [&f](const std::string& what) {
    f.failed = true;
    f.what += what + "; ";
  };
  if (r.timed_out) fail("hung");
  if (r.signal != 0) fail("killed by signal " + std::to_string(r.signal));
  if (r.err.find("runtime error") != std::string::npos ||
      r.err.find("Sanitizer") != std::string::npos)
    fail("sanitizer report");
  const bool ended = r.err.find("input ended before the entry was complete") !=
                     std::string::npos;
  if (r.status == 1 && !ended) fail("status 1 without the end-of-input line");
  if (r.status == 0 && ended) fail("end-of-input line but status 0");
  if (r.status != 0 && r.status != 1 && r.signal == 0)
    fail("exit status " + std::to_string(r.status));
  if (has_nan_or_inf(r.out)) fail("nan or inf on standard output");
  if (has_nan_or_inf(r.err)) fail("nan or inf on standard error");
  for (const std::string& n : list_dir(box))
    if (n != "run") fail("file written outside the run folder: " + n);
  for (const std::string& n : list_dir(run_dir)) {
    if (n == "plainfile" || n == "input.txt") continue;
    const std::string content = read_file(run_dir + "/" + n);
    if (has_nan_or_inf(without_description(content))) fail("nan or inf in file " + n);
    if (!file_is_complete(content)) fail("incomplete file " + n);
  }
  return f;
}

class Fuzz : public ::testing::TestWithParam<EntryPlan> {};

TEST_P(Fuzz, HostileAnswersNeverCrashHangOrPrintNonNumbers) {
  const EntryPlan& plan = GetParam();
  const int runs = env_int("KOVRIS_FUZZ_RUNS", 300);
  const int first_seed = env_int("KOVRIS_FUZZ_SEED", 1);
  const std::string root = make_temp_dir();
  ASSERT_FALSE(root.empty());
  int failures = 0;
  std::set<std::string> reached;
  for (int i = 0; i < runs; ++i) {
    const int seed = first_seed + i;
    std::mt19937_64 rng(static_cast<std::uint64_t>(seed) * 1000003u +
                        static_cast<unsigned char>(plan.key));
    const std::string box = root + "/box" + std::to_string(seed);
    const std::string run_dir = box + "/run";
    mkdir(box.c_str(), 0700);
    mkdir(run_dir.c_str(), 0700);
    std::ofstream(run_dir + "/plainfile") << "an ordinary file\n";
    bool complete = false;
    const std::string input = make_input(plan, rng, complete);
    const RunResult r = run_kovris(input, run_dir, 20);
    for (const std::string& p : plan.prompts)
      if (r.out.find(p) != std::string::npos) reached.insert(p);
    const Finding f = check_run(r, run_dir, box);
    if (f.failed) {
      ++failures;
      std::ofstream(run_dir + "/input.txt") << input;
      ADD_FAILURE() << "entry " << plan.key << " seed " << seed << ": "
                    << f.what << "input kept in " << run_dir
                    << "/input.txt; stderr:\n"
                    << r.err.substr(0, 2000);
      if (failures >= 5) break;
    } else {
      remove_tree(box);
    }
  }
  // Every prompt of the entry was met by some run.
  if (runs >= 50) {
    for (const std::string& p : plan.prompts) {
      EXPECT_TRUE(reached.count(p)) << "entry " << plan.key
                                    << " never reached prompt [" << p << "]";
    }
  }
  RecordProperty("runs", runs);
}

/// True when `token` is a number as the program reads one, whole.
bool is_number(const std::string& token) {
  if (token.empty()) return false;
  char* end = nullptr;
  std::strtod(token.c_str(), &end);
  return end == token.c_str() + token.size();
}

/// The extremes a combination draws from: huge, tiny, negative and zero.
const std::vector<std::string>& extreme_answers() {
  static const std::vector<std::string> extremes = {
      "1e6",  "1e9",   "1e30", "1e300", "1e-6", "1e-30", "1e-300",
      "-1",   "-1e6",  "-5",   "-1e-6", "0",    "-0",    "3e5"};
  return extremes;
}

/// One run of a combination: a valid session of the entry with one to four
/// of its numbers extreme at once, in English units when `english`. The
/// input is whole; file names are good ones, so templates get written.
std::string make_combination(const EntryPlan& plan, std::mt19937_64& rng,
                             bool english, bool answer_again,
                             std::string& changed) {
  std::vector<std::vector<std::string>> with_numbers;
  for (const auto& session : plan.sessions)
    for (const std::string& t : session)
      if (is_number(t)) {
        with_numbers.push_back(session);
        break;
      }
  if (with_numbers.empty()) return "";
  std::vector<std::string> answers =
      with_numbers[rng() % with_numbers.size()];
  std::vector<std::size_t> numbers;
  for (std::size_t i = 0; i < answers.size(); ++i)
    if (is_number(answers[i])) numbers.push_back(i);
  std::shuffle(numbers.begin(), numbers.end(), rng);
  const std::size_t count =
      std::min<std::size_t>(numbers.size(), 1 + rng() % 4);
  std::vector<std::string> again(answers.size());
  for (std::size_t k = 0; k < count; ++k) {
    std::string& a = answers[numbers[k]];
    if (answer_again) again[numbers[k]] = a;
    a = extreme_answers()[rng() % extreme_answers().size()];
    changed += "#" + std::to_string(numbers[k]) + "=" + a + " ";
  }
  std::string input = english ? "\nu\ny\nc\n" : "\n";
  input += std::string(1, plan.key) + "\n";
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const std::string& t = answers[i];
    if (t == kFileToken)
      input += "out" + std::to_string(rng() % 2) + ".ps";
    else if (t == kLineToken)
      input += "combined extremes";
    else
      input += t;
    input += "\n";
    if (!again[i].empty()) input += again[i] + "\n";
  }
  return input + "c\nq\n";
}

/// The plans whose sessions hold numbers to make extreme.
std::vector<EntryPlan> plans_with_numbers() {
  std::vector<EntryPlan> plans;
  for (const EntryPlan& plan : fuzz_plans()) {
    bool numbers = false;
    for (const auto& session : plan.sessions)
      for (const std::string& t : session) numbers = numbers || is_number(t);
    if (numbers) plans.push_back(plan);
  }
  return plans;
}

class Combined : public ::testing::TestWithParam<EntryPlan> {};

TEST_P(Combined, ExtremesAreRefusedOrDrawn) {
  const EntryPlan& plan = GetParam();
  const int runs = env_int("KOVRIS_FUZZ_COMBO_RUNS", 200);
  const int first_seed = env_int("KOVRIS_FUZZ_SEED", 1);
  const std::string root = make_temp_dir();
  ASSERT_FALSE(root.empty());
  int failures = 0;
  int drawn = 0;
  for (int i = 0; i < runs; ++i) {
    const int seed = first_seed + i;
    std::mt19937_64 rng(static_cast<std::uint64_t>(seed) * 7919u +
                        static_cast<unsigned char>(plan.key));
    // Both unit systems; and the valid answer typed again after each
    // extreme, for the prompts that refuse it and ask again, or not, for
    // those that take it.
    const bool english = i % 2 == 1;
    const bool answer_again = i % 4 >= 2;
    std::string changed;
    const std::string input =
        make_combination(plan, rng, english, answer_again, changed);
    ASSERT_FALSE(input.empty());
    const std::string box = root + "/combo" + std::to_string(seed);
    const std::string run_dir = box + "/run";
    mkdir(box.c_str(), 0700);
    mkdir(run_dir.c_str(), 0700);
    const RunResult r = run_kovris(input, run_dir, 20);
    Finding f = check_run(r, run_dir, box);
    for (const std::string& n : list_dir(run_dir)) {
      if (read_file(run_dir + "/" + n).rfind("%!", 0) != 0) continue;
      const Rendering drawing = render_bbox(run_dir + "/" + n);
      ++drawn;
      if (!drawing.ok) {
        f.failed = true;
        f.what += "Ghostscript cannot draw " + n + ": " +
                  drawing.messages.substr(0, 300) + "; ";
      }
    }
    if (f.failed) {
      ++failures;
      std::ofstream(run_dir + "/input.txt") << input;
      ADD_FAILURE() << "entry " << plan.key << " combination seed " << seed
                    << (english ? " (inches)" : " (mm)")
                    << (answer_again ? ", valid answers again" : "")
                    << " answers "
                    << changed << ": " << f.what << "input kept in "
                    << run_dir << "/input.txt; stderr:\n"
                    << r.err.substr(0, 2000);
      if (failures >= 5) break;
    } else {
      remove_tree(box);
    }
  }
  RecordProperty("templates_drawn", drawn);
  // The entries that write templates wrote some to draw.
  if (runs >= 50 &&
      std::string("HEFDCGW").find(plan.key) != std::string::npos) {
    EXPECT_GE(drawn, 1) << "entry " << plan.key << " drew no template";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryEntry, Fuzz, ::testing::ValuesIn(fuzz_plans()),
    [](const ::testing::TestParamInfo<EntryPlan>& info) {
      return std::string("Entry") + info.param.key;
    });

INSTANTIATE_TEST_SUITE_P(
    EveryEntryWithNumbers, Combined, ::testing::ValuesIn(plans_with_numbers()),
    [](const ::testing::TestParamInfo<EntryPlan>& info) {
      return std::string("Entry") + info.param.key;
    });

// The checks themselves, on texts with and without the faults they hunt.
TEST(FuzzChecks, SeeNanAndInfWhereNumbersStand) {
  EXPECT_TRUE(has_nan_or_inf("gain of horn is inf dBi"));
  EXPECT_TRUE(has_nan_or_inf("x = -nan\n"));
  EXPECT_TRUE(has_nan_or_inf("12 mm -INF mm lineto"));
  EXPECT_FALSE(has_nan_or_inf("Information about KOVRIS v3 program"));
  EXPECT_FALSE(has_nan_or_inf("infinite"));
  EXPECT_FALSE(has_nan_or_inf("Expected a number here, but read \"inf\""));
}

TEST(FuzzChecks, KnowWholeFiles) {
  EXPECT_TRUE(file_is_complete("%! PostScript \nnewpath\nshowpage\n"));
  EXPECT_TRUE(file_is_complete("%! PostScript\nshowpage\n%\n"));
  EXPECT_FALSE(file_is_complete("%! PostScript \nnewpath\n"));
  EXPECT_FALSE(file_is_complete("half a text"));
}

TEST(FuzzChecks, CombinationsChangeOneToFourNumbersAndNothingElse) {
  const EntryPlan plan = {
      'C', {{"10000", "20", "100", "L", "150", "y", kLineToken, kFileToken}}, {}};
  for (int seed = 1; seed <= 40; ++seed) {
    std::mt19937_64 rng(seed);
    std::string changed;
    const bool english = seed % 2 == 0;
    const std::string input =
        make_combination(plan, rng, english, false, changed);
    const std::vector<std::string> lines = split_lines(input);
    const std::size_t first = english ? 5 : 2;  // after ENTER (and u y c), C
    ASSERT_EQ(lines.size(), first + 8 + 2) << input;
    EXPECT_EQ(lines[first - 1], "C");
    const std::vector<std::string> valid = plan.sessions[0];
    int differ = 0;
    for (std::size_t i = 0; i < 5; ++i) {
      const std::string& got = lines[first + (i < 3 ? i : i + 1)];
      const std::string& was = valid[i < 3 ? i : i + 1];
      if (got != was) {
        ++differ;
        EXPECT_NE(std::find(extreme_answers().begin(), extreme_answers().end(),
                            got),
                  extreme_answers().end())
            << got;
      }
    }
    // The letters stay as they were; 1 to 4 numbers are extreme (an extreme
    // may by chance equal the answer it replaces, hence at most).
    EXPECT_EQ(lines[first + 3], "L");
    EXPECT_EQ(lines[first + 5], "y");
    EXPECT_LE(differ, 4);
    EXPECT_GE(count_of(changed, "="), 1);
    EXPECT_LE(count_of(changed, "="), 4);
  }
}

}  // namespace
