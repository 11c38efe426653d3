/*
 * Divides a millimetre length by the global `metric` and adds the trimmed `units` word, empty if
 * all blanks.
 */
#include "lens/lens_units.h"

#include "console/console.h"
#include "console/units.h"

std::string shown_length(double mm) {
  std::string word = units;
  const auto first = word.find_first_not_of(' ');
  const auto last = word.find_last_not_of(' ');
  word = first == std::string::npos ? "" : word.substr(first, last - first + 1);
  return format_g(mm / metric, 6) + " " + word;
}
