// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/pdf_writer.h"

#include <ostream>

#include "drawing/forms.h"
#include "drawing/paint_page.h"
#include "drawing/painter_pdf.h"

std::string pdf_content(const Page& page, double scale, double dx, double dy) {
  // Only the content text is returned, so the paper has no size here, and finish() is not called
  // because no file is written.
  PdfPainter pdf(PdfPainter::Style::TemplatePage, Paper{"", 0.0, 0.0});
  pdf.place({scale, dx, dy});
  paint_page(pdf, page);
  // One page was painted, so the first is the one wanted.
  return pdf.pages().front().content;
}

void write_pdf(std::ostream& os, const Drawing& d, const Paper& paper,
               const DesignNotes& notes) {
  PdfPainter pdf(PdfPainter::Style::TemplatePage, paper, pdf_meta(notes));
  paint_pages(pdf, d.pages);
  pdf.finish(os);
}
