// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/value_or_words.h"

#include <cmath>
#include <ostream>

// Prints an optional number with its unit or substitute words, and if_finite makes such an
// optional from a result that may have overflowed.
void write_value_or_words(std::ostream& out, std::optional<double> value,
                          const char* unit, const char* words) {
  if (value)
    out << *value << " " << unit;
  else
    out << words;
}

std::optional<double> if_finite(double x) {
  if (std::isfinite(x)) return x;
  return std::nullopt;
}
