// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The system's paper on Windows, which has no /etc/papersize: only PAPERSIZE
// and PAPERCONF count. (Empty elsewhere; the rest of the paper rules are
// tested in paper_test.cc.)
#ifdef _WIN32
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "drawing/paper.h"

namespace {

TEST(PaperOnWindows, FromTheVariablesOnly) {
  // Whatever \etc\papersize the current drive holds (under Wine it is the
  // host's own), a program without the variables uses the default sheet.
  ASSERT_EQ(_putenv_s("PAPERCONF", ""), 0);
  ASSERT_EQ(_putenv_s("PAPERSIZE", ""), 0);
  const Paper none = system_paper();
  EXPECT_EQ(none.name, "default");
  EXPECT_DOUBLE_EQ(none.width_mm, 210.0);
  EXPECT_DOUBLE_EQ(none.height_mm, 279.4);

  ASSERT_EQ(_putenv_s("PAPERSIZE", "Letter"), 0);
  EXPECT_EQ(system_paper().name, "letter");

  const std::string conf =
      (std::filesystem::temp_directory_path() / "kovris-paperconf.txt").string();
  std::ofstream(conf) << "# paper\na5\n";
  ASSERT_EQ(_putenv_s("PAPERSIZE", ""), 0);
  ASSERT_EQ(_putenv_s("PAPERCONF", conf.c_str()), 0);
  EXPECT_EQ(system_paper().name, "a5");
  ASSERT_EQ(_putenv_s("PAPERCONF", ""), 0);
  std::filesystem::remove(conf);
}

}  // namespace
#endif
