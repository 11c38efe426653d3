// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/plain_number.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

std::string plain_number(double x, int significant) {
  if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x > 0 ? "inf" : "-inf");
  if (x == 0) return "0";
  // Round to the significant digits first (in exponent form, which does it
  // exactly as printf does), then print the rounded value in full.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, x);
  const double rounded = std::strtod(buf, nullptr);
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
  const int decimals = std::max(0, significant - 1 - exponent);
  std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}
