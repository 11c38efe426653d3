// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <set>
#include <utility>
#include <sstream>
#include <string>
#include <unistd.h>

#include "horn/horn.h"
#include "horn/test_horns.h"
#include "console/console.h"
#include "console/units.h"
#include "console/test_support.h"

namespace {

/// Writes the template of `h` and returns the file and the error stream.
std::string write(Horn& h, std::string* err = nullptr) {
  const std::string path = temp_file();
  Dialogue d("\ndescription\n" + path + "\n");
  h.PS_template(d.con);
  if (err) *err = d.err.str();
  const std::string text = read_file(path);
  // Every template written is also run through Ghostscript: it must draw
  // without a PostScript error (true size is checked on the same writer by
  // the dialogue tests).
  const std::string render = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox '" +
                             path + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(render.c_str()), 0) << "Ghostscript failed on " << path;
  std::remove(path.c_str());
  std::remove((path + "-sheets").c_str());  // an off-sheet design's sheets
  return text;
}

TEST(HornTemplate, HeightOfExactly260MillimetresTakesTwoPages) {
  Horn h = laid_out_horn("20");
  // Move the far mouth corner so that the pattern is 260 mm tall, or just
  // less.
  h.outer[4].y(h.outer[0].y() - 260.0);
  ASSERT_EQ(h.outer[0].y() - h.outer[4].y(), 260.0);
  Horn tall = h;
  const std::string two = write(tall);
  EXPECT_EQ(count(two, "showpage"), 2);
  EXPECT_EQ(count(two, "\ngsave showpage grestore\n"), 1);
  h.outer[4].y(h.outer[0].y() - 259.99);
  EXPECT_EQ(count(write(h), "showpage"), 1);
}

TEST(HornTemplate, SecondPageIsCentredForHAperturesAbove190Millimetres) {
  // Centred, page 2's origin lies at (215 - H) / 2 + (H - 22.86) / 2 =
  // 96.07 mm whatever H is; at 190 mm it keeps page 1's origin.
  struct Case {
    double h_aperture;
    bool centred;
  };
  for (const Case& c : {Case{190.0, false}, Case{190.5, true}}) {
    Horn h = laid_out_horn("20");
    h.H_aperture = c.h_aperture;
    std::vector<std::string> origins;
    for (const std::string& line : lines_of(write(h)))
      if (line.find(" mm translate") != std::string::npos) origins.push_back(line);
    ASSERT_EQ(origins.size(), 2u) << c.h_aperture;
    if (c.centred)
      EXPECT_EQ(origins[1].substr(0, 9), "96.07 mm ") << origins[1];
    else
      EXPECT_EQ(origins[1], origins[0]);
  }
}

TEST(HornTemplate, PhaseCentreWithoutValueIsSaidInWords) {
  Horn h = laid_out_horn("20");
  h.H_phase_center = std::numeric_limits<double>::quiet_NaN();
  const std::string ps = write(h);
  EXPECT_NE(ps.find("\n%   H-Plane phase center is " +
                    std::string(kNoPhaseCenter) + "\n"),
            std::string::npos);
  EXPECT_EQ(ps.find("nan"), std::string::npos);
  // The 3 digits set for the phase centres still hold: the waveguide line
  // sets 4 after them.
  EXPECT_NE(ps.find("% Waveguide size is 22.86  mm.   x 10.16  mm.  \n"),
            std::string::npos);
}

TEST(HornTemplate, TwoPageLayoutLeavesTheRecord) {
  // The H-plane plate is laid out on its own: plate 1 stays in the record.
  Horn h = laid_out_horn("20");
  const Horn before = h;
  write(h);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(h.inner[k].x(), before.inner[k].x()) << k;
    EXPECT_EQ(h.inner[k].y(), before.inner[k].y()) << k;
    EXPECT_EQ(h.outer[k].x(), before.outer[k].x()) << k;
    EXPECT_EQ(h.outer[k].y(), before.outer[k].y()) << k;
  }
  EXPECT_EQ(h.inner[1].x(), h.E_wg);
}

TEST(HornTemplate, SpanIsTheLargestPlatePageAndLeavesTheRecord) {
  // Two pages: the E-plane plate, E aperture wide and as tall as its slant
  // side sqrt(L^2 + ((H - h) / 2)^2), and the H-plane plate, H aperture wide
  // and sqrt(L^2 + ((E - e) / 2)^2) tall.
  Horn h = laid_out_horn("20");
  const double L = h.axial_length;
  const double e_side = std::hypot(L, 0.5 * (h.H_aperture - h.H_wg));
  const double h_side = std::hypot(L, 0.5 * (h.E_aperture - h.E_wg));
  const double want =
      std::max({h.E_aperture, e_side, h.H_aperture, h_side});
  const Point before0 = h.outer[0], before1 = h.inner[1];
  EXPECT_NEAR(h.template_span(), want, 1e-9);
  EXPECT_EQ(h.outer[0].x(), before0.x());
  EXPECT_EQ(h.outer[0].y(), before0.y());
  EXPECT_EQ(h.inner[1].x(), before1.x());
  // The 20 dB horn's tallest page is the E-plane plate, about 167 mm.
  EXPECT_NEAR(h.template_span(), 167.0, 0.5);
}

