// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string unsigned_zero(std::string text) {
  if (!text.empty() && text[0] == '-' &&
      text.find_first_not_of("-0.") == std::string::npos)
    text.erase(0, 1);
  return text;
}

std::string format_g(double x, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", digits, x);
  return buf;
}

std::string round_trip_number(double x, int least_digits) {
  char buf[40];
  for (int digits = least_digits; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, x);
    if (std::strtod(buf, nullptr) == x) break;
  }
  return buf;
}

std::string fixed_text(double x, int decimals) {
  char buf[400];  // %f of the largest double has 309 digits before the point
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  return unsigned_zero(buf);
}

void append_trimmed_fixed(std::string& out, double x, int decimals) {
  double scale = 1.0;
  for (int k = 0; k < decimals; ++k) scale *= 10.0;
  const double units = std::round(x * scale);
  if (!std::isfinite(units) || units == 0.0) {
    out += '0';
    return;
  }
  if (std::fabs(units) >= 1e18) {
    // Beyond what 64 bits hold: far off any sheet, written in full.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", units / scale);
    out += buf;
    return;
  }
  // Digits by hand: the dish curve writes tens of thousands of numbers.
  const long long n = static_cast<long long>(units);
  const unsigned long long u = n < 0 ? static_cast<unsigned long long>(-n)
                                     : static_cast<unsigned long long>(n);
  unsigned long long place = 1;
  for (int k = 0; k < decimals; ++k) place *= 10;
  unsigned long long whole = u / place, fraction = u % place;
  char buf[48];
  int i = sizeof buf;
  int frac_digits = decimals;
  while (frac_digits > 0 && fraction % 10 == 0) {
    fraction /= 10;
    --frac_digits;
  }
  for (int k = 0; k < frac_digits; ++k) {
    buf[--i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  if (frac_digits > 0) buf[--i] = '.';
  do {
    buf[--i] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  if (n < 0) buf[--i] = '-';
  out.append(buf + i, sizeof buf - i);
}

std::string trimmed_fixed(double x, int decimals) {
  std::string s;
  append_trimmed_fixed(s, x, decimals);
  return s;
}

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
  return unsigned_zero(s);
}
