// Lengths asked and shown in the user's unit (millimetres or inches, entry
// U), held in millimetres everywhere else.
//
// A question reads the typed number through the console (so its refusals of
// non-numbers and of answers out of range apply), multiplies it by the
// millimetres per unit in double and returns millimetres. What the question
// does with an answer whose millimetres overflow a double is the caller's
// choice, because the entries have always worded that refusal their own way.
#pragma once

#include <iosfwd>
#include <string>

class Console;
struct Range;

/// A unit a length is typed in: millimetres per unit and the unit's name.
struct LengthUnit {
  double mm;
  const char* name;
};

/// The user's unit: {1, "mm"} or, while inches are in force, {25.4 as a
/// float, "inches"}.
LengthUnit user_unit();

/// What a length question does with an answer whose millimetres are too
/// large for a double (only a range without an upper bound lets one in).
enum class Overflow {
  /// Returned as an infinity: the entry's own check of the design that
  /// follows refuses it (a dish whose focal length cannot be held, a lens
  /// with too many plates, a waveguide out of range).
  kPassOn,
  /// Refused, asked again: "The length 1e+308 inches is too large to use:
  /// enter a smaller length."
  kLength,
  /// Refused, asked again: "The number 1e+308 is too large to use as a
  /// length: enter a smaller number."
  kNumber,
};

/// The refusal of a length whose millimetres overflow a double, in the
/// words `overflow` names (empty for kPassOn); `unit_name` "mm" or "inches".
std::string length_too_large_text(double typed, const char* unit_name,
                                  Overflow overflow);

/// Writes `prompt`, reads a number in `range` (the range applies to the
/// number as typed, in the user's unit) and returns it in millimetres.
double ask_length(Console& con, const std::string& prompt, const Range& range,
                  Overflow overflow);

/// As ask_length, for a length typed in `unit`.
double ask_length_in(Console& con, const std::string& prompt,
                     const LengthUnit& unit, const Range& range,
                     Overflow overflow);

/// As ask_length for a length greater than 0 that the program holds as a
/// 32-bit float: the answer is read as a float and multiplied by the
/// millimetres per unit in float. An answer that is 0 as a float ("That
/// number is too small to hold as a length: enter a larger number.") or
/// whose millimetres overflow a float (as Overflow::kNumber) is refused and
/// asked again.
float ask_positive_length_float(Console& con, const std::string& prompt);

/// How a length's unit is named after its number in a message.
enum class UnitWord {
  /// "mm" or "inches".
  kName,
  /// The word of the prompts, without their padding blanks: "mm." or
  /// "inches".
  kPromptWord,
};

/// `mm` millimetres in the user's unit, printf "%g" with 6 significant
/// digits, a blank and the unit's word: "20 mm", "10 mm.", "1.5 inches".
std::string length_text(double mm, UnitWord word);

/// A length written on a stream in the user's unit, as the reports show
/// it: `out << in_user_unit(mm)` writes mm / metric in the stream's own
/// precision and format, a blank and the padded unit text of the prompts
/// (" mm.  " or " inches "), so 150.4 mm shows as "150.4  mm.  ".
struct UserUnitLength {
  double mm;
};
inline UserUnitLength in_user_unit(double mm) { return {mm}; }
std::ostream& operator<<(std::ostream& out, UserUnitLength length);