TEST(HornTemplate, DescriptionWithParenthesesStaysAComment) {
  Horn h = laid_out_horn("20");
  std::string err;
  const std::string ps = write(h, &err);
  EXPECT_NE(ps.find("\n%description%\n"), std::string::npos);
  EXPECT_EQ(err, "");
}

/// A straight stroke of the file or the drawing, its ends in page mm,
/// rounded to 0.01 mm and in a fixed order, so that one stroked forwards and
/// one backwards are the same.
using Segment = std::pair<std::pair<long, long>, std::pair<long, long>>;
Segment segment(const Point& a, const Point& b) {
  auto key = [](const Point& p) {
    return std::make_pair(std::lround(p.x() * 100), std::lround(p.y() * 100));
  };
  return std::minmax(key(a), key(b));
}

/// The segments each stroke of one page's PostScript draws, solid or dashed
/// (a "setdash" inside the path).
void file_segments(const std::string& ps, std::set<Segment>& solid,
                   std::set<Segment>& dashed) {
  Point origin, last;
  std::istringstream in(ps);
  std::string line;
  bool dash = false;
  while (std::getline(in, line)) {
    double x, y;
    char word[16];
    if (line == "newpath") dash = false;
    if (line.find("setdash") != std::string::npos) dash = true;
    if (std::sscanf(line.c_str(), "%lf mm %lf mm %15s", &x, &y, word) != 3)
      continue;
    const std::string w = word;
    const Point p = Point(x, y) + origin;
    if (w == "translate") origin = Point(x, y);
    if (w == "lineto") (dash ? dashed : solid).insert(segment(last, p));
    if (w == "moveto" || w == "lineto") last = p;
  }
}

TEST(HornDrawing, EveryStrokeOfTheFileInOneRole) {
  // One- and two-page layouts: the drawing holds every segment the file
  // strokes, each once. The folds are the four hinges of the one-page
  // pattern (three folding edges and the flap's); its outline runs round the
  // flap, so the file's solid stroke across the flap's hinge is a fold and
  // its dashed free edge and flap edges are cut. Each page's cut lines are
  // one closed outline.
  for (const char* gain : {"15", "20"}) {
    Horn h = laid_out_horn(gain);
    const Drawing d = h.template_drawing("d");
    const bool one_page = std::string(gain) == "15";
    ASSERT_EQ(d.pages.size(), one_page ? 1u : 2u);
    for (std::size_t n = 0; n < d.pages.size(); ++n) {
      const Page& page = d.pages[n];
      std::set<Segment> solid, dashed;
      file_segments(page.postscript, solid, dashed);
      std::set<Segment> cut, fold;
      int cut_lines = 0;
      for (const Polyline& l : page.lines) {
        cut_lines += l.kind == LineKind::Cut;
        if (l.kind == LineKind::Cut) {
          // Closed: it ends where it began.
          EXPECT_EQ(segment(l.points.front(), l.points.front()),
                    segment(l.points.back(), l.points.back()))
              << gain;
        }
        for (std::size_t i = 0; i + 1 < l.points.size(); ++i) {
          std::set<Segment>& role = l.kind == LineKind::Cut ? cut : fold;
          EXPECT_TRUE(role.insert(segment(l.points[i], l.points[i + 1])).second)
              << gain << ": a segment twice";
        }
      }
      EXPECT_EQ(cut_lines, 1) << gain;
      for (const Segment& s : cut) EXPECT_EQ(fold.count(s), 0u) << gain;
      std::set<Segment> drawn = cut;
      drawn.insert(fold.begin(), fold.end());
      std::set<Segment> stroked = solid;
      stroked.insert(dashed.begin(), dashed.end());
      // The file writes 4 digits: each drawn segment is a stroked one to
      // 0.05 mm (units of 0.01 mm here), and there are as many.
      EXPECT_EQ(drawn.size(), stroked.size()) << gain;
      for (const Segment& a : drawn) {
        bool found = false;
        for (const Segment& b : stroked)
          found = found || (std::labs(a.first.first - b.first.first) <= 6 &&
                            std::labs(a.first.second - b.first.second) <= 6 &&
                            std::labs(a.second.first - b.second.first) <= 6 &&
                            std::labs(a.second.second - b.second.second) <= 6);
        EXPECT_TRUE(found) << gain;
      }
      if (one_page) {
        const Point o(h.inner[0].x(), h.inner[0].y());
        const Point off = page.lines[0].points[0];  // the origin on the page
        auto on_page = [&](const Point& p) { return p + off; };
        std::set<Segment> hinges;
        for (int k = 1; k <= 4; ++k)
          hinges.insert(segment(on_page(h.inner[k]), on_page(h.outer[k])));
        EXPECT_EQ(fold, hinges);
        EXPECT_EQ(cut.count(segment(on_page(h.inner[5]), on_page(h.outer[5]))), 1u);
        EXPECT_EQ(cut.count(segment(on_page(o), on_page(h.outer[0]))), 1u);
      } else {
        EXPECT_TRUE(fold.empty());
        EXPECT_EQ(cut.size(), 4u);
      }
      ASSERT_EQ(page.labels.size(), 2u);
      EXPECT_EQ(page.labels[0].text.rfind("Template for ", 0), 0u);
      EXPECT_NE(page.postscript.find("(" + page.labels[0].text + ") show"),
                std::string::npos);
    }
  }
}

}  // namespace
