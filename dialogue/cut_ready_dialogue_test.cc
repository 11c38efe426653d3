// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Templates saved as .svg and .dxf, read as a laser cutter's software reads
// them: by the colour of the SVG's paths and the DXF's layers. The cut lines
// of each piece close round it, so cutting them frees the piece whole; the
// fold lines lie inside the pieces; no line is in two roles; the pages of a
// two-page horn never lie over each other; the dish profile is one polyline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/support/case_names.h"
#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/pipe.h"
#include "dialogue/support/readers.h"
#include "dialogue/support/template_kinds.h"

namespace {

constexpr double kTol = 0.2;  // mm

/// What dialogue/support/cut_lines.py finds in `file`, split in words.
struct CutReading {
  std::string text;
  std::vector<std::vector<std::string>> lines;
  /// The words after `what` on its line, or none.
  std::vector<std::string> of(const std::string& what) const {
    for (const auto& l : lines)
      if (!l.empty() && l[0] == what) return {l.begin() + 1, l.end()};
    return {};
  }
  int number(const std::string& what, std::size_t i = 0) const {
    const std::vector<std::string> w = of(what);
    return i < w.size() ? std::stoi(w[i]) : -1;
  }
  std::string colour(const std::string& role) const {
    for (const auto& l : lines)
      if (l.size() == 3 && l[0] == "colour" && l[1] == role) return l[2];
    return "";
  }
};

CutReading read_cut_lines(const std::string& file) {
  CutReading r;
  r.text = pipe_output("/usr/bin/python3 " +
                       shell_quoted(source_dir() +
                                    "/dialogue/support/cut_lines.py") +
                       " " + shell_quoted(file) + " 2>&1");
  for (const std::string& line : split_lines(r.text)) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
      const std::size_t end = std::min(line.find(' ', at), line.size());
      if (end > at) words.push_back(line.substr(at, end - at));
      at = end + 1;
    }
    r.lines.push_back(words);
  }
  return r;
}

/// Every kind of template but the dish, and the one-page horn at 10368 MHz
/// whose flap a laser once left on the sheet.
std::vector<Template> pieces_kinds() {
  std::vector<Template> kinds;
  for (const Template& t : kTemplates)
    if (t.key != 'd') kinds.push_back(t);
  kinds.push_back({"10368 MHz horn", 'h',
                   "10368 22.86 10.16 15\nn\ny\nX band\n", 1});
  return kinds;
}

class CutReady : public ::testing::TestWithParam<Template> {};

