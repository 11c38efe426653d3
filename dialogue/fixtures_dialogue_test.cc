// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The files and screens of a spread of sessions, byte for byte: every kind of
// template (one- and two-page horns from H, E and F, the dish profile, the
// cone from C and G, the W2IMU flare), in millimetres and in inches, drawings
// on and off the sheet, the lens report and both help files. Each case folder
// under dialogue/fixtures holds the typed answers (`stdin`), the expected
// standard output and error (`stdout`, `stderr`) and every file the session
// writes, under the name it writes it. dialogue/fixtures/regenerate.sh
// rewrites them when a change is meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dialogue/support/kovris_run.h"

namespace {

namespace fs = std::filesystem;

const char* const kCases[] = {
    "cone-c-inches",   "cone-c-mm",        "cone-c-off-sheet",
    "cone-c-on-sheet", "cone-g",           "dish-inches",
    "dish-mm",         "dish-off-sheet",   "help-i",
    "help-p",          "horn-e-inches",    "horn-e-mm",
    "horn-e-off-sheet", "horn-f",          "horn-h-inches",
    "horn-h-one-page", "horn-h-two-page",  "lens-inches",
    "lens-mm",         "w2imu-inches",     "w2imu-mm",
};

fs::path fixtures() { return fs::path(source_dir()) / "dialogue" / "fixtures"; }

/// The names of the plain files in `dir`, sorted.
std::set<std::string> files_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) names.insert(e.path().filename().string());
  return names;
}

/// The stored file `path` as this build writes it: the printing help names
/// the calibration file under the install prefix, which was /usr/local when
/// the fixtures were written; a build for another prefix names its own.
std::string expected_file(const fs::path& path) {
  std::string text = read_file(path.string());
#ifdef KOVRIS_INSTALLED_DATADIR
  const std::string recorded = "      /usr/local/share/kovris/calibrate.ps\n";
  const std::string installed =
      std::string("      ") + KOVRIS_INSTALLED_DATADIR + "/kovris/calibrate.ps\n";
  for (std::size_t at = text.find(recorded); at != std::string::npos;
       at = text.find(recorded, at + installed.size()))
    text.replace(at, recorded.size(), installed);
#endif
  return text;
}

/// Empty when equal; otherwise where the texts first differ, line by line.
std::string first_difference(const std::string& want, const std::string& got) {
  if (want == got) return "";
  const std::vector<std::string> w = split_lines(want), g = split_lines(got);
  for (std::size_t i = 0; i < std::max(w.size(), g.size()); ++i) {
    const std::string a = i < w.size() ? w[i] : "<none>";
    const std::string b = i < g.size() ? g[i] : "<none>";
    if (a != b)
      return "line " + std::to_string(i + 1) + "\n  expected: " + a +
             "\n  written:  " + b;
  }
  return "the same lines, but different line ends";
}

class Fixture : public ::testing::TestWithParam<const char*> {};

TEST_P(Fixture, TheSessionWritesTheStoredFilesByteForByte) {
  const fs::path dir = fixtures() / GetParam();
  ASSERT_TRUE(fs::exists(dir / "stdin")) << dir;
  const std::string tmp = make_temp_dir();
  const RunResult r = run_kovris(read_file((dir / "stdin").string()), tmp);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(first_difference(expected_file(dir / "stdout"), r.out), "")
      << "standard output";
  EXPECT_EQ(first_difference(read_file((dir / "stderr").string()), r.err), "")
      << "standard error";

  std::set<std::string> want = files_in(dir);
  for (const char* own : {"stdin", "stdout", "stderr"}) want.erase(own);
  const std::set<std::string> got = files_in(tmp);
  EXPECT_EQ(got, want) << "the files written";
  for (const std::string& name : want) {
    const std::string expected = expected_file(dir / name);
    EXPECT_FALSE(expected.empty()) << name;
    EXPECT_EQ(first_difference(expected, read_file(tmp + "/" + name)), "")
        << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, Fixture, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           std::string n = i.param;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

TEST(Fixtures, EveryStoredCaseIsRun) {
  std::set<std::string> stored;
  for (const auto& e : fs::directory_iterator(fixtures()))
    if (e.is_directory()) stored.insert(e.path().filename().string());
  EXPECT_EQ(stored, std::set<std::string>(std::begin(kCases), std::end(kCases)));
}

}  // namespace
