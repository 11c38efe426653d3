// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The PDF file format as this program writes it: PDF 1.4, one uncompressed
// content stream per page, the standard Helvetica-Bold font (one of the 14
// fonts every PDF reader has, so nothing is embedded), the objects, the
// cross-reference table and the trailer. It knows nothing of drawings: the
// PDF painter (drawing/painter_pdf.h) gathers each page's content stream
// and hands the pages here.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "drawing/design_notes.h"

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