TEST_P(CutReady, CutLinesFreeEachPieceWithItsFoldLinesOnIt) {
  const Template& t = GetParam();
  const TempDir tmp;
  // The one-page horns fold along three plate edges and the flap's hinge.
  const bool folds = t.pages == 1 && (t.key == 'h' || t.key == 'f');
  for (const char* name : {"t.svg", "t.dxf"}) {
    const RunResult r = run_kovris(script(t.key, t.answers + name), tmp.path);
    ASSERT_EQ(r.status, 0);
    const CutReading c = read_cut_lines(tmp.path + "/" + name);
    ASSERT_TRUE(c.of("unreadable").empty()) << c.text;
    EXPECT_EQ(c.number("ends"), 0) << name << "\n" << c.text;
    // One piece for a one-page template; the two-page horn's four plates,
    // each of its pair drawn twice, so the file cuts the whole horn.
    EXPECT_EQ(c.number("pieces"), t.pages == 2 ? 4 : 1)
        << name << "\n" << c.text;
    EXPECT_EQ(c.number("shared"), 0) << name << "\n" << c.text;
    EXPECT_EQ(c.number("fold"), folds ? 4 : 0) << name << "\n" << c.text;
    EXPECT_EQ(c.number("fold_outside"), 0) << name << "\n" << c.text;
    // Each role its own colour: the SVG's pure red and blue, the DXF's
    // layer colours 1 (red), 5 (blue) and 7 (white or black).
    if (std::string(name) == "t.svg") {
      EXPECT_EQ(c.colour("cut"), "#ff0000") << c.text;
      if (folds) {
        EXPECT_EQ(c.colour("fold"), "#0000ff") << c.text;
      }
      const std::string svg = read_file(tmp.path + "/t.svg");
      EXPECT_NE(svg.find("<g id=\"text\" font-family=\"Helvetica, Arial, "
                         "sans-serif\" font-weight=\"bold\" fill=\"#000000\">"),
                std::string::npos);
    } else {
      EXPECT_EQ(c.colour("cut"), "1") << c.text;
      EXPECT_EQ(c.colour("fold"), "5") << c.text;
      EXPECT_EQ(c.colour("text"), "7") << c.text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, CutReady,
                         ::testing::ValuesIn(pieces_kinds()), NameFromWhat());

/// The two-page horns builders most want cut by machine: plates wider than
/// a sheet's 210 mm, which once were drawn over each other.
const Template kWideHorns[] = {
    {"2400 MHz 20 dB", 'h', "2400 86.36 43.18 20\nn\ny\nS band\n", 2},
    {"5760 MHz WR-137 25 dB", 'h', "5760 34.849 15.799 25\nn\ny\nC band\n", 2},
    {"3400 MHz WR-229 20 dB", 'h', "3400 58.166 29.083 20\nn\ny\n3.4\n", 2},
    {"1296 MHz WR-650 15 dB", 'h', "1296 165.1 82.55 15\nn\ny\nL band\n", 2},
};

class TwoPages : public ::testing::TestWithParam<Template> {};

/// The x ranges (mm) that hold ink in `r`, left to right, drawn at `ppmm`
/// pixels a millimetre; blanks narrower than `join` mm are bridged.
std::vector<std::pair<double, double>> inked_columns(const Raster& r,
                                                     double ppmm, double join) {
  std::vector<std::pair<double, double>> runs;
  for (int x = 0; x < r.width; ++x) {
    bool ink = false;
    for (int y = 0; y < r.height && !ink; ++y)
      ink = is_ink(r, x, y, Ink::kDark) || is_ink(r, x, y, Ink::kColour);
    if (!ink) continue;
    const double a = x / ppmm, b = (x + 1) / ppmm;
    if (!runs.empty() && a - runs.back().second < join)
      runs.back().second = b;
    else
      runs.push_back({a, b});
  }
  return runs;
}

TEST_P(TwoPages, TheFourPlatesStandTwentyMillimetresClearOfEachOther) {
  const Template& t = GetParam();
  const TempDir tmp;
  const std::string& dir = tmp.path;
  ASSERT_EQ(run_kovris(script(t.key, t.answers + "t.ps"), dir).status, 0);
  ASSERT_EQ(run_kovris(script(t.key, t.answers + "t.svg"), dir).status, 0);
  ASSERT_EQ(run_kovris(script(t.key, t.answers + "t.dxf"), dir).status, 0);
  // Each PostScript page's lines, as Ghostscript draws them: the E-plane
  // plate on page 1, the H-plane plate on page 2.
  const Rendering lines =
      render_bbox(with_prologue(dir + "/t.ps", "lines-only", kLabelsLeftOut));
  ASSERT_TRUE(lines.ok) << lines.messages;
  ASSERT_EQ(lines.pages.size(), 2u);

  // The SVG, labels and all, at 5 pixels a millimetre: four inked parts,
  // the first where the PostScript has page 1. (librsvg sets the labels in
  // its own bold sans, a little wider than Helvetica-Bold.)
  ASSERT_TRUE(rsvg_render(dir + "/t.svg", dir + "/t.png", 127));
  const Raster r = read_png(dir + "/t.png");
  ASSERT_TRUE(r.ok());
  const auto parts = inked_columns(r, 5.0, 10.0);
  ASSERT_EQ(parts.size(), 4u) << t.what;
  for (std::size_t i = 1; i < parts.size(); ++i)
    EXPECT_GE(parts[i].first - parts[i - 1].second, 15.0) << t.what;
  // Its lines alone: each plate the size of its page's, E, E, H, H, and
  // the blank between neighbours 20 mm or more (the gap counts the labels,
  // and the lines with half their width, past which the mitred joins at
  // the plates' sharp corners reach by a few tenths).
  std::string svg = read_file(dir + "/t.svg");
  const std::size_t text = svg.find("<g id=\"text\"");
  ASSERT_NE(text, std::string::npos);
  svg.erase(text, svg.find("</g>", text) + 5 - text);
  {
    std::ofstream os(dir + "/lines.svg");
    os << svg;
  }
  ASSERT_TRUE(rsvg_render(dir + "/lines.svg", dir + "/lines.png", 254));
  const auto drawn = inked_columns(read_png(dir + "/lines.png"), 10.0, 10.0);
  ASSERT_EQ(drawn.size(), 4u) << t.what;
  EXPECT_NEAR(drawn[0].first, lines.pages[0].xmin, kTol) << t.what;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const DrawnBox& page = lines.pages[i / 2];
    EXPECT_NEAR(drawn[i].second - drawn[i].first, page.xmax - page.xmin, kTol)
        << t.what << ", plate " << i + 1;
    if (i > 0) {
      EXPECT_GE(drawn[i].first - drawn[i - 1].second, 19.5)
          << t.what << ", plate " << i + 1;
    }
  }

  // The DXF: the lines in four groups, 20 mm or more apart, each with its
  // plate's name: E-plane, E-plane, H-plane, H-plane; the title with the
  // first plate of each kind, as on the printed pages.
  const DxfReading d = read_dxf(dir + "/t.dxf");
  ASSERT_TRUE(d.ok) << d.text;
  std::vector<std::pair<double, double>> spans;
  for (const auto& l : d.all("LINE")) {
    const double x0 = std::stod(l.at(2)), x1 = std::stod(l.at(4));
    spans.push_back({std::min(x0, x1), std::max(x0, x1)});
  }
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<double, double>> groups = {spans.at(0)};
  for (const auto& s : spans) {
    if (s.first - groups.back().second >= 20.0)
      groups.push_back(s);
    else
      groups.back().second = std::max(groups.back().second, s.second);
  }
  ASSERT_EQ(groups.size(), 4u) << t.what;
  std::vector<std::string> names(4), titles(4);
  for (const auto& l : d.all("TEXT")) {
    const double x = std::stod(l.at(2));
    // A plate's name stands 10 mm left of its throat, its title right of
    // its mouth's left corner: both within the group or just left of it.
    int g = -1;
    for (int i = 0; i < 4; ++i)
      if (x >= groups[i].first - 12.0 && x <= groups[i].second) g = i;
    ASSERT_GE(g, 0) << l.back();
    if (l.back() == "MHz")  // "Template for 20 dBi horn for 2400 MHz"
      titles[g] += "title";
    else
      names[g] += l.back();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"E-plane", "E-plane", "H-plane",
                                             "H-plane"}));
  EXPECT_EQ(titles, (std::vector<std::string>{"title", "", "title", ""}));
}

