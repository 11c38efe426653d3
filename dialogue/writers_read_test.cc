// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The SVG and DXF drawings and the tiled sheets, read back by real readers
// (librsvg, headless Chromium, ezdxf, Ghostscript, poppler) and measured
// against drawings whose every length is known by hand.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/pipe.h"
#include "dialogue/support/readers.h"
#include "drawing/drawing.h"
#include "drawing/forms.h"
#include "drawing/measure.h"
#include "drawing/paper.h"
#include "drawing/vector_text.h"
#include "postscript/template_file.h"

namespace {

constexpr double kTol = 0.2;                   // mm
constexpr double kHalfLine = 25.4 / 72.0 / 2;  // half a 1-point line, mm

Polyline line(LineKind k, std::vector<Point> pts, bool closed = false) {
  Polyline l;
  l.kind = k;
  l.points = std::move(pts);
  l.closed = closed;
  return l;
}

Arc arc(LineKind k, double cx, double cy, double r, double a0, double a1) {
  Arc a;
  a.kind = k;
  a.centre = Point(cx, cy);
  a.radius = r;
  a.start_deg = a0;
  a.end_deg = a1;
  return a;
}

/// One page on the sheet: a 100 by 170 mm box from (20,30), a fold line
/// across it at y 100, a half circle of radius 50 on its top edge (so the
/// drawing reaches y 250), and a label.
Drawing one_page() {
  Drawing d;
  Page p;
  p.lines.push_back(line(LineKind::Cut,
                         {Point(20, 30), Point(120, 30), Point(120, 200),
                          Point(20, 200)},
                         true));
  p.lines.push_back(line(LineKind::Fold, {Point(20, 100), Point(120, 100)}));
  p.arcs.push_back(arc(LineKind::Cut, 70, 200, 50, 0, 180));
  Label l;
  l.at = Point(30, 50);
  l.text = "Test <horn> & 10 GHz";
  p.labels.push_back(l);
  d.pages.push_back(p);
  return d;
}

/// Two pages: page 1 a line from (10,20) to (150,20); page 2 a quarter
/// circle about (20,20) of radius 100 from 0 to 90 degrees and a dish-like
/// curve y = x^2 / 400 from x 0 to 100 traced by 51 points, moved to
/// (30,130).
Drawing two_pages() {
  Drawing d;
  Page a;
  a.lines.push_back(line(LineKind::Cut, {Point(10, 20), Point(150, 20)}));
  Page b;
  b.arcs.push_back(arc(LineKind::Cut, 20, 20, 100, 0, 90));
  Polyline curve;
  curve.kind = LineKind::Cut;
  curve.traced = true;
  for (int i = 0; i <= 50; ++i) {
    const double x = 2.0 * i;
    curve.points.push_back(Point(30 + x, 130 + x * x / 400));
  }
  b.lines.push_back(curve);
  d.pages = {a, b};
  return d;
}

std::string write_to(const std::string& path, const Drawing& d, Form form) {
  std::ofstream os(path);
  if (form == Form::Svg) write_svg(os, d);
  if (form == Form::Dxf) write_dxf(os, d);
  return path;
}

// ---------------------------------------------------------------- labels

TEST(LabelWidth, EveryPrintableCharacterAsGhostscriptSetsIt) {
  // Ghostscript's Helvetica-Bold, 1000 points: each character's advance.
  const TempDir tmp;
  std::string ps = "/Helvetica-Bold findfont 1000 scalefont setfont\n";
  for (int c = 32; c <= 126; ++c) {
    std::string ch(1, static_cast<char>(c));
    if (c == '(' || c == ')' || c == '\\') ch = "\\" + ch;
    ps += "(" + ch + ") stringwidth pop =\n";
  }
  {
    std::ofstream os(tmp.path + "/w.ps");
    os << ps;
  }
  std::istringstream widths(pipe_output(
      "gs -q -dSAFER -dNODISPLAY -dBATCH -dNOPAUSE " +
      shell_quoted(tmp.path + "/w.ps") + " 2>&1"));
  for (int c = 32; c <= 126; ++c) {
    double w = -1;
    ASSERT_TRUE(widths >> w) << c;
    Label l;
    l.size_pt = 1000;
    l.text = std::string(1, static_cast<char>(c));
    EXPECT_NEAR(label_width_mm(l), w * 25.4 / 72, 0.5 * 25.4 / 72)
        << static_cast<char>(c);
  }
}

// ---------------------------------------------------------------- SVG

TEST(SvgDrawing, SizeAttributesInMillimetres) {
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const std::string one = read_file(write_to(dir + "/a.svg", one_page(), Form::Svg));
  EXPECT_NE(one.find("width=\"210mm\" height=\"279.4mm\" viewBox=\"0 0 210 279.4\""),
            std::string::npos)
      << one;
  const std::string two = read_file(write_to(dir + "/b.svg", two_pages(), Form::Svg));
  // Page 2 stands 20 mm right of page 1's extent (150 mm and half a line),
  // its own extent starting half a line left of its arc's top at x 20: moved
  // 150.35 mm, its curve ends at 280.35 mm; the canvas holds it, half a line
  // and 1 mm more, to whole millimetres: 282 mm.
  EXPECT_NE(two.find("width=\"282mm\" height=\"279.4mm\" viewBox=\"0 0 282 279.4\""),
            std::string::npos)
      << two.substr(0, 400);
  EXPECT_NE(one.find("Test &lt;horn&gt; &amp; 10 GHz"), std::string::npos);
}

/// The runs of ink and of blank along row `y` (mm up from the bottom)
/// between x0 and x1 mm, at `ppmm` pixels a millimetre; the runs cut by the
/// ends of the span are not counted.
void runs(const Raster& r, double ppmm, double y, double x0, double x1,
          std::vector<double>& ink, std::vector<double>& gap) {
  const int row = r.height - 1 - static_cast<int>(std::floor(y * ppmm));
  const int first = static_cast<int>(std::ceil(x0 * ppmm));
  const int last = static_cast<int>(std::floor(x1 * ppmm));
  std::vector<int> changes;
  for (int x = first + 1; x <= last; ++x)
    if (is_ink(r, x, row) != is_ink(r, x - 1, row)) changes.push_back(x);
  for (std::size_t i = 1; i < changes.size(); ++i)
    (is_ink(r, changes[i - 1], row) ? ink : gap)
        .push_back((changes[i] - changes[i - 1]) / ppmm);
}

TEST(SvgDrawing, LibrsvgDrawsItAtTrueSize) {
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const std::string svg = write_to(dir + "/a.svg", one_page(), Form::Svg);
  ASSERT_TRUE(rsvg_render(svg, dir + "/a.png", 254));  // 10 pixels a mm
  const Raster r = read_png(dir + "/a.png");
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r.width / 10.0, 210.0, kTol);
  EXPECT_NEAR(r.height / 10.0, 279.4, kTol);
  const InkBox b = ink_box(r, 10.0);
  ASSERT_TRUE(b.any);
  EXPECT_NEAR(b.xmin, 20 - kHalfLine, kTol);
  EXPECT_NEAR(b.xmax, 120 + kHalfLine, kTol);
  EXPECT_NEAR(b.ymin, 30 - kHalfLine, kTol);
  EXPECT_NEAR(b.ymax, 250 + kHalfLine, kTol);  // the half circle's top
  // The fold line is dashed 10 points on, 10 off (3.53 mm).
  std::vector<double> ink, gap;
  runs(r, 10.0, 100.0, 21, 119, ink, gap);
  ASSERT_GE(ink.size(), 10u);
  ASSERT_GE(gap.size(), 10u);
  for (double v : ink) EXPECT_NEAR(v, 3.528, kTol);
  for (double v : gap) EXPECT_NEAR(v, 3.528, kTol);
  // The cut line at y 30 is solid.
  ink.clear();
  gap.clear();
  runs(r, 10.0, 30.0, 21, 119, ink, gap);
  EXPECT_TRUE(gap.empty());
}

