// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// What the unit tests share: a console on strings, the switch to inches,
// numbers as the program writes them with "%g", and small text helpers.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "console/console.h"
#include "console/units.h"

/// A console on strings: the answers come from a string, the output and the
/// messages go to strings.
struct Dialogue {
  std::istringstream in;
  std::ostringstream out, err;
  Console con{in, out, err};
  explicit Dialogue(const std::string& input = "") : in(input) {}
  /// True when every answer has been read.
  bool all_read() { return in.peek() == EOF; }
};

/// Switches the program to inches as entry U does; tests put the metric
/// setting back with reset_units().
inline void switch_to_inches() {
  reset_units();
  Dialogue yes("y\n");
  english_units(yes.con);
}

/// `x` with `digits` significant digits, as the program prints it.
inline std::string g(double x, int digits) { return format_g(x, digits); }
inline std::string g3(double x) { return format_g(x, 3); }

/// The lines of `text`, without their line ends.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

inline bool has(const std::string& hay, const std::string& needle) {
  return hay.find(needle) != std::string::npos;
}

/// How often `needle` occurs in `hay`, overlapping occurrences counted.
inline int count(const std::string& hay, const std::string& needle) {
  int n = 0;
  for (auto p = hay.find(needle); p != std::string::npos;
       p = hay.find(needle, p + 1))
    ++n;
  return n;
}

/// The whole content of `path` ("" when it cannot be read).
inline std::string read_file(const std::string& path) {
  std::ifstream f(path);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

/// The name of a new empty file under /tmp.
inline std::string temp_file() {
  char name[] = "/tmp/kovris-test-XXXXXX";
  const int fd = mkstemp(name);
  if (fd >= 0) close(fd);
  return name;
}
