// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entry N: receiver noise temperature and noise figure from Y factors
// measured between cold sky and warm ground.
#pragma once

#include <iosfwd>
#include <string>

class Console;

/// The sky/ground dialogue: asks the sky temperature (kelvin) and the
/// ground temperature (kelvin, or degrees Fahrenheit in the English
/// setting), then Y factors until one of 0 dB or less ends it at once.
/// Each Y factor gives the noise temperature and the noise figure. Leaves 3 significant digits in force on
/// the console once a Y factor has been worked out.
void sun_gnd_NF(Console& con);

/// The result lines of one Y factor (dB, > 0) for a sky at `Tsky` K and
/// ground at `Tground` K: the noise temperature (4 digits) and the noise
/// figure (3 digits, or kNoNoiseFigure). Writes nothing and returns the
/// dialogue's refusal when no noise temperature can be computed, or when it
/// would lie below 0 K (y_factor_beyond_bound); "" when written. The
/// dialogue and the `sky-noise` command both come through here.
std::string write_sky_ground_result(std::ostream& out, double Y_db,
                                    double Tsky, float Tground);

/// The refusal, one line, of a Y factor `Y_db` larger than sky at `Tsky` K
/// and ground at `Tground` K can give (see largest_y_factor_db), naming
/// that bound.
std::string y_factor_beyond_bound(double Y_db, double Tsky, float Tground);

/// Said in place of a noise figure that has no logarithm.
extern const char kNoNoiseFigure[];

/// The refusal of a ground temperature typed in degrees Fahrenheit that
/// lies below absolute zero; "" when it is accepted.
std::string ground_temperature_problem(float fahrenheit);
