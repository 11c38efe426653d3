// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/float_value.h"

#include <cfloat>

#include "console/command.h"
#include "console/console.h"
#include "console/length.h"

// Reads an option's text as a double, checks it against the caller's range and then the float
// range, and only then narrows it; the length variant builds on this.
bool float_number(Command& cmd, const Subject& of,
                  const std::string& text, const Range& range, float& into) {
  double x = 0;
  if (!cmd.number(of, text, range, x)) return false;
  // Casting a double outside the float range is undefined, so 1e39 has to stop here even when the
  // caller's range admits it.
  if (!Range::between(-FLT_MAX, FLT_MAX).accepts(x))
    return cmd.refuse(of, text, too_large_text(format_g(x), range));
  into = static_cast<float>(x);
  return true;
}

bool positive_length_float(Command& cmd, const Subject& of,
                           const std::string& text, float& mm) {
  float typed = 0;
  if (!float_number(cmd, of, text, Range::positive(), typed)) return false;
  // The value can be 0 here: 1e-50 passes Range::positive() as a double and becomes 0 in the cast.
  const std::string problem = float_length_problem(typed, mm);
  return problem.empty() || cmd.refuse(of, text, problem);
}
