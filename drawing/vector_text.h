// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// What the SVG and DXF writers share: how they write numbers and text, and
// where they put the pages of a template side by side.
#pragma once

#include <string>

#include "drawing/drawing.h"

/// How far right of page 1 page 2 of a two-page template stands in the SVG
/// and DXF drawings (a 210 mm sheet and a 20 mm gap), mm.
constexpr double kPageSpacingMM = 230.0;

/// A length to 0.0001 mm, trailing zeros and point left off, "-0" as "0":
/// far finer than any cutter, and short.
std::string vector_number(double mm);
/// The same, appended to `out`.
void append_vector_number(std::string& out, double mm);

/// `text` safe inside an XML element or attribute: &, <, >, " and '
/// escaped, control characters (which XML 1.0 forbids) and bytes that are
/// not UTF-8 written as "?".
std::string xml_text(const std::string& text);

/// The width of `label` in Helvetica-Bold, mm: the sum of the font's
/// advance widths (its published metrics; exact for printable ASCII, a
/// digit's width for any other byte).
double label_width_mm(const Label& label);

/// What all pages draw, page p shifted 230 (p - 1) mm right; with
/// `with_labels`, each label's estimated box is counted too.
Box drawing_box(const Drawing& d, bool with_labels);
