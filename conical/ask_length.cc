#include "conical/ask_length.h"

#include <cmath>

#include "shell/units.h"

double ask_length(Console& con, const std::string& question,
                  const Range& range) {
  const std::string prompt = "\n" + question + units + ": ";
  for (;;) {
    const double typed = con.number(prompt, range);
    const double mm = typed * metric;
    if (std::isfinite(mm)) return mm;
    con.refuse("The length " + format_g(typed) + " " + unit_name() +
               " is too large to use: enter a smaller length.");
  }
}

const char* unit_name() { return english_in_force() ? "inches" : "mm"; }

std::string shown_length(double mm) {
  return format_g(mm / metric, 6) + " " + unit_name();
}
