/*
 * Asks for a length in the user's unit until its value in mm is finite, and words lengths for
 * messages.
 */
#include "conical/ask_length.h"

#include <cmath>

#include "console/units.h"

double ask_cone_length(Console& con, const std::string& question,
                       const Range& range) {
  const std::string prompt = "\n" + question + units + ": ";
  for (;;) {
    const double typed = con.number(prompt, range);
    const double mm = typed * metric;
    // The range saw the typed value only, so the product can still overflow to infinity.
    if (std::isfinite(mm)) return mm;
    con.refuse("The length " + format_g(typed) + " " + cone_unit_name() +
               " is too large to use: enter a smaller length.");
  }
}

const char* cone_unit_name() { return english_in_force() ? "inches" : "mm"; }

std::string cone_length_text(double mm) {
  return format_g(mm / metric, 6) + " " + cone_unit_name();
}
