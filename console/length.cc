/*
 * Asks for lengths in the unit in force, hands them on in millimetres, and writes millimetres back
 * in that unit. The range is applied to the number as typed; the product with the millimetres per
 * unit is then checked on its own, and a refused answer leads round the loop to the same prompt.
 * The unit settings are shared state read at each call, so a switch of unit affects the next
 * question or text, not values already returned.
 */
#include "console/length.h"

#include <cmath>
#include <ostream>

#include "console/console.h"
#include "console/units.h"

namespace {

const char* unit_name() { return english_in_force() ? "inches" : "mm"; }

/// The unit text of the prompts without its padding: "mm." or "inches".
std::string prompt_word() {
  const std::string padded = units;
  const auto first = padded.find_first_not_of(' ');
  // A text of blanks only must stop here, since substr from npos would throw.
  if (first == std::string::npos) return "";
  const auto last = padded.find_last_not_of(' ');
  return padded.substr(first, last - first + 1);
}

std::string too_large_length_text(double typed, const char* unit_name) {
  return "The length " + format_g(typed) + " " + unit_name +
         " is too large to use: enter a smaller length.";
}

std::string too_large_number_text(double typed) {
  return "The number " + format_g(typed) +
         " is too large to use as a length: enter a smaller number.";
}

}  // namespace

LengthUnit user_unit() { return {metric, unit_name()}; }

double ask_length(Console& con, const std::string& prompt, const Range& range,
                  Overflow overflow) {
  return ask_length_in(con, prompt, user_unit(), range, overflow);
}

double ask_length_in(Console& con, const std::string& prompt,
                     const LengthUnit& unit, const Range& range,
                     Overflow overflow) {
  for (;;) {
    const double typed = con.number(prompt, range);
    const double mm = typed * unit.mm;
    // A typed number can be finite and in range while its product is not: 1e308 inches times 25.4
    // exceeds the largest double, about 1.8e308.
    if (std::isfinite(mm)) return mm;
    if (overflow == Overflow::kPassOn) return mm;
    con.refuse(length_too_large_text(typed, unit.name, overflow));
  }
}

std::string length_too_large_text(double typed, const char* unit_name,
                                  Overflow overflow) {
  switch (overflow) {
    case Overflow::kLength:
      return too_large_length_text(typed, unit_name);
    case Overflow::kNumber:
      return too_large_number_text(typed);
    case Overflow::kPassOn:
      break;
  }
  return "";
}

float ask_positive_length_float(Console& con, const std::string& prompt) {
  for (;;) {
    const float typed = con.number_float(prompt, Range::positive());
    const float mm = metric * typed;
    // An answer such as 1e-46 is above 0 as typed but rounds to 0 as a float, so the range lets it
    // through and it has to be caught here.
    if (!(typed > 0.0f)) {
      con.refuse(
          "That number is too small to hold as a length: enter a "
          "larger number.");
      continue;
    }
    if (std::isfinite(mm)) return mm;
    con.refuse(too_large_number_text(typed));
  }
}

std::string length_text(double mm, UnitWord word) {
  return format_g(mm / metric, 6) + " " +
         (word == UnitWord::kName ? std::string(unit_name()) : prompt_word());
}

std::ostream& operator<<(std::ostream& out, UserUnitLength length) {
  return out << length.mm / metric << " " << units;
}
