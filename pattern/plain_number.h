// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Numbers in the pattern command's messages: a given count of significant
// digits, in plain decimals and never in exponent form, so a frequency
// reads "10000 MHz", not "1e+04 MHz".
#pragma once

#include <string>

/// `x` rounded to `significant` (1 to 15) digits, trailing zeros of the
/// fraction dropped: 10000 -> "10000", 0.0001234 (3) -> "0.000123",
/// 22.860 -> "22.86". Infinities and NaN print as "inf" and "nan".
std::string plain_number(double x, int significant);
