// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Every template typed with a name ending in .svg or .dxf, and a template too
// large for the sheet tiled over sheets: the same dialogue and console
// output as for a PostScript name, and files that real readers (librsvg,
// headless Chromium, ezdxf, Ghostscript, poppler) find at the true size of
// the PostScript template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "dialogue/support/case_names.h"
#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/readers.h"
#include "dialogue/support/template_kinds.h"

namespace {

constexpr double kTol = 0.2;                   // mm
constexpr double kHalfLine = 25.4 / 72.0 / 2;  // mm

/// The SVG with its text group left out.
std::string lines_only_svg(const std::string& dir, const std::string& file) {
  std::string text = read_file(dir + "/" + file);
  const std::size_t a = text.find("<g id=\"text\"");
  if (a != std::string::npos) text.erase(a, text.find("</g>", a) + 5 - a);
  const std::string out = dir + "/lines-only.svg";
  if (std::FILE* f = std::fopen(out.c_str(), "w")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  return out;
}

/// How far right the SVG draws each piece of a two-page horn, mm: where
/// its plate's name ("E-plane" twice, then "H-plane" twice: every plate the
/// horn is made of) stands in the SVG, less where the PostScript puts it
/// (10 mm left of its page's origin). A one-page template's one piece stays
/// where it is.
std::vector<double> piece_shifts(const std::string& dir, const Template& t) {
  if (t.pages == 1) return {0.0};
  const std::string svg = read_file(dir + "/t.svg");
  std::vector<double> origins;
  for (const std::string& line : split_lines(read_file(dir + "/t.ps")))
    if (line.find(" mm translate") != std::string::npos)
      origins.push_back(std::stod(line));
  EXPECT_EQ(origins.size(), 2u);
  std::vector<double> shifts;
  std::size_t from = 0;
  for (int piece = 0; piece < 4; ++piece) {
    const std::string name = piece < 2 ? ">E-plane</text>" : ">H-plane</text>";
    const std::size_t label = svg.find(name, from);
    EXPECT_NE(label, std::string::npos) << "piece " << piece + 1;
    if (label == std::string::npos) break;
    const std::size_t at = svg.rfind("<text x=\"", label);
    shifts.push_back(std::stod(svg.substr(at + 9)) -
                     (origins.at(piece / 2) - 10.0));
    from = label + 1;
  }
  return shifts;
}

/// The PostScript template's lines as Ghostscript draws them, in the SVG's
/// and DXF's coordinates: each piece its page's lines (the E-plane plate's
/// page for the first two of a two-page horn, the H-plane plate's for the
/// last two), moved right by its shift.
DrawnBox postscript_lines(const std::string& dir, const Template& t,
                          const std::vector<double>& shifts) {
  const Rendering ps = render_bbox(with_prologue(dir + "/t.ps", "lines-only", kLabelsLeftOut));
  EXPECT_TRUE(ps.ok) << ps.messages;
  EXPECT_EQ(ps.pages.size(), static_cast<std::size_t>(t.pages));
  EXPECT_EQ(shifts.size(), t.pages == 2 ? 4u : 1u);
  DrawnBox all = ps.pages.at(0);
  for (std::size_t i = 0; i < shifts.size(); ++i) {
    const DrawnBox& b = ps.pages.at(t.pages == 2 ? i / 2 : 0);
    all.xmin = std::min(all.xmin, b.xmin + shifts[i]);
    all.xmax = std::max(all.xmax, b.xmax + shifts[i]);
    all.ymin = std::min(all.ymin, b.ymin);
    all.ymax = std::max(all.ymax, b.ymax);
  }
  return all;
}

class DrawingForms : public ::testing::TestWithParam<Template> {};

TEST_P(DrawingForms, TheSvgDrawsThePostScriptLinesAtTrueSize) {
  const Template& t = GetParam();
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const RunResult ps = run_kovris(script(t.key, t.answers + "t.ps"), dir);
  const RunResult svg = run_kovris(script(t.key, t.answers + "t.svg"), dir);
  ASSERT_EQ(svg.status, 0);
  EXPECT_EQ(svg.out, ps.out);  // the dialogue does not change
  EXPECT_EQ(svg.err, ps.err);
  const std::string text = read_file(dir + "/t.svg");
  ASSERT_EQ(text.rfind("<?xml", 0), 0u) << text.substr(0, 200);
  // The canvas: 279.4 mm tall, a 210 mm sheet, wider for a second page.
  if (t.pages == 1) {
    EXPECT_NE(text.find("width=\"210mm\" height=\"279.4mm\""), std::string::npos)
        << text.substr(0, 400);
  }
  // Cut lines pure red, fold lines pure blue: the colours a cutter works by.
  EXPECT_NE(text.find("<g id=\"cut\" fill=\"none\" stroke=\"#ff0000\""),
            std::string::npos);
  const DrawnBox want = postscript_lines(dir, t, piece_shifts(dir, t));
  ASSERT_TRUE(rsvg_render(lines_only_svg(dir, "t.svg"), dir + "/t.png", 254));
  const Raster r = read_png(dir + "/t.png");
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r.height / 10.0, 279.4, kTol);
  const InkBox got = ink_box(r, 10.0, Ink::kColour);
  ASSERT_TRUE(got.any);
  EXPECT_NEAR(got.xmin, want.xmin, kTol);
  EXPECT_NEAR(got.xmax, want.xmax, kTol);
  EXPECT_NEAR(got.ymin, want.ymin, kTol);
  EXPECT_NEAR(got.ymax, want.ymax, kTol);
}

TEST_P(DrawingForms, TheDxfHoldsThePostScriptLinesInMillimetres) {
  const Template& t = GetParam();
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const RunResult ps = run_kovris(script(t.key, t.answers + "t.ps"), dir);
  const RunResult dxf = run_kovris(script(t.key, t.answers + "t.DXF"), dir);
  ASSERT_EQ(dxf.status, 0);
  EXPECT_EQ(dxf.out, ps.out);
  EXPECT_EQ(dxf.err, ps.err);
  run_kovris(script(t.key, t.answers + "t.svg"), dir);
  const DxfReading r = read_dxf(dir + "/t.DXF");
  ASSERT_TRUE(r.ok) << r.text;
  ASSERT_EQ(r.all("audit").size(), 1u) << r.text;
  EXPECT_EQ(r.all("audit")[0][1], "0") << r.text;
  EXPECT_NE(r.text.find("header $INSUNITS 4"), std::string::npos);
  EXPECT_NE(r.text.find("header $MEASUREMENT 1"), std::string::npos);
  EXPECT_TRUE(r.all("OTHER").empty()) << r.text;
  const auto extent = r.all("extent");
  ASSERT_EQ(extent.size(), 1u) << r.text;
  // ezdxf measures the lines themselves; Ghostscript also their width.
  // Each piece stands where the SVG has it.
  const DrawnBox want = postscript_lines(dir, t, piece_shifts(dir, t));
  EXPECT_NEAR(std::stod(extent[0][1]), want.xmin + kHalfLine, kTol);
  EXPECT_NEAR(std::stod(extent[0][2]), want.ymin + kHalfLine, kTol);
  EXPECT_NEAR(std::stod(extent[0][3]), want.xmax - kHalfLine, kTol);
  EXPECT_NEAR(std::stod(extent[0][4]), want.ymax - kHalfLine, kTol);
  // Every template has its title on the TEXT layer, and only there.
  EXPECT_FALSE(r.all("TEXT").empty());
  for (const auto& l : r.all("TEXT")) EXPECT_EQ(l.at(1), "TEXT");
  for (const char* kind : {"LINE", "ARC", "POLYLINE"})
    for (const auto& l : r.all(kind))
      EXPECT_TRUE(l.at(1) == "CUT" || l.at(1) == "FOLD") << kind;
}

TEST_P(DrawingForms, TheDxfHeaderExtentHoldsTheLabelsAsEzdxfMeasuresThem) {
  // $EXTMIN and $EXTMAX hold every label as ezdxf measures it and every
  // line with its width, and no more: a CAD program's first view is the
  // whole template.
  const Template& t = GetParam();
  const TempDir tmp;
  const RunResult dxf = run_kovris(script(t.key, t.answers + "t.dxf"), tmp.path);
  ASSERT_EQ(dxf.status, 0);
  const DxfReading r = read_dxf(tmp.path + "/t.dxf");
  ASSERT_TRUE(r.ok) << r.text;
  const auto header = r.all("headerbox");
  const auto extent = r.all("extent");
  const auto texts = r.all("textbox");
  ASSERT_EQ(header.size(), 1u) << r.text;
  ASSERT_EQ(extent.size(), 1u) << r.text;
  ASSERT_EQ(texts.size(), r.all("TEXT").size()) << r.text;
  ASSERT_FALSE(texts.empty());
  auto at = [](const std::vector<std::string>& l, int i) { return std::stod(l.at(i)); };
  // What ezdxf finds: the lines grown by half their width, and the labels.
  double want[4] = {at(extent[0], 1) - kHalfLine, at(extent[0], 2) - kHalfLine,
                    at(extent[0], 3) + kHalfLine, at(extent[0], 4) + kHalfLine};
  bool label_beyond_lines = false;
  for (const auto& b : texts) {
    label_beyond_lines = label_beyond_lines || at(b, 1) < want[0] ||
                         at(b, 2) < want[1] || at(b, 3) > want[2] ||
                         at(b, 4) > want[3];
    want[0] = std::min(want[0], at(b, 1));
    want[1] = std::min(want[1], at(b, 2));
    want[2] = std::max(want[2], at(b, 3));
    want[3] = std::max(want[3], at(b, 4));
    // Each label inside the header's extent.
    EXPECT_LE(at(header[0], 1), at(b, 1)) << t.what;
    EXPECT_LE(at(header[0], 2), at(b, 2)) << t.what;
    EXPECT_GE(at(header[0], 3), at(b, 3)) << t.what;
    EXPECT_GE(at(header[0], 4), at(b, 4)) << t.what;
  }
  // Every template's title stands above its lines.
  EXPECT_TRUE(label_beyond_lines) << t.what;
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(at(header[0], i + 1), want[i], kTol) << t.what << " side " << i;
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, DrawingForms,
                         ::testing::ValuesIn(kTemplates),
                         NameFromWhat());

TEST(DrawingForms, ChromiumShowsTheTwoPageHornAtTrueSize) {
  const Template& t = kTemplates[1];
  const TempDir tmp;
  const std::string& dir = tmp.path;
  run_kovris(script(t.key, t.answers + "t.ps"), dir);
  run_kovris(script(t.key, t.answers + "t.svg"), dir);
  const DrawnBox want = postscript_lines(dir, t, piece_shifts(dir, t));
  // 2300 by 1100 CSS pixels (96 to the inch) hold 608.6 by 291 mm: the
  // four plates side by side.
  const std::string png = dir + "/chromium.png";
  ASSERT_TRUE(chromium_screenshot(lines_only_svg(dir, "t.svg"), png, 2300,
                                  1100, 2));
  const Raster r = read_png(png);
  ASSERT_TRUE(r.ok());
  const double ppmm = 2 * 96 / 25.4;
  const double lift = 1100 / 96.0 * 25.4 - 279.4;
  const InkBox got = ink_box(r, ppmm, Ink::kColour);
  ASSERT_TRUE(got.any);
  EXPECT_NEAR(got.xmin, want.xmin, kTol);
  EXPECT_NEAR(got.xmax, want.xmax, kTol);
  EXPECT_NEAR(got.ymin - lift, want.ymin, kTol);
  EXPECT_NEAR(got.ymax - lift, want.ymax, kTol);
}

// A 20 dBi cone at 10 GHz on A4: its 194 mm flat pattern with the label
// runs off the sheet.
const char kBigCone[] = "10000\n20\n20\ny\nBig cone\n";

/// A template that runs off the sheet, and how many A4 sheets it takes.
struct OffSheet {
  const char* what;
  char key;
  std::string answers;  ///< up to the description line; the name follows
  int pages, sheets;
};

// The sheet counts are worked from the off-sheet warnings' extents with A4
// windows of 190 by 277 mm stepping 180 by 267 mm (n windows cover
// 190 + 180 (n - 1) mm across, 277 + 267 (n - 1) mm up):
// - the big cone, some 195 by 325 mm with its title: 2 by 2 windows, the
//   lower right one empty;
// - the dish, 75 by 300 mm: 1 by 2;
// - the horn's E-plane plate, some 185 by 575 mm: 1 by 3; its H-plane
//   plate, some 350 by 575 mm: 2 by 3, the one beside the throat empty;
// - the wide cone, 579 by 603 mm: 4 by 3, the lower right corner empty.
const OffSheet kOffSheet[] = {
    {"big cone", 'G', std::string(kBigCone), 1, 3},
    {"deep dish", 'd', "10000 600 n 75 y\n\n", 1, 2},
    {"two-page horn", 'e', "10000 22.86 10.16\n549 249 185\ny\n\n", 2, 8},
    {"wide cone", 'C', "10000\n20 500\nF 60\ny\n\n", 1, 11},
};

void check_sheets(const std::string& dir, const OffSheet& t,
                  const std::string& typed, const std::string& sheets,
                  bool pdf) {
  const RunResult ps = run_kovris(script(t.key, t.answers + "t.ps"), dir);
  const RunResult r = run_kovris(script(t.key, t.answers + typed), dir);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.out, ps.out);
  // The warning, as before, then where the sheets are.
  const std::string warning = ps.err.substr(0, ps.err.find(" The whole"));
  EXPECT_EQ(r.err, warning + " The whole drawing is in " + sheets +
                       ", tiled at true size over " + std::to_string(t.sheets) +
                       " sheets of that paper to trim and tape together as "
                       "that file says.\n");
  EXPECT_TRUE(file_exists(dir + "/" + typed));
  const std::string text = read_file(dir + "/" + sheets);
  const std::vector<SheetComment> windows = sheet_comments(text);
  ASSERT_EQ(windows.size(), static_cast<std::size_t>(t.sheets));
  // The sheets, placed by their comment lines, draw what the template
  // draws: the union of their black ink on each template page is that
  // page's extent.
  const Rendering whole = render_bbox(dir + "/t.ps");
  ASSERT_TRUE(whole.ok);
  ASSERT_EQ(whole.pages.size(), static_cast<std::size_t>(t.pages));
  const TempDir renders;
  // 10 pixels a millimetre, 20 for poppler: an anti-aliased reader greys
  // the edge pixels of a line, and at a corner drawn as two strokes that
  // costs a pixel or two, which at 20 pixels stays well inside kTol.
  const int kSheetDpi = pdf ? 508 : 254;
  const double ppmm = kSheetDpi / 25.4;
  const std::vector<std::string> pages =
      render_pages(dir + "/" + sheets, renders.path, kSheetDpi, pdf);
  ASSERT_EQ(pages.size(), windows.size() + 1);  // and the map
  std::vector<InkBox> all(t.pages);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const Raster sheet = read_png(pages[i + 1]);
    // An A4 sheet, everything on it 10 mm in from its edges.
    EXPECT_NEAR(sheet.width / ppmm, 210, kTol);
    EXPECT_NEAR(sheet.height / ppmm, 297, kTol);
    for (Ink ink : {Ink::kDark, Ink::kColour}) {
      const InkBox b = ink_box(sheet, ppmm, ink);
      ASSERT_TRUE(b.any) << i;
      EXPECT_GE(b.xmin, 10 - kTol);
      EXPECT_GE(b.ymin, 10 - kTol);
      EXPECT_LE(b.xmax, 200 + kTol);
      EXPECT_LE(b.ymax, 287 + kTol);
    }
    const InkBox b = ink_box(sheet, ppmm);
    const SheetComment& w = windows[i];
    ASSERT_GE(w.page, 1);
    ASSERT_LE(w.page, t.pages);
    InkBox& u = all[w.page - 1];
    const double x0 = w.x0 + b.xmin - 10, x1 = w.x0 + b.xmax - 10;
    const double y0 = w.y0 + b.ymin - 10, y1 = w.y0 + b.ymax - 10;
    if (!u.any) u = {true, x0, y0, x1, y1};
    u.xmin = std::min(u.xmin, x0);
    u.xmax = std::max(u.xmax, x1);
    u.ymin = std::min(u.ymin, y0);
    u.ymax = std::max(u.ymax, y1);
  }
  for (int p = 0; p < t.pages; ++p) {
    const DrawnBox& want = whole.pages[p];
    EXPECT_NEAR(all[p].xmin, want.xmin, kTol) << "page " << p + 1;
    EXPECT_NEAR(all[p].xmax, want.xmax, kTol) << "page " << p + 1;
    EXPECT_NEAR(all[p].ymin, want.ymin, kTol) << "page " << p + 1;
    EXPECT_NEAR(all[p].ymax, want.ymax, kTol) << "page " << p + 1;
  }
}

