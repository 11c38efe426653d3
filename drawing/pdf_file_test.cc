// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/pdf_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Uses the default PdfMeta: no comment lines and no information object, which the count of 8 below
// relies on.
std::string pdf_of(const std::vector<PdfPage>& pages) {
  std::ostringstream os;
  write_pdf_pages(os, pages);
  return os.str();
}

TEST(PdfFile, CrossReferencesPointAtTheirObjects) {
  const std::string pdf =
      pdf_of({{210, 297, "0 0 m 10 10 l S\n"}, {100, 100, ""}});
  EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
  const std::size_t sx = pdf.rfind("startxref\n");
  ASSERT_NE(sx, std::string::npos);
  // 10 is the length of "startxref" and its line end; stoul stops at the line end after the
  // number.
  const std::size_t xref = std::stoul(pdf.substr(sx + 10));
  ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
  int first = -1, count = -1;
  ASSERT_EQ(std::sscanf(pdf.c_str() + xref + 5, "%d %d", &first, &count), 2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(count, 8);  // free entry, catalog, pages, font, 2 x (page, content)
  // Start of entry 0, just after the line "0 8". Entries are 20 bytes long, so the one for object
  // i is 20 * i further on, and its first 10 digits are the offset.
  const std::size_t table = pdf.find('\n', xref + 5) + 1;
  for (int i = 1; i < count; ++i) {
    const std::size_t off = std::stoul(pdf.substr(table + 20 * i, 10));
    const std::string head = std::to_string(i) + " 0 obj\n";
    EXPECT_EQ(pdf.compare(off, head.size(), head), 0) << "object " << i;
  }
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
  EXPECT_NE(pdf.find("/BaseFont /Helvetica-Bold"), std::string::npos);
  // A4 is 595.276 by 841.89 points; the stream's length is its byte count.
  EXPECT_NE(pdf.find("/MediaBox [0 0 595.276 841.89]"), std::string::npos);
  // 100 mm * 72 / 25.4 is 283.465 points; a page with empty content still has its box.
  EXPECT_NE(pdf.find("/MediaBox [0 0 283.465 283.465]"), std::string::npos);
  EXPECT_NE(pdf.find("<< /Length 16 >>\nstream\n0 0 m 10 10 l S\nendstream"),
            std::string::npos);
}

}  // namespace