TEST(SvgDrawing, LibrsvgPutsPageTwoTwentyMillimetresRightOfPageOne) {
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const std::string svg = write_to(dir + "/b.svg", two_pages(), Form::Svg);
  ASSERT_TRUE(rsvg_render(svg, dir + "/b.png", 254));
  const Raster r = read_png(dir + "/b.png");
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r.width / 10.0, 282.0, kTol);
  const InkBox b = ink_box(r, 10.0);
  // Page 1 from x 10 to 150; page 2 moved 150 + 2 half lines (150.35 mm):
  // its curve ends at 280.35 mm, its arc reaches y 120, the curve y 155 mm.
  const double shift = 150 + 2 * kHalfLine;
  EXPECT_NEAR(b.xmin, 10.0, kTol);
  EXPECT_NEAR(b.xmax, 130 + shift + kHalfLine, kTol + 0.1);  // the curve's end
  // Nothing between page 1's end (150.18 mm) and page 2's arc top
  // (170.18 mm): a blank band 20 mm wide, top to bottom.
  int first_ink = -1, last_ink = -1;
  for (int x = 1400; x < 1800; ++x) {
    bool column = false;
    for (int y = 0; y < r.height && !column; ++y) column = is_ink(r, x, y);
    if (column && x < 1600) last_ink = x;
    if (column && x >= 1600 && first_ink < 0) first_ink = x;
  }
  // (The arc ends there with a butt cap, so its ink starts half a line
  // later than the extent counts it: 20 to 20.18 mm, to a pixel.)
  const double blank = (first_ink - last_ink - 1) / 10.0;
  EXPECT_GE(blank, 20.0 - kTol);
  EXPECT_LE(blank, 20.0 + kHalfLine + kTol + 0.1);
  EXPECT_NEAR(b.ymin, 20 - kHalfLine, kTol);
  EXPECT_NEAR(b.ymax, 155 + kHalfLine, kTol + 0.1);
}

