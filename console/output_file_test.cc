// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/output_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

TEST(WriteWholeFile, ReportsWhetherAllOfItWasWritten) {
  EXPECT_EQ(write_whole_file("/dev/full", [](std::ostream& os) {
              os << std::string(100000, 'x');
            }).result,
            Written::Result::kCutShort);
  EXPECT_EQ(write_whole_file("/nonexistent-kovris/x", [](std::ostream&) {}).result,
            Written::Result::kNotOpened);
  char dir[] = "/tmp/kovris-whole-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string name = std::string(dir) + "/s.ps";
  EXPECT_EQ(write_whole_file(name, [](std::ostream& os) { os << "abc"; }).result,
            Written::Result::kWhole);
  std::ifstream back(name);
  std::string text;
  back >> text;
  EXPECT_EQ(text, "abc");
  std::remove(name.c_str());
  rmdir(dir);
}

}  // namespace
