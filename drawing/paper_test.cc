// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/paper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "console/test_support.h"

namespace {

// Checks the lookup of paper names and the order in which the sources of the system's paper are
// tried. The source test writes small files and hands their paths straight to paper_from, so the
// machine's own settings do not affect the result. Those files must outlive the table of cases,
// whose rows point into their path strings.
TEST(Paper, KnownNamesInAnyCase) {
  // ISO 216 and the US trade sizes, mm (the inch sizes times 25.4).
  const struct {
    const char* name;
    double w, h;
  } cases[] = {{"a3", 297, 420},          {"A4", 210, 297},
               {" a5\n", 148, 210},       {"B5", 176, 250},
               {"Letter", 215.9, 279.4},  {"LEGAL", 215.9, 355.6},
               {"executive", 184.15, 266.7}};
  for (const auto& c : cases) {
    Paper p;
    ASSERT_TRUE(paper_named(c.name, p)) << c.name;
    EXPECT_DOUBLE_EQ(p.width_mm, c.w) << c.name;
    EXPECT_DOUBLE_EQ(p.height_mm, c.h) << c.name;
  }
  Paper p;
  // The whole name has to match: a known name with a letter after it is unknown.
  EXPECT_FALSE(paper_named("a4x", p));
  EXPECT_FALSE(paper_named("", p));
}

// Ties a file on disk to the object's lifetime. A copy would remove the same path a second time,
// so use it as a plain local.
struct TempFile {
  std::string path;
  explicit TempFile(const std::string& text) : path(temp_file()) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(path) << text;
  }
  ~TempFile() { std::remove(path.c_str()); }
};

TEST(Paper, EnvironmentThenPaperconfThenSystemFile) {
  TempFile conf("# the paper here\n\n  legal  \n");
  TempFile system("a3\n");
  const std::string none = "/nonexistent-kovris/papersize";
  const struct {
    const char* papersize;
    const char* paperconf;
    const std::string* file;
    const char* want;
  } cases[] = {
      {"a4", conf.path.c_str(), &system.path, "a4"},  // variable first
      {nullptr, conf.path.c_str(), &system.path, "legal"},
      {"", conf.path.c_str(), &system.path, "legal"},  // empty is unset
      {nullptr, nullptr, &system.path, "a3"},
      {nullptr, none.c_str(), &system.path, "a3"},  // unreadable: next one
      {nullptr, nullptr, &none, "default"},
      {"none", nullptr, &system.path, "default"},   // unknown name
      {nullptr, nullptr, &conf.path, "legal"},
  };
  for (const auto& c : cases) {
    const Paper p = paper_from(c.papersize, c.paperconf, *c.file);
    EXPECT_EQ(p.name, c.want) << (c.papersize ? c.papersize : "(unset)");
  }
  // The table compares names only, so the default sheet's measurements are checked here.
  const Paper d = paper_from(nullptr, nullptr, none);
  EXPECT_DOUBLE_EQ(d.width_mm, 210.0);
  EXPECT_DOUBLE_EQ(d.height_mm, 279.4);
}

}  // namespace