TEST(SvgDrawing, ChromiumShowsItAtTrueSize) {
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const std::string svg = write_to(dir + "/a.svg", one_page(), Form::Svg);
  // A window of 800 by 1100 CSS pixels (96 to the inch) at 4 device pixels
  // each: 4 * 96 / 25.4 = 15.118 device pixels a millimetre.
  const std::string png = dir + "/chromium.png";
  ASSERT_TRUE(chromium_screenshot(svg, png, 800, 1100, 4));
  const Raster r = read_png(png);
  ASSERT_TRUE(r.ok());
  const double ppmm = 4 * 96 / 25.4;
  const InkBox b = ink_box(r, ppmm);
  ASSERT_TRUE(b.any);
  // Chromium draws the SVG from the window's top left corner: the bottom
  // of the 279.4 mm canvas lies 1100 / 96 * 25.4 - 279.4 mm above the
  // window's bottom edge.
  const double lift = 1100 / 96.0 * 25.4 - 279.4;
  EXPECT_NEAR(b.xmin, 20 - kHalfLine, kTol);
  EXPECT_NEAR(b.xmax, 120 + kHalfLine, kTol);
  EXPECT_NEAR(b.ymin - lift, 30 - kHalfLine, kTol);
  EXPECT_NEAR(b.ymax - lift, 250 + kHalfLine, kTol);
}

TEST(SvgDrawing, ADrawingOffTheCanvasWidensTheViewBoxKeepingCoordinates) {
  Drawing d;
  Page p;
  p.lines.push_back(line(LineKind::Cut, {Point(-50, 10), Point(300, 400)}));
  d.pages.push_back(p);
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const std::string svg = write_to(dir + "/w.svg", d, Form::Svg);
  const std::string text = read_file(svg);
  // The drawn box, half a line wider than the line, and 1 mm more, to
  // whole millimetres: x from -52 to 302, page y from 0 to 402 (svg y from
  // -122.6 to 279.4).
  EXPECT_NE(text.find("width=\"354mm\" height=\"402mm\" viewBox=\"-52 -122.6 354 402\""),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("M -50 269.4 L 300 -120.6"), std::string::npos);
  ASSERT_TRUE(rsvg_render(svg, dir + "/w.png", 127));  // 5 pixels a mm
  const Raster r = read_png(dir + "/w.png");
  const InkBox b = ink_box(r, 5.0);
  // The line's ends, 2 mm in from the left and top edges (its square end
  // adds 0.13 mm).
  EXPECT_NEAR(b.xmin, 2.0, 0.4);
  EXPECT_NEAR(b.ymax, 400.0, 0.4);
}

// ---------------------------------------------------------------- DXF

