// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/float_value.h"

#include <gtest/gtest.h>

#include <sstream>

#include "console/command.h"
#include "console/test_support.h"

namespace {

/// The float value of `text` as the entries' float questions take it, and
/// what a refusal said.
struct Taken {
  bool ok;
  float value;
  std::string err;
};

Taken take(const char* text, bool length) {
  std::ostringstream out, err;
  Command cmd("test", "", out, err);
  const char* argv[] = {"kovris", "test"};
  EXPECT_TRUE(cmd.read(2, argv, {}));
  float v = 0;
  const bool ok = length ? positive_length_float(cmd, "--x", text, v)
                         : float_number(cmd, "--x", text, Range::any(), v);
  return {ok, v, err.str()};
}

}  // namespace

TEST(FloatValue, RefusedAsTheFloatQuestionsRefuse) {
  // What the console's own questions say for the same answers.
  Dialogue any("1e39\n15.2\n");
  EXPECT_EQ(any.con.number_float("?"), 15.2f);
  Dialogue length("0\n1e-50\n1e39\n150\n");
  EXPECT_EQ(ask_positive_length_float(length.con, "?"), 150.0f);
  const std::vector<std::string> said = lines_of(length.err.str());
  ASSERT_EQ(said.size(), 3u);

  Taken t = take("15.2", false);
  EXPECT_TRUE(t.ok);
  EXPECT_EQ(t.value, 15.2f);
  t = take("1e39", false);
  EXPECT_FALSE(t.ok);
  EXPECT_EQ(t.err, "kovris test: --x: " + lines_of(any.err.str()).at(0) + "\n");
  const char* refused[] = {"0", "1e-50", "1e39"};
  for (int i = 0; i < 3; ++i) {
    t = take(refused[i], true);
    EXPECT_FALSE(t.ok) << refused[i];
    EXPECT_EQ(t.err, "kovris test: --x: " + said[i] + "\n");
  }
  t = take("150", true);
  EXPECT_TRUE(t.ok);
  EXPECT_EQ(t.value, 150.0f);
}
