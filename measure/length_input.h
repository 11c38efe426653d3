// Lengths the measurement dialogues ask for, typed in a unit and held in
// millimetres.
//
// The console refuses answers that are not numbers or not positive; these
// helpers also refuse an answer whose millimetres cannot be held (too large
// after the unit is applied, or, for a float, too small to be anything but
// 0), so the arithmetic after them never sees an infinity or a zero length.
#pragma once

#include <string>

class Console;

/// Asks `prompt` for a length greater than 0 in a unit of `mm_per_unit`
/// millimetres and returns answer * mm_per_unit (mm, double). An answer
/// whose product overflows a double is refused on the error stream and the
/// prompt is asked again.
double positive_length_mm(Console& con, const std::string& prompt,
                          double mm_per_unit);

/// As positive_length_mm for a length the program holds as a 32-bit float:
/// the answer is read as a float and multiplied by `mm_per_unit` in float.
/// An answer that becomes 0 as a float, or whose product overflows a
/// float, is refused and asked again.
float positive_length_mm_float(Console& con, const std::string& prompt,
                               float mm_per_unit);
