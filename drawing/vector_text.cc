// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/vector_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void append_vector_number(std::string& out, double mm) {
  const double units = std::round(mm * 10000.0);
  if (!std::isfinite(units) || units == 0.0) {
    out += '0';
    return;
  }
  if (std::fabs(units) >= 1e18) {
    // Beyond what 64 bits hold: far off any sheet, written in full.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", units / 10000.0);
    out += buf;
    return;
  }
  // Digits by hand: the dish curve writes tens of thousands of numbers.
  const long long n = static_cast<long long>(units);
  unsigned long long u = n < 0 ? static_cast<unsigned long long>(-n)
                                : static_cast<unsigned long long>(n);
  unsigned long long whole = u / 10000, tenths = u % 10000;
  char buf[32];
  int i = sizeof buf;
  int frac_digits = 4;
  while (frac_digits > 0 && tenths % 10 == 0) {
    tenths /= 10;
    --frac_digits;
  }
  for (int k = 0; k < frac_digits; ++k) {
    buf[--i] = static_cast<char>('0' + tenths % 10);
    tenths /= 10;
  }
  if (frac_digits > 0) buf[--i] = '.';
  do {
    buf[--i] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  if (n < 0) buf[--i] = '-';
  out.append(buf + i, sizeof buf - i);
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

void take(Box& b, double x, double y) {
  b.xmin = std::min(b.xmin, x);
  b.xmax = std::max(b.xmax, x);
  b.ymin = std::min(b.ymin, y);
  b.ymax = std::max(b.ymax, y);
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

double label_width_mm(const Label& label) {
  // Helvetica-Bold's advance widths of the printable ASCII characters in
  // the standard PostScript encoding (' and ` are the quotes), from the
  // font's metrics, in thousandths of the font size.
  static const short kWidths[95] = {
      278, 333, 474, 556, 556, 889, 722, 278, 333, 333, 389, 584, 278, 333,
      278, 278, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333,
      584, 584, 584, 611, 975, 722, 722, 722, 722, 667, 611, 778, 722, 278,
      556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944,
      667, 667, 611, 333, 278, 333, 584, 556, 278, 556, 611, 556, 611, 556,
      333, 611, 611, 278, 278, 556, 278, 889, 611, 611, 611, 611, 389, 556,
      333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};
  long total = 0;
  for (char ch : label.text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Other bytes (accented letters, in whatever encoding) as a digit.
    total += (c >= 32 && c <= 126) ? kWidths[c - 32] : 556;
  }
  return total / 1000.0 * label.size_pt * 25.4 / 72.0;
}

Box drawing_box(const Drawing& d, bool with_labels) {
  Box all = {HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
  for (std::size_t i = 0; i < d.pages.size(); ++i) {
    const double dx = kPageSpacingMM * static_cast<double>(i);
    const Box b = drawn_box(d.pages[i]);
    if (!b.empty()) {
      take(all, b.xmin + dx, b.ymin);
      take(all, b.xmax + dx, b.ymax);
    }
    if (!with_labels) continue;
    for (const Label& l : d.pages[i].labels) {
      const double size = l.size_pt * 25.4 / 72.0;
      take(all, l.at.x() + dx, l.at.y() - 0.25 * size);
      take(all, l.at.x() + dx + label_width_mm(l), l.at.y() + size);
    }
  }
  return all;
}
