// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The PDF form of a drawing, written by the program itself: PDF 1.4, one
// uncompressed content stream per page, vector lines and the standard
// Helvetica-Bold font (one of the 14 fonts every PDF reader has, so nothing
// is embedded). Coordinates are written in PostScript points to 0.001 pt
// (0.35 micrometres); circular arcs as cubic Bezier curves of at most 22.5
// degrees each, which stray from the circle by less than 2e-7 of the radius
// (0.001 mm at 5 m). The PDF painter (drawing/painter_pdf.h) writes the
// pages' content with these; write_pdf (drawing/forms.h) and the tiled
// sheets paint through it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "drawing/design_notes.h"
#include "drawing/drawing.h"

/// The content-stream operators that draw `page` as a template's PDF page
/// has them (painted by the PDF painter), placed by
/// sheet = scale * page + (dx, dy) (mm): its lines (cut solid, fold dashed
/// 10 pt on and off) 1 point wide, its arcs, its labels, every length
/// times `scale`. Ends with the dash reset to solid.
std::string pdf_content(const Page& page, double scale = 1.0, double dx = 0.0,
                        double dy = 0.0);

/// `a` as cubic Bezier pieces of at most 22.5 degrees (one piece at the
/// least): its start point, then each piece's two control points and its
/// end point (1 + 3 n points), mm.
std::vector<Point> bezier_arc(const Arc& a);

/// Text for a PDF string "( ... )": parentheses and backslashes escaped,
/// bytes outside printable ASCII as octal escapes.
std::string pdf_string(const std::string& text);

/// One page of a PDF file: its size and its content stream. The font
/// Helvetica-Bold is the resource /F1 on every page.
struct PdfPage {
  double width_mm, height_mm;
  std::string content;
};

/// What a PDF file says of itself: comment lines right after its header
/// (each beginning with "%", no line ends; a carriage return or line feed
/// inside one is written as a blank), and its document information.
struct PdfMeta {
  std::vector<std::string> comments;
  std::string title, subject, keywords;  ///< UTF-8 text; empty: not given
};

/// `text` (UTF-8) as a PDF text string with its delimiters: "( ... )" when
/// it is printable ASCII, else UTF-16BE in hex with its byte-order mark
/// ("<FEFF...>"), bytes that are no UTF-8 as U+FFFD.
std::string pdf_text_string(const std::string& text);

/// The whole file: header, the comment lines of `meta`, catalog, page tree,
/// font, the pages, the document information (when `meta` gives any; its
/// Creator is KOVRIS), the cross-reference table and trailer.
void write_pdf_pages(std::ostream& os, const std::vector<PdfPage>& pages,
                     const PdfMeta& meta = PdfMeta());

/// The comments and document information of a file of the design `notes`:
/// the comment block, the title, the description as the subject and the
/// other lines, joined by "; ", as the keywords.
PdfMeta pdf_meta(const DesignNotes& notes);
