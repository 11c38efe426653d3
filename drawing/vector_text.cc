// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/vector_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "console/number_text.h"
#include "console/utf8.h"

// Formats lengths and text for drawing output and lays pages out side by side. page_shifts gives
// one offset per page, in page order, and drawing_box applies them by index. cutter_bed can
// replace the page list, so shifts must come from the drawing it returns.
void append_vector_number(std::string& out, double mm) {
  append_trimmed_fixed(out, mm, 4);
}

std::string vector_number(double mm) {
  std::string s;
  append_vector_number(s, mm);
  return s;
}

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
    // Until some page has an extent, the shift stays 0, so leading empty pages add no gap.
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
    // Moves from the copy, leaving `d` intact.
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
    // The shifts count labels even when this box leaves them out.
    all.unite((with_labels ? page_extent(p) : drawn_box(p)).moved(dx[i], 0.0));
  }
  return all;
}