INSTANTIATE_TEST_SUITE_P(WideHorns, TwoPages, ::testing::ValuesIn(kWideHorns),
                         NameFromWhat());

TEST(CutReadyDish, TheProfileIsOnePolylineWithNoRepeatedPoint) {
  // Entry D at 10368 MHz, f/D 0.45: 600 mm is 850 points of radius (600 *
  // 2.834636 / 2 = 850.39, cut to a whole point), so 851 curve points; 20 mm
  // is 28 points (28.35), 29 curve points.
  const struct {
    const char* diameter;
    int vertices;
  } cases[] = {{"600", 851}, {"20", 29}};
  for (const auto& c : cases) {
    const TempDir tmp;
    const RunResult r = run_kovris(
        script('D', std::string("10368 ") + c.diameter +
                        " y 0.45 y\nDish\nd.dxf"),
        tmp.path);
    ASSERT_EQ(r.status, 0);
    const CutReading cut = read_cut_lines(tmp.path + "/d.dxf");
    const DxfReading d = read_dxf(tmp.path + "/d.dxf");
    ASSERT_TRUE(d.ok) << d.text;
    const auto poly = d.all("POLYLINE");
    ASSERT_EQ(poly.size(), 1u) << c.diameter << "\n" << d.text;
    EXPECT_EQ(poly[0][1], "CUT");
    EXPECT_EQ(std::stoi(poly[0][2]), c.vertices) << c.diameter;
    // No segment of no length, and no corner: a smooth curve. The
    // steepest turn is at the vertex, between the first two segments, from
    // (1, 1/pa) to (1, 3/pa) in points along the radius, pa = 4 f 2.834636
    // (1.122 degrees for 20 mm, 0.037 for 600), to the 0.0001 mm the DXF
    // writes (some 0.03 degrees on a segment of 0.35 mm).
    const std::vector<std::string> p = cut.of("polyline");
    ASSERT_EQ(p.size(), 4u) << cut.text;
    EXPECT_EQ(p[2], "0") << cut.text;
    const double pa = 4 * 0.45 * std::stod(c.diameter) * 2.834636;
    const double turn =
        (std::atan(3 / pa) - std::atan(1 / pa)) * 180 / std::acos(-1.0);
    EXPECT_NEAR(std::stod(p[3]), turn, 0.04) << cut.text;
    // The frame round it: four straight cut lines.
    EXPECT_EQ(d.all("LINE").size(), 4u) << d.text;
  }
}

