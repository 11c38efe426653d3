// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The PDF form of a drawing, written by the program itself: each page
// painted by the PDF painter (drawing/painter_pdf.h), whose pages go into
// the file as the PDF file format has them (drawing/pdf_file.h).
// Coordinates are written in PostScript points to 0.001 pt (0.35
// micrometres); circular arcs as cubic Bezier curves (drawing/bezier_arc.h).
// write_pdf (drawing/forms.h) is the template's PDF; the tiled sheets paint
// through the same painter.
#pragma once

#include <string>

#include "drawing/drawing.h"

/// The content-stream operators that draw `page` as a template's PDF page
/// has them (painted by the PDF painter), placed by
/// sheet = scale * page + (dx, dy) (mm): its lines (cut solid, fold dashed
/// 10 pt on and off) 1 point wide, its arcs, its labels, every length
/// times `scale`. Ends with the dash reset to solid.
std::string pdf_content(const Page& page, double scale = 1.0, double dx = 0.0,
                        double dy = 0.0);
