// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Each painter of the drawing floor paints one small page, worked by hand,
// and a real reader reads the file back: Ghostscript and poppler the
// PostScript and PDF, librsvg the SVG, ezdxf the DXF. Every length is
// measured against the page's own millimetres, within 0.2 mm.
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/readers.h"
#include "drawing/label_font.h"
#include "drawing/measure.h"
#include "drawing/paint_page.h"
#include "drawing/painter_dxf.h"
#include "drawing/painter_pdf.h"
#include "drawing/painter_postscript.h"
#include "drawing/painter_svg.h"
#include "drawing/paper.h"

namespace {

constexpr double kTol = 0.2;                   // mm
constexpr double kHalfLine = 25.4 / 72.0 / 2;  // half a 1-point line, mm
constexpr double kDash = 10 * 25.4 / 72;       // 10 points, mm
constexpr int kDpi = 254;                      // 10 pixels a millimetre
constexpr double kPpmm = 10.0;

const Paper kA4{"a4", 210.0, 297.0};

/// The page every painter paints: a cut box from (30,40) to (130,100), a
/// half circle of radius 40 about (80,100) on its top edge (reaching y
/// 140), a fold line from (30,150) to (130,150), and a label at (30,20).
Page test_page() {
  Page p;
  Polyline box;
  box.kind = LineKind::Cut;
  box.points = {Point(30, 40), Point(130, 40), Point(130, 100), Point(30, 100)};
  box.closed = true;
  p.lines.push_back(box);
  Polyline fold;
  fold.kind = LineKind::Fold;
  fold.points = {Point(30, 150), Point(130, 150)};
  p.lines.push_back(fold);
  Arc a;
  a.kind = LineKind::Cut;
  a.centre = Point(80, 100);
  a.radius = 40;
  a.start_deg = 0;
  a.end_deg = 180;
  p.arcs.push_back(a);
  p.labels.push_back({Point(30, 20), "PAINTED", 14.0});
  return p;
}

/// The extent of the ink of `r` (10 pixels a mm) inside the page region
/// x0..x1, y0..y1 (mm, y up from the bottom edge).
InkBox ink_within(const Raster& r, Ink ink, double x0, double x1, double y0,
                  double y1) {
  InkBox b;
  for (int py = 0; py < r.height; ++py)
    for (int px = 0; px < r.width; ++px) {
      const double x = (px + 0.5) / kPpmm, y = (r.height - py - 0.5) / kPpmm;
      if (x < x0 || x > x1 || y < y0 || y > y1 || !is_ink(r, px, py, ink))
        continue;
      const double left = px / kPpmm, right = (px + 1) / kPpmm;
      const double bottom = (r.height - py - 1) / kPpmm,
                   top = (r.height - py) / kPpmm;
      if (!b.any) {
        b = {true, left, bottom, right, top};
        continue;
      }
      b.xmin = std::min(b.xmin, left);
      b.xmax = std::max(b.xmax, right);
      b.ymin = std::min(b.ymin, bottom);
      b.ymax = std::max(b.ymax, top);
    }
  return b;
}

/// The lengths of the runs of ink and of blank along the row at `y` mm
/// between x0 and x1 mm; the runs cut by the span's ends are not counted.
void runs(const Raster& r, double y, double x0, double x1,
          std::vector<double>& ink, std::vector<double>& gap, Ink kind) {
  const int row = r.height - 1 - static_cast<int>(std::floor(y * kPpmm));
  std::vector<int> changes;
  for (int x = static_cast<int>(x0 * kPpmm) + 1; x <= x1 * kPpmm; ++x)
    if (is_ink(r, x, row, kind) != is_ink(r, x - 1, row, kind))
      changes.push_back(x);
  for (std::size_t i = 1; i < changes.size(); ++i)
    (is_ink(r, changes[i - 1], row, kind) ? ink : gap)
        .push_back((changes[i] - changes[i - 1]) / kPpmm);
}

/// What every printed or drawn rendering of test_page must show.
void check_test_page(const Raster& r, Ink ink, const std::string& what) {
  ASSERT_TRUE(r.ok()) << what;
  // The box, the half circle and the fold line, apart from the label.
  const InkBox lines = ink_within(r, ink, 0, 210, 30, 279);
  ASSERT_TRUE(lines.any) << what;
  EXPECT_NEAR(lines.xmin, 30 - kHalfLine, kTol) << what;
  EXPECT_NEAR(lines.xmax, 130 + kHalfLine, kTol) << what;
  EXPECT_NEAR(lines.ymin, 40 - kHalfLine, kTol) << what;
  EXPECT_NEAR(lines.ymax, 150 + kHalfLine, kTol) << what;
  // The half circle's top, between the box and the fold line.
  const InkBox top = ink_within(r, ink, 70, 90, 101, 145);
  ASSERT_TRUE(top.any) << what;
  EXPECT_NEAR(top.ymax, 140 + kHalfLine, kTol) << what;
  // The fold line dashed 10 points on and 10 off, the cut line solid.
  std::vector<double> on, off;
  runs(r, 150.0, 31, 129, on, off, ink);
  ASSERT_GE(on.size(), 10u) << what;
  ASSERT_GE(off.size(), 10u) << what;
  for (double v : on) EXPECT_NEAR(v, kDash, kTol) << what;
  for (double v : off) EXPECT_NEAR(v, kDash, kTol) << what;
  on.clear();
  off.clear();
  runs(r, 40.0, 31, 129, on, off, ink);
  EXPECT_TRUE(off.empty()) << what;
  // The label: its capitals stand on the baseline at y 20, from x 30, as
  // high as 0.72 of 14 points and as wide as Helvetica-Bold sets them.
  const InkBox label = ink_within(r, Ink::kDark, 0, 210, 0, 30);
  ASSERT_TRUE(label.any) << what;
  const Label l{Point(30, 20), "PAINTED", 14.0};
  EXPECT_NEAR(label.ymin, 20, kTol) << what;
  EXPECT_NEAR(label.ymax - label.ymin, 0.72 * mm_of_points(14), 0.3) << what;
  EXPECT_GE(label.xmin, 30 - kTol) << what;
  EXPECT_LE(label.xmax, 30 + label_width_mm(l) + kTol) << what;
  EXPECT_GT(label.xmax - label.xmin, 0.9 * label_width_mm(l)) << what;
}

std::string write_file(const std::string& path, const std::string& bytes) {
  std::ofstream os(path, std::ios::binary);
  os << bytes;
  return path;
}

/// The one page of a PostScript or PDF file, rendered.
Raster rendered(const std::string& file, bool poppler) {
  const TempDir out;
  const std::vector<std::string> pages =
      render_pages(file, out.path, kDpi, poppler);
  if (pages.size() != 1) return Raster();
  return read_png(pages[0]);
}

/// A PostScript file holding a template page painted by `paint`: the mm
/// procedure the page's words call and an A4 page.
std::string template_file(const std::function<void(PrintPainter&)>& paint) {
  std::ostringstream os;
  os << "%!PS-Adobe-3.0\n/mm { 2.834646 mul } def\n"
     << "<< /PageSize [595.276 841.89] >> setpagedevice\n";
  PostScriptPainter ps(os);
  paint(ps);
  os << "showpage\n";
  return os.str();
}

std::string sheet_file(const std::function<void(PrintPainter&)>& paint) {
  std::ostringstream os;
  PostScriptPainter ps(os, kA4, {"% painted by the test"});
  paint(ps);
  return os.str();
}

std::string pdf_file(PdfPainter::Style style,
                     const std::function<void(PrintPainter&)>& paint) {
  PdfPainter pdf(style, kA4);
  paint(pdf);
  std::ostringstream os;
  pdf.finish(os);
  return os.str();
}

/// The printed forms, each through Ghostscript and the PDF ones through
/// poppler too.
struct PrintedForm {
  const char* name;
  std::function<std::string(const std::function<void(PrintPainter&)>&)> file;
  const char* ending;
};

std::vector<PrintedForm> printed_forms() {
  return {
      {"PostScript template page", template_file, ".ps"},
      {"PostScript sheet", sheet_file, ".ps"},
      {"PDF template page",
       [](const std::function<void(PrintPainter&)>& p) {
         return pdf_file(PdfPainter::Style::TemplatePage, p);
       },
       ".pdf"},
      {"PDF sheet page",
       [](const std::function<void(PrintPainter&)>& p) {
         return pdf_file(PdfPainter::Style::SheetPage, p);
       },
       ".pdf"},
  };
}

TEST(PrintedPainters, ThePageAtTrueSizeThroughGhostscriptAndPoppler) {
  for (const PrintedForm& f : printed_forms()) {
    const TempDir tmp;
    const std::string file = write_file(
        tmp.path + "/page" + f.ending,
        f.file([](PrintPainter& p) { paint_page(p, test_page(), {"% page"}); }));
    const bool pdf = std::string(f.ending) == ".pdf";
    for (bool poppler : pdf ? std::vector<bool>{false, true}
                            : std::vector<bool>{false}) {
      const Raster r = rendered(file, poppler);
      const std::string what =
          std::string(f.name) + (poppler ? " (poppler)" : " (Ghostscript)");
      ASSERT_TRUE(r.ok()) << what << "\n" << read_file(file);
      EXPECT_NEAR(r.width / kPpmm, 210, kTol) << what;
      EXPECT_NEAR(r.height / kPpmm, 297, kTol) << what;
      check_test_page(r, Ink::kDark, what);
    }
  }
}

TEST(PrintedPainters, PlacedClippedAndColouredAsTheSheetsAsk) {
  // A box 100 by 60 mm placed at half size with its corner at (100,150),
  // then, in blue and clipped to the window (20,20)-(60,60), a box from
  // (30,30) to (100,100): only its left and bottom edges show, up to 60.
  const auto paint = [](PrintPainter& p) {
    p.begin_page({"% placed"});
    p.width(kLineWidthMM);
    p.role(LineKind::Cut);
    p.save();
    p.place({0.5, 100, 150});
    p.width(kLineWidthMM / 0.5);  // a point wide as printed
    p.polyline({Point(0, 0), Point(100, 0), Point(100, 60), Point(0, 60)},
               true, false);
    p.restore();
    p.save();
    const double blue[3] = {0.0, 0.3, 0.9};
    p.colour(blue);
    p.clip({20, 60, 20, 60});
    p.polyline({Point(30, 30), Point(100, 30), Point(100, 100), Point(30, 100)},
               true, false);
    p.restore();
    p.end_page();
  };
  for (const PrintedForm& f : printed_forms()) {
    const TempDir tmp;
    const std::string file =
        write_file(tmp.path + "/placed" + f.ending, f.file(paint));
    const Raster r = rendered(file, false);
    const std::string what = f.name;
    ASSERT_TRUE(r.ok()) << what << "\n" << read_file(file);
    const InkBox placed = ink_within(r, Ink::kDark, 0, 210, 100, 297);
    ASSERT_TRUE(placed.any) << what;
    EXPECT_NEAR(placed.xmin, 100 - kHalfLine, kTol) << what;
    EXPECT_NEAR(placed.xmax, 150 + kHalfLine, kTol) << what;
    EXPECT_NEAR(placed.ymin, 150 - kHalfLine, kTol) << what;
    EXPECT_NEAR(placed.ymax, 180 + kHalfLine, kTol) << what;
    const InkBox clipped = ink_within(r, Ink::kColour, 0, 210, 0, 100);
    ASSERT_TRUE(clipped.any) << what;
    EXPECT_NEAR(clipped.xmin, 30 - kHalfLine, kTol) << what;
    EXPECT_NEAR(clipped.ymin, 30 - kHalfLine, kTol) << what;
    EXPECT_NEAR(clipped.xmax, 60, kTol) << what;
    EXPECT_NEAR(clipped.ymax, 60, kTol) << what;
    EXPECT_FALSE(ink_within(r, Ink::kDark, 0, 210, 0, 100).any) << what;
  }
}

// ---------------------------------------------------------------- SVG

std::string svg_file(bool for_cutting, double dx = 0.0) {
  SvgPainter svg(Box{0, 210, 0, 279.4}, for_cutting);
  PageStart start;
  start.dx = dx;
  paint_page(svg, test_page(), start);
  std::ostringstream os;
  svg.finish(os, DesignNotes());
  return os.str();
}

TEST(SvgPainter, LibrsvgDrawsThePageAtTrueSize) {
  const TempDir tmp;
  const std::string svg = write_file(tmp.path + "/page.svg", svg_file(false));
  ASSERT_TRUE(rsvg_render(svg, tmp.path + "/page.png", kDpi));
  const Raster r = read_png(tmp.path + "/page.png");
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r.width / kPpmm, 210, kTol);
  EXPECT_NEAR(r.height / kPpmm, 279.4, kTol);
  check_test_page(r, Ink::kDark, "SVG");
}