TEST(DxfDrawing, EzdxfAuditsAndReadsMillimetres) {
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const DxfReading r = read_dxf(write_to(dir + "/a.dxf", one_page(), Form::Dxf));
  ASSERT_TRUE(r.ok) << r.text;
  ASSERT_EQ(r.all("audit").size(), 1u) << r.text;
  EXPECT_EQ(r.all("audit")[0][1], "0") << r.text;  // errors
  EXPECT_EQ(r.all("audit")[0][2], "0") << r.text;  // fixes
  EXPECT_NE(r.text.find("header $ACADVER AC1009"), std::string::npos);
  EXPECT_NE(r.text.find("header $INSUNITS 4"), std::string::npos);
  EXPECT_NE(r.text.find("header $MEASUREMENT 1"), std::string::npos);
  EXPECT_NE(r.text.find("layer CUT CONTINUOUS"), std::string::npos);
  EXPECT_NE(r.text.find("layer FOLD DASHED"), std::string::npos);
  EXPECT_NE(r.text.find("layer TEXT CONTINUOUS"), std::string::npos);
  // 10 points on, 10 off: 3.52778 mm.
  EXPECT_NE(r.text.find("linetype DASHED 2 3.5278 -3.5278"), std::string::npos)
      << r.text;
  const auto lines = r.all("LINE");
  ASSERT_EQ(lines.size(), 5u) << r.text;  // four box edges and the fold
  int folds = 0;
  for (const auto& l : lines) folds += l[1] == "FOLD";
  EXPECT_EQ(folds, 1);
  EXPECT_NE(r.text.find("LINE FOLD 20.0000 100.0000 120.0000 100.0000"),
            std::string::npos);
  EXPECT_NE(r.text.find("LINE CUT 20.0000 200.0000 20.0000 30.0000"),
            std::string::npos);  // the edge that closes the box
  EXPECT_NE(r.text.find("ARC CUT 70.0000 200.0000 50.0000 0.0000 180.0000"),
            std::string::npos);
  ASSERT_EQ(r.all("TEXT").size(), 1u);
  EXPECT_EQ(r.all("TEXT")[0][1], "TEXT");
  EXPECT_EQ(r.all("TEXT")[0][2], "30.0000");
  EXPECT_EQ(r.all("TEXT")[0][3], "50.0000");
  // Extent of the geometry: the box and the half circle's top.
  EXPECT_NE(r.text.find("extent 20.0000 30.0000 120.0000 250.0000"),
            std::string::npos)
      << r.text;
  EXPECT_TRUE(r.all("OTHER").empty()) << r.text;
}

TEST(DxfDrawing, PageTwoStandsRightAndTheCurveIsOnePolyline) {
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const DxfReading r = read_dxf(write_to(dir + "/b.dxf", two_pages(), Form::Dxf));
  ASSERT_TRUE(r.ok) << r.text;
  EXPECT_EQ(r.all("audit")[0][1], "0") << r.text;
  EXPECT_NE(r.text.find("LINE CUT 10.0000 20.0000 150.0000 20.0000"),
            std::string::npos);
  // Page 2 moved 150 + 2 half lines = 150.3528 mm (20 mm right of page 1).
  EXPECT_NE(r.text.find("ARC CUT 170.3528 20.0000 100.0000 0.0000 90.0000"),
            std::string::npos)
      << r.text;
  const auto poly = r.all("POLYLINE");
  ASSERT_EQ(poly.size(), 1u) << r.text;
  EXPECT_EQ(poly[0][2], "51");
  // From (150.3528 + 30, 130) to (150.3528 + 130, 155).
  EXPECT_EQ(poly[0][3], "180.3528");
  EXPECT_EQ(poly[0][4], "130.0000");
  EXPECT_EQ(poly[0][5], "280.3528");
  EXPECT_EQ(poly[0][6], "155.0000");
}

// ---------------------------------------------------------------- sheets

/// A circle of radius 300 mm about (0,0), a fold line across it at y 100
/// and a label inside.
///
/// On A4 (windows 190 by 277 mm, stepping 180 and 267) its extent, padded
/// by half a line and 1 mm to x and y from -301.18 to 301.18, takes 4
/// columns (x0 = -301.18, -121.18, 58.82, 238.82) and 3 rows (y1 = 301.18,
/// 34.18, -232.82). The window of row 2, column 2 lies wholly inside the
/// circle (its farthest corner (-121.18, -242.82) is 271 mm out) and that of
/// row 3, column 4 wholly outside (its nearest corner (238.82, -232.82) is
/// 333 mm out): 10 sheets.
Drawing big_circle() {
  Drawing d;
  Page p;
  p.arcs.push_back(arc(LineKind::Cut, 0, 0, 300, 0, 360));
  p.lines.push_back(line(LineKind::Fold, {Point(-250, 100), Point(250, 100)}));
  Label l;
  l.at = Point(-60, 150);
  l.text = "circle";
  p.labels.push_back(l);
  d.pages.push_back(p);
  return d;
}

