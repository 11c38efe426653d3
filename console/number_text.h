// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Numbers as text: the one place where the program turns a double into the
// characters it writes, outside the dialogues' own streams. Each form has
// its purpose and its readers:
//
//  - format_g: printf's %g at a digit count, the form the dialogues print
//    (a stream with that precision writes the same) and the messages use;
//  - round_trip_number: the fewest %g digits that read back as the very
//    double, for the JSON of the commands and the solver's XML;
//  - fixed_text: a fixed count of decimals, zeros kept, for tables whose
//    columns line up;
//  - trimmed_fixed: a fixed count of decimals with trailing zeros and point
//    left off, for the coordinates of the drawings (PDF, SVG, DXF, the sheet
//    comments), where tens of thousands of numbers go into one file;
//  - plain_number: significant digits in plain decimals, never an exponent,
//    for messages such as "10000 MHz".
//
// The sign of zero, one rule for all of them: a zero keeps its minus only in
// the forms that are printf's %g as such - format_g, because the dialogue
// streams print "-0" too and the two must agree, and round_trip_number,
// because "-0" is what reads back as -0.0. Every other form writes a value
// that shows as zero without a sign ("0", "0.00"), whether it was -0.0 or a
// small negative rounded away; a writer that wants the round-trip digits
// without a signed zero (the solver's XML: a mesh line at -0 is the line at
// 0) passes them through unsigned_zero, the rule itself.
//
// Accuracy: format_g, round_trip_number and fixed_text round the exact
// binary value as printf does (to nearest, ties to even). trimmed_fixed
// rounds x * 10^decimals half away from zero, as the drawings always have;
// the two can differ only for a value within one unit in the last place of
// a half.
#pragma once

#include <string>

/// `x` in printf's %g form with `digits` significant digits: the form the
/// program's messages use for numbers, whatever a stream's precision is.
/// -0.0 is "-0".
std::string format_g(double x, int digits = 10);

/// `x` as the fewest significant digits, from `least_digits` up to 17, whose
/// %g text reads back as `x` exactly. `least_digits` also sets where %g
/// turns to exponent form: 15 (the JSON) writes 1e7 as "10000000", 6 (the
/// solver's XML) as "1e+07". -0.0 is "-0"; NaN and the infinities come out
/// as %g writes them ("nan", "inf"), for the caller to refuse or replace.
std::string round_trip_number(double x, int least_digits = 15);

/// `x` with `decimals` decimals (printf %.Nf), zeros kept, and never a
/// minus before a value that rounds to zero ("-0.004" at 2 is "0.00").
std::string fixed_text(double x, int decimals);

/// `x` rounded to `decimals` places (half away from zero), trailing zeros
/// and point left off ("12.5", "190", "-0.063"), a value that rounds to
/// zero written "0", NaN and the infinities too; a value beyond 1e18 units
/// of the last place is written whole, without decimals.
std::string trimmed_fixed(double x, int decimals);
/// The same, appended to `out`: the drawings write many numbers into one
/// string.
void append_trimmed_fixed(std::string& out, double x, int decimals);

/// `x` rounded to `significant` (1 to 15) digits and written in plain
/// decimals, never in exponent form, trailing zeros of the fraction dropped:
/// 10000 -> "10000", 0.0001234 (3) -> "0.000123", 22.860 -> "22.86", 0 and
/// -0.0 -> "0". Infinities and NaN print as "inf", "-inf" and "nan".
std::string plain_number(double x, int significant);

/// The rule for the sign of zero: `text`, a number already written, without
/// its minus when every digit of it is 0 ("-0" -> "0", "-0.00" -> "0.00");
/// any other text as it is.
std::string unsigned_zero(std::string text);
