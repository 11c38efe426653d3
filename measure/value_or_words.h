// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A value the measurement entries cannot give keeps its line: words stand
// where the number and its unit would.
#pragma once

#include <iosfwd>
#include <optional>

/// Writes the value (in the stream's precision), a blank and `unit` when
/// there is a value; otherwise `words`.
void write_value_or_words(std::ostream& out, std::optional<double> value,
                          const char* unit, const char* words);

/// `x` when it is finite; otherwise no value.
std::optional<double> if_finite(double x);