Paper a4() {
  Paper p;
  EXPECT_TRUE(paper_named("a4", p));
  return p;
}

TEST(TiledSheets, CountWorkedByHand) {
  EXPECT_EQ(sheet_count(big_circle(), a4()), 10);
  EXPECT_EQ(sheets_notice("big-sheets.ps", 10),
            "The whole drawing is in big-sheets.ps, tiled at true size over 10 "
            "sheets of that paper to trim and tape together as that file "
            "says.");
}

/// Distance from (x,y) to the circle and to the fold line of big_circle().
double off_drawing(double x, double y) {
  const double circle = std::fabs(std::hypot(x, y) - 300.0);
  double line;
  if (x < -250) line = std::hypot(x + 250, y - 100);
  else if (x > 250) line = std::hypot(x - 250, y - 100);
  else line = std::fabs(y - 100);
  return std::min(circle, line);
}

void check_sheets(const std::string& file, bool pdf) {
  const std::string text = read_file(file);
  const std::vector<SheetComment> sheets = sheet_comments(text);
  ASSERT_EQ(sheets.size(), 10u) << text.substr(0, 2000);
  // Windows 190 by 277 mm overlapping by 10, from the padded extent.
  const double left = -300 - kHalfLine - 1, top = 300 + kHalfLine + 1;
  for (const SheetComment& s : sheets) {
    EXPECT_EQ(s.rows, 3);
    EXPECT_EQ(s.columns, 4);
    EXPECT_EQ(s.page, 1);
    EXPECT_FALSE(s.row == 2 && s.column == 2);
    EXPECT_FALSE(s.row == 3 && s.column == 4);
    EXPECT_NEAR(s.x0, left + 180 * (s.column - 1), 0.01);
    EXPECT_NEAR(s.x1 - s.x0, 190, 0.01);
    EXPECT_NEAR(s.y1, top - 267 * (s.row - 1), 0.01);
    EXPECT_NEAR(s.y1 - s.y0, 277, 0.01);
  }
  const TempDir tmp;
  const std::string& dir = tmp.path;
  constexpr int kDpi = 254;  // 10 pixels a millimetre
  constexpr double ppmm = kDpi / 25.4;
  const std::vector<std::string> pages = render_pages(file, dir, kDpi, pdf);
  ASSERT_EQ(pages.size(), 11u);  // the map and 10 sheets
  // The drawing, put together from the sheets by their comment lines: one
  // cell a 0.2 mm pixel over x and y from -320 to 320 mm.
  constexpr int kCells = 3200;
  std::vector<char> together(static_cast<std::size_t>(kCells) * kCells, 0);
  int stray = 0;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const Raster r = read_png(pages[i + 1]);
    ASSERT_TRUE(r.ok());
    // Each sheet is A4, everything on it at least 10 mm from its edges.
    EXPECT_NEAR(r.width / ppmm, 210, kTol);
    EXPECT_NEAR(r.height / ppmm, 297, kTol);
    for (Ink ink : {Ink::kDark, Ink::kColour}) {
      const InkBox b = ink_box(r, ppmm, ink);
      ASSERT_TRUE(b.any);
      EXPECT_GE(b.xmin, 10 - kTol);
      EXPECT_GE(b.ymin, 10 - kTol);
      EXPECT_LE(b.xmax, 200 + kTol);
      EXPECT_LE(b.ymax, 287 + kTol);
    }
    const SheetComment& s = sheets[i];
    for (int py = 0; py < r.height; ++py)
      for (int px = 0; px < r.width; ++px) {
        if (!is_ink(r, px, py)) continue;
        const double x = s.x0 + (px + 0.5) / ppmm - 10;
        const double y = s.y0 + (r.height - py - 0.5) / ppmm - 10;
        // Black ink is the drawing: the circle, the fold line or the label.
        const bool label = x > -61 && x < -35 && y > 148 && y < 156;
        // A pixel is inked when the line touches it: its centre may lie
        // half a pixel's diagonal beyond the line's edge.
        if (!label && off_drawing(x, y) > kHalfLine + kTol + 0.71 / ppmm) {
          if (stray < 5)
            ADD_FAILURE() << "stray ink at x " << x << " y " << y << " off by "
                          << off_drawing(x, y) << " on sheet " << s.row << ","
                          << s.column;
          ++stray;
        }
        const int cx = static_cast<int>((x + 320) * 5);
        const int cy = static_cast<int>((y + 320) * 5);
        if (cx >= 0 && cx < kCells && cy >= 0 && cy < kCells)
          together[static_cast<std::size_t>(cy) * kCells + cx] = 1;
      }
  }
  EXPECT_EQ(stray, 0);
  // Every millimetre of the circle is on some sheet, within 0.2 mm.
  int missing = 0;
  for (int k = 0; k < 1885; ++k) {
    const double t = 2 * kPi * k / 1885;
    const int cx = static_cast<int>((300 * std::cos(t) + 320) * 5);
    const int cy = static_cast<int>((300 * std::sin(t) + 320) * 5);
    bool seen = false;
    for (int dy = -1; dy <= 1 && !seen; ++dy)
      for (int dx = -1; dx <= 1 && !seen; ++dx)
        seen = together[static_cast<std::size_t>(cy + dy) * kCells + cx + dx];
    if (!seen && missing < 5)
      ADD_FAILURE() << "no sheet shows the circle at " << 300 * std::cos(t)
                    << ", " << 300 * std::sin(t);
    missing += !seen;
  }
  EXPECT_EQ(missing, 0);
  // The map shows the whole drawing reduced on one sheet.
  const Raster map = read_png(pages[0]);
  const InkBox m = ink_box(map, ppmm);
  EXPECT_GE(m.xmin, 10 - kTol);
  EXPECT_LE(m.xmax, 200 + kTol);
  EXPECT_GE(m.ymin, 10 - kTol);
}

