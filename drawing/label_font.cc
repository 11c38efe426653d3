// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/label_font.h"

#include "drawing/drawing.h"
#include "drawing/measure.h"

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
    total += (c >= 32 && c <= 126) ? kWidths[c - 32] : 556;
  }
  return mm_of_points(total / 1000.0 * label.size_pt);
}

Box label_extent(const Label& label) {
  const double size = mm_of_points(label.size_pt);
  return Box{label.at.x(), label.at.x() + label_width_mm(label),
             label.at.y() - kLabelDescender / 1000.0 * size,
             label.at.y() + kLabelAscender / 1000.0 * size};
}
