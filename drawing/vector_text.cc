// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/vector_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

void append_fixed_number(std::string& out, double v, int decimals) {
  double scale = 1.0;
  for (int k = 0; k < decimals; ++k) scale *= 10.0;
  const double units = std::round(v * scale);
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

std::string fixed_number(double v, int decimals) {
  std::string s;
  append_fixed_number(s, v, decimals);
  return s;
}

void append_vector_number(std::string& out, double mm) {
  append_fixed_number(out, mm, 4);
}

std::string vector_number(double mm) {
  std::string s;
  append_vector_number(s, mm);
  return s;
}

namespace {

/// The length of the UTF-8 sequence starting at s[i], or 0 when it is not
/// one (overlong forms and surrogates included).
std::size_t utf8_length(const std::string& s, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  std::size_t n;
  unsigned int cp;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) { n = 2; cp = c & 0x1F; }
  else if ((c & 0xF0) == 0xE0) { n = 3; cp = c & 0x0F; }
  else if ((c & 0xF8) == 0xF0) { n = 4; cp = c & 0x07; }
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (t & 0x3F);
  }
  const unsigned int least[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

}  // namespace

std::string xml_text(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const char ch = text[i];
    const std::size_t n = utf8_length(text, i);
    if (n == 0 || (n == 1 && static_cast<unsigned char>(ch) < 0x20) ||
        ch == 0x7F) {
      out += '?';
      ++i;
      continue;
    }
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out.append(text, i, n);
    }
    i += n;
  }
  return out;
}

std::vector<double> page_shifts(const Drawing& d) {
  std::vector<double> shifts;
  double right = -HUGE_VAL;  // the right edge of the pages so far, shifted
  for (const Page& page : d.pages) {
    const Box e = page_extent(page);
    double dx = 0.0;
    if (!shifts.empty() && !e.empty() && right > -HUGE_VAL)
      dx = right + kPageGapMM - e.xmin;
    if (!e.empty()) right = std::fmax(right, e.xmax + dx);
    shifts.push_back(dx);
  }
  return shifts;
}

Drawing cutter_bed(const Drawing& d) {
  Drawing bed = d;
  if (!bed.cutter_pages.empty()) {
    bed.pages = std::move(bed.cutter_pages);
    bed.cutter_pages.clear();
  }
  return bed;
}

Box drawing_box(const Drawing& d, bool with_labels) {
  const std::vector<double> dx = page_shifts(d);
  Box all;
  for (std::size_t i = 0; i < d.pages.size(); ++i) {
    const Page& p = d.pages[i];
    all.unite((with_labels ? page_extent(p) : drawn_box(p)).moved(dx[i], 0.0));
  }
  return all;
}