TEST(TiledSheets, PostScriptSheetsPutTogetherGiveTheDrawing) {
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const std::string file = dir + "/big-sheets.ps";
  {
    std::ofstream os(file);
    write_sheets(os, big_circle(), Form::PostScript, a4());
  }
  check_sheets(file, false);
}

TEST(TiledSheets, PdfSheetsPutTogetherGiveTheDrawing) {
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const std::string file = dir + "/big-sheets.pdf";
  {
    std::ofstream os(file, std::ios::binary);
    write_sheets(os, big_circle(), Form::Pdf, a4());
  }
  check_sheets(file, true);
}

TEST(TiledSheets, PrinterCorrectionActsOnEverySheet) {
  const TempDir tmp;
  const std::string& dir = tmp.path;
  std::string text;
  {
    std::ostringstream os;
    write_sheets(os, big_circle(), Form::PostScript, a4());
    text = os.str();
  }
  const std::string line = "\n1.0 1.0 scale \n";
  ASSERT_EQ(count_of(text, line), 1);
  text.replace(text.find(line), line.size(), "\n0.5 0.5 scale \n");
  {
    std::ofstream os(dir + "/half.ps");
    os << text;
  }
  {
    std::ofstream os(dir + "/full.ps");
    write_sheets(os, big_circle(), Form::PostScript, a4());
  }
  const TempDir half_dir, full_dir;
  const std::vector<std::string> half =
      render_pages(dir + "/half.ps", half_dir.path, 254);
  const std::vector<std::string> full =
      render_pages(dir + "/full.ps", full_dir.path, 254);
  ASSERT_EQ(half.size(), 11u);
  ASSERT_EQ(full.size(), 11u);
  // Every page, the map and each sheet, drawn at half size from the lower
  // left corner: marks and drawing alike.
  for (std::size_t i = 0; i < half.size(); ++i)
    for (Ink ink : {Ink::kDark, Ink::kColour}) {
      const InkBox h = ink_box(read_png(half[i]), 10.0, ink);
      const InkBox f = ink_box(read_png(full[i]), 10.0, ink);
      ASSERT_TRUE(h.any && f.any) << i;
      EXPECT_NEAR(h.xmin, 0.5 * f.xmin, kTol) << i;
      EXPECT_NEAR(h.xmax, 0.5 * f.xmax, kTol) << i;
      EXPECT_NEAR(h.ymin, 0.5 * f.ymin, kTol) << i;
      EXPECT_NEAR(h.ymax, 0.5 * f.ymax, kTol) << i;
    }
}

}  // namespace
