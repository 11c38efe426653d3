/*
 * Asks for a length, multiplies the answer by the unit's millimetres and repeats the question
 * until the product is finite. The double and float versions loop alike, and the float one also
 * turns away an answer that has become 0.
 */
#include "measure/length_input.h"

#include <cmath>

#include "console/console.h"

double positive_length_mm(Console& con, const std::string& prompt,
                          double mm_per_unit) {
  for (;;) {
    const double typed = con.number(prompt, Range::positive());
    const double mm = typed * mm_per_unit;
    if (std::isfinite(mm)) return mm;
    con.refuse("The number " + format_g(typed) +
               " is too large to use as a length: enter a smaller number.");
  }
}

float positive_length_mm_float(Console& con, const std::string& prompt,
                               float mm_per_unit) {
  for (;;) {
    const float typed = con.number_float(prompt, Range::positive());
    const float mm = mm_per_unit * typed;
    // Zero is finite, so without this test the check below would return it.
    if (!(typed > 0.0f)) {
      con.refuse("That number is too small to hold as a length: enter a "
                 "larger number.");
      continue;
    }
    if (std::isfinite(mm)) return mm;
    con.refuse("The number " + format_g(typed) +
               " is too large to use as a length: enter a smaller number.");
  }
}
