// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "drawing/pdf_file.h"

#include <cstdio>
#include <ostream>

#include "console/number_text.h"
#include "console/utf8.h"
#include "drawing/measure.h"

namespace {

/// Appends a length in points, to 0.001 pt, without trailing zeros.
void append_num(std::string& out, double pt) { append_trimmed_fixed(out, pt, 3); }

std::string num(double pt) {
  std::string s;
  append_num(s, pt);
  return s;
}

}  // namespace

std::string pdf_string(const std::string& text) {
  std::string out;
  for (unsigned char ch : text) {
    if (ch == '(' || ch == ')' || ch == '\\') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch < 32 || ch > 126) {
      char buf[8];
      // Three octal digits every time: a shorter escape would take in a digit that follows it in
      // the text.
      std::snprintf(buf, sizeof buf, "\\%03o", ch);
      out += buf;
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out;
}

std::string pdf_text_string(const std::string& text) {
  // Stays true for an empty text, which therefore comes out as "()".
  bool plain = true;
  for (unsigned char ch : text) plain = plain && ch >= 32 && ch <= 126;
  if (plain) return "(" + pdf_string(text) + ")";
  std::string out = "<FEFF";
  auto unit = [&out](unsigned u) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", u & 0xFFFFu);
    out += buf;
  };
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    char32_t cp = 0;
    const std::size_t length = utf8_length(text, i, &cp);
    if (length == 0) {
      // One replacement for each bad byte, then a step of a single byte, so that the loop moves on
      // and a valid sequence right after it is still read.
      unit(0xFFFD);
      ++i;
      continue;
    }
    // Beyond U+FFFF a character takes a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose
    // upper bits 0x3D and lower ten bits 0x200 give D83D DE00.
    if (cp >= 0x10000) {
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      unit(cp);
    }
    i += length;
  }
  return out + ">";
}

void write_pdf_pages(std::ostream& os, const std::vector<PdfPage>& pages,
                     const PdfMeta& meta) {
  // The bytes above 127 in the second line mark the file as binary for programs that guess. The
  // whole file is built in `out` from its first byte, since the cross-reference offsets are
  // positions in it.
  std::string out = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
  for (std::string line : meta.comments) {
    for (char& ch : line)
      if (ch == '\r' || ch == '\n') ch = ' ';
    out += (line.empty() || line[0] != '%') ? "%" + line : line;
    out += '\n';
  }
  std::vector<std::size_t> offsets;
  // An object's number is its place in the order of calls, so the calls must keep to the numbers
  // the references assume: catalog 1, page tree 2, font 3, page i at 4 + 2i and its content at 5 +
  // 2i.
  auto object = [&](const std::string& body) {
    offsets.push_back(out.size());
    out += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
  };
  // Objects 1 to 3, then a page and its content for each page.
  const std::size_t first_page = 4;
  std::string kids;
  for (std::size_t i = 0; i < pages.size(); ++i)
    kids += (i ? " " : "") + std::to_string(first_page + 2 * i) + " 0 R";
  object("<< /Type /Catalog /Pages 2 0 R >>");
  object("<< /Type /Pages /Kids [" + kids + "] /Count " +
         std::to_string(pages.size()) + " >>");
  object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold "
         "/Encoding /WinAnsiEncoding >>");
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const PdfPage& p = pages[i];
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " +
           num(p.width_mm * kPointsPerMM) + " " +
           num(p.height_mm * kPointsPerMM) +
           "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
           std::to_string(first_page + 2 * i + 1) + " 0 R >>");
    // Length counts the content's bytes alone. The content brings its own last line end, which
    // puts endstream on a line of its own.
    object("<< /Length " + std::to_string(p.content.size()) + " >>\nstream\n" +
           p.content + "endstream");
  }
  std::string info;
  if (!meta.title.empty()) info += " /Title " + pdf_text_string(meta.title);
  if (!meta.subject.empty())
    info += " /Subject " + pdf_text_string(meta.subject);
  if (!meta.keywords.empty())
    info += " /Keywords " + pdf_text_string(meta.keywords);
  if (!info.empty()) object("<<" + info + " /Creator (KOVRIS) >>");
  // The information object, when there is one, was added last, so the count of offsets is its
  // number: 8 in a file of two pages.
  const std::string info_ref =
      info.empty() ? "" : " /Info " + std::to_string(offsets.size()) + " 0 R";
  const std::size_t xref = out.size();
  out += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n";
  out += "0000000000 65535 f \n";
  for (std::size_t off : offsets) {
    char buf[32];
    // An entry is exactly 20 bytes, because readers find the one for object n by multiplying; the
    // blank before the line feed makes up the length.
    std::snprintf(buf, sizeof buf, "%010zu 00000 n \n", off);
    out += buf;
  }
  out += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) +
         " /Root 1 0 R" + info_ref + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  // The offsets hold only if the stream passes the bytes on unchanged, line ends included.
  os.write(out.data(), static_cast<std::streamsize>(out.size()));
}

PdfMeta pdf_meta(const DesignNotes& notes) {
  PdfMeta meta;
  meta.comments = notes.comments;
  meta.title = notes.title;
  meta.subject = notes.description;
  for (const std::string& d : notes.details)
    meta.keywords += (meta.keywords.empty() ? "" : "; ") + d;
  return meta;
}