TEST(CutReadyDish, TheSvgProfileHasTheDxfsPointsAndNoSegmentOfNoLength) {
  // The same 851 and 29 curve points as the DXF's polyline: the vertex
  // once, not again as the PostScript's "0 0 lineto".
  const struct {
    const char* diameter;
    int points;
  } cases[] = {{"600", 851}, {"20", 29}};
  for (const auto& c : cases) {
    const TempDir tmp;
    for (const char* name : {"d.svg", "d.dxf"}) {
      const RunResult r = run_kovris(
          script('D', std::string("10368 ") + c.diameter + " y 0.45 y\nDish\n" + name),
          tmp.path);
      ASSERT_EQ(r.status, 0) << r.err;
    }
    const CutReading svg = read_cut_lines(tmp.path + "/d.svg");
    ASSERT_TRUE(svg.of("unreadable").empty()) << svg.text;
    // The profile, then the frame: a path to each of its five corners.
    std::vector<std::vector<std::string>> paths;
    for (const auto& l : svg.lines)
      if (!l.empty() && l[0] == "path") paths.push_back(l);
    ASSERT_EQ(paths.size(), 2u) << svg.text;
    EXPECT_EQ(paths[0], (std::vector<std::string>{"path", "cut",
                                                  std::to_string(c.points), "0"}))
        << c.diameter;
    EXPECT_EQ(paths[1], (std::vector<std::string>{"path", "cut", "5", "0"}));
    const DxfReading dxf = read_dxf(tmp.path + "/d.dxf");
    ASSERT_EQ(dxf.all("POLYLINE").size(), 1u) << dxf.text;
    EXPECT_EQ(dxf.all("POLYLINE")[0][2], std::to_string(c.points));
  }
}

TEST(CutReadySvg, NoTemplateDrawsASegmentOfNoLength) {
  for (const Template& t : kTemplates) {
    const TempDir tmp;
    const RunResult r = run_kovris(script(t.key, t.answers + "t.svg"), tmp.path);
    ASSERT_EQ(r.status, 0) << t.what;
    const CutReading c = read_cut_lines(tmp.path + "/t.svg");
    ASSERT_TRUE(c.of("unreadable").empty()) << c.text;
    int paths = 0;
    for (const auto& l : c.lines)
      if (!l.empty() && l[0] == "path") {
        ++paths;
        EXPECT_EQ(l.at(3), "0") << t.what << "\n" << c.text;
      }
    EXPECT_GT(paths, 0) << t.what;
  }
}

}  // namespace
