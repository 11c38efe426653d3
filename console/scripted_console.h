// A console on strings, for the unit tests of the dialogues: the answers
// come from a string, the output and the messages go to strings.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>

#include "console/console.h"
#include "console/units.h"

struct Dialogue {
  std::istringstream in;
  std::ostringstream out, err;
  Console con{in, out, err};
  explicit Dialogue(const std::string& input) : in(input) {}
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
