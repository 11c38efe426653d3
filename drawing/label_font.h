// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The metrics of Helvetica-Bold, the standard PostScript font every template
// writes its labels in: how much of the page a label covers.
//
// Widths, ascender and descender are those of the font's published metric
// file (the standard Adobe font metrics of the 14 standard fonts), in
// thousandths of the font size: exact for printable ASCII.
#pragma once

#include "drawing/box.h"

struct Label;

/// Height of the tallest letters and accents above the baseline (Helvetica-
/// Bold's ascender, 718/1000 of the size), and depth of the descenders below
/// it (207/1000), in thousandths of the font size.
constexpr int kLabelAscender = 718;
constexpr int kLabelDescender = 207;

/// The advance width of `label`'s text in Helvetica-Bold, mm: the sum of
/// the characters' widths. A byte outside printable ASCII (an accented
/// letter, in whatever encoding) counts as a digit (556).
double label_width_mm(const Label& label);

/// The part of the page a label covers, mm: from its baseline start across
/// its advance width, from the descender below the baseline to the ascender
/// above it.
Box label_extent(const Label& label);
