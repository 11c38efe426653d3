// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Option values that an entry holds as 32-bit floats (the noise meter's
// settings, the ground temperature, an aperture diameter), read and refused
// as the entry's float questions read and refuse them.
#pragma once

#include <string>

class Command;
struct Range;
struct Subject;

/// The plain decimal `text` of `of` (console/command.h) in `range`, as Console::number_float
/// takes it: a number beyond the float range is refused as too large.
/// False after the usage error or refusal.
bool float_number(Command& cmd, const Subject& of,
                  const std::string& text, const Range& range, float& into);

/// A length greater than 0 in the user's unit, held in mm as a float, as
/// ask_positive_length_float takes it. False after the usage error or
/// refusal.
bool positive_length_float(Command& cmd, const Subject& of,
                           const std::string& text, float& mm);