TEST(SvgPainter, ACuttersPageInItsColoursShiftedByThePagesPlace) {
  // Cut lines pure red, fold lines pure blue, the label black; the page
  // drawn 40 mm right of its place.
  const TempDir tmp;
  const std::string svg =
      write_file(tmp.path + "/cut.svg", svg_file(true, 40.0));
  ASSERT_TRUE(rsvg_render(svg, tmp.path + "/cut.png", kDpi));
  const Raster r = read_png(tmp.path + "/cut.png");
  ASSERT_TRUE(r.ok());
  const auto pixel = [&r](double x, double y) {
    const int px = static_cast<int>(x * kPpmm);
    const int py = r.height - 1 - static_cast<int>(y * kPpmm);
    const unsigned char* c = &r.rgb[3 * (static_cast<std::size_t>(py) * r.width + px)];
    return std::vector<int>{c[0], c[1], c[2]};
  };
  // The box's bottom edge at y 40 and the first dash of the fold at y 150.
  EXPECT_EQ(pixel(40 + 80, 40), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(pixel(40 + 31.5, 150), (std::vector<int>{0, 0, 255}));
  const InkBox lines = ink_within(r, Ink::kColour, 0, 210, 30, 279);
  ASSERT_TRUE(lines.any);
  EXPECT_NEAR(lines.xmin, 70 - kHalfLine, kTol);
  EXPECT_NEAR(lines.xmax, 170 + kHalfLine, kTol);
  EXPECT_NEAR(lines.ymin, 40 - kHalfLine, kTol);
  EXPECT_NEAR(lines.ymax, 150 + kHalfLine, kTol);
  const InkBox label = ink_within(r, Ink::kDark, 0, 210, 0, 30);
  ASSERT_TRUE(label.any);
  EXPECT_GE(label.xmin, 70 - kTol);
  EXPECT_NEAR(label.ymin, 20, kTol);
}

// ---------------------------------------------------------------- DXF

TEST(DxfPainter, EzdxfReadsTheLayersAndMillimetresOfTwoPages) {
  // Page 1 in place, page 2 200 mm to its right; the extent the header is
  // given is what a CAD program's first view shows.
  DxfPainter dxf;
  paint_page(dxf, test_page(), PageStart());
  Page curve;
  Polyline traced;
  traced.kind = LineKind::Cut;
  traced.traced = true;
  for (int i = 0; i <= 20; ++i) traced.points.push_back(Point(5.0 * i, 0.05 * i * i));
  curve.lines.push_back(traced);
  PageStart second;
  second.dx = 200.0;
  paint_page(dxf, curve, second);
  std::ostringstream os;
  dxf.finish(os, {"% painted by the test"}, Box{10, 310, 10, 160});
  const TempDir tmp;
  const DxfReading r = read_dxf(write_file(tmp.path + "/page.dxf", os.str()));
  ASSERT_TRUE(r.ok) << r.text;
  ASSERT_EQ(r.all("audit").size(), 1u) << r.text;
  EXPECT_EQ(r.all("audit")[0][1], "0") << r.text;
  EXPECT_NE(r.text.find("headerbox 10.0000 10.0000 310.0000 160.0000"),
            std::string::npos)
      << r.text;
  // The box's four edges and the fold: LINE entities on their layers.
  const auto lines = r.all("LINE");
  ASSERT_EQ(lines.size(), 5u) << r.text;
  EXPECT_NE(r.text.find("LINE CUT 30.0000 40.0000 130.0000 40.0000"),
            std::string::npos);
  EXPECT_NE(r.text.find("LINE CUT 30.0000 100.0000 30.0000 40.0000"),
            std::string::npos);  // the edge that closes the box
  EXPECT_NE(r.text.find("LINE FOLD 30.0000 150.0000 130.0000 150.0000"),
            std::string::npos);
  EXPECT_NE(r.text.find("ARC CUT 80.0000 100.0000 40.0000 0.0000 180.0000"),
            std::string::npos)
      << r.text;
  // The label: a capital 0.72 of 14 points high (3.5564 mm).
  const auto text = r.all("TEXT");
  ASSERT_EQ(text.size(), 1u) << r.text;
  EXPECT_EQ(text[0][1], "TEXT");
  EXPECT_EQ(text[0][2], "30.0000");
  EXPECT_EQ(text[0][3], "20.0000");
  EXPECT_NEAR(std::stod(text[0][4]), 0.72 * 14 * 25.4 / 72, 1e-4);
  // Page 2's curve, one polyline of its 21 points from (200,0) to (300,20).
  const auto poly = r.all("POLYLINE");
  ASSERT_EQ(poly.size(), 1u) << r.text;
  EXPECT_EQ(poly[0][1], "CUT");
  EXPECT_EQ(poly[0][2], "21");
  EXPECT_EQ(poly[0][3], "200.0000");
  EXPECT_EQ(poly[0][4], "0.0000");
  EXPECT_EQ(poly[0][5], "300.0000");
  EXPECT_EQ(poly[0][6], "20.0000");
  EXPECT_TRUE(r.all("OTHER").empty()) << r.text;
}

}  // namespace