void PrintTo(const OffSheet& t, std::ostream* os) { *os << t.what; }

class Sheets : public ::testing::TestWithParam<OffSheet> {};

TEST_P(Sheets, PostScriptSheetsPutTogetherGiveTheTemplate) {
  const TempDir tmp;
  check_sheets(tmp.path, GetParam(), "t2.ps", "t2-sheets.ps", false);
}

TEST_P(Sheets, PdfSheetsPutTogetherGiveTheTemplate) {
  const TempDir tmp;
  check_sheets(tmp.path, GetParam(), "Big.PDF", "Big-sheets.PDF", true);
}

INSTANTIATE_TEST_SUITE_P(OffTheSheet, Sheets, ::testing::ValuesIn(kOffSheet),
                         NameFromWhat());

TEST(TiledSheets, ANameWithoutAnEndingGetsSheetsAtItsEnd) {
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const RunResult r = run_kovris(script('G', std::string(kBigCone) + "cone"), dir);
  EXPECT_TRUE(file_exists(dir + "/cone"));
  EXPECT_TRUE(file_exists(dir + "/cone-sheets"));
  EXPECT_NE(r.err.find("in cone-sheets, tiled at true size over 3 sheets"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(read_file(dir + "/cone-sheets").rfind("%! PostScript", 0), 0u);
}

TEST(TiledSheets, SvgAndDxfAreNotTiled) {
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const RunResult svg = run_kovris(script('G', std::string(kBigCone) + "c.svg"), dir);
  const RunResult dxf = run_kovris(script('G', std::string(kBigCone) + "c.dxf"), dir);
  EXPECT_EQ(svg.err.find("The whole drawing"), std::string::npos) << svg.err;
  EXPECT_EQ(dxf.err.find("The whole drawing"), std::string::npos) << dxf.err;
  EXPECT_FALSE(file_exists(dir + "/c-sheets.svg"));
  EXPECT_FALSE(file_exists(dir + "/c-sheets.dxf"));
}

TEST(TiledSheets, TheSheetsFollowTheSystemPaper) {
  // US Letter (215.9 by 279.4 mm): windows 195.9 by 259.4 mm.
  const TempDir tmp;
  const std::string& dir = tmp.path;
  const RunResult r = run_kovris(script('G', std::string(kBigCone) + "c.ps"),
                                 dir, 30, {"PAPERSIZE=Letter"});
  const std::string text = read_file(dir + "/c-sheets.ps");
  EXPECT_NE(text.find("<< /PageSize [612 792] >> setpagedevice"),
            std::string::npos);
  for (const SheetComment& w : sheet_comments(text)) {
    EXPECT_NEAR(w.x1 - w.x0, 195.9, 0.01);
    EXPECT_NEAR(w.y1 - w.y0, 259.4, 0.01);
  }
  EXPECT_FALSE(sheet_comments(text).empty()) << r.err;
}

}  // namespace
