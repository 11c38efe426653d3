// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// What the SVG and DXF writers share: how they write numbers and text, and
// where they put the pages of a template side by side.
#pragma once

#include <string>

#include <vector>

#include "drawing/drawing.h"
#include "drawing/label_font.h"

/// The gap between the drawn extents (labels included) of neighbouring
/// pages of a template in the SVG and DXF drawings, mm.
constexpr double kPageGapMM = 20.0;

/// How far right each page is drawn in the SVG and DXF drawings, mm: page 1
/// stays where it is on its PostScript page; each further page stands
/// kPageGapMM right of the page before, extent to extent, labels included,
/// whatever their size. A page that draws nothing takes no room.
std::vector<double> page_shifts(const Drawing& d);

/// A length to 0.0001 mm (trimmed_fixed with 4 decimals): far finer than
/// any cutter, and short.
std::string vector_number(double mm);
/// The same, appended to `out`.
void append_vector_number(std::string& out, double mm);

/// `text` safe inside an XML element or attribute: &, <, >, " and '
/// escaped, control characters (which XML 1.0 forbids) and bytes that are
/// not UTF-8 written as "?".
std::string xml_text(const std::string& text);

/// The drawing the SVG and DXF writers draw: `d` with its cutter_pages in
/// place of its pages, where it has them (drawing/drawing.h); else `d`.
Drawing cutter_bed(const Drawing& d);

/// What all pages draw, each shifted by its page_shifts; with
/// `with_labels`, the labels too (page_extent), else lines and arcs only.
Box drawing_box(const Drawing& d, bool with_labels);
