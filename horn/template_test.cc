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
#include "horn/horn_design.h"
#include "horn/horn_report.h"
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

namespace {

/// The horn of a builder's design, laid out as the entries
/// lay it out: the optimum horn of `gain` dB (entry H) or, with `fd` above
/// 0, the feed for that f/D (entry F), at `freq` MHz on an h by e guide.
Horn designed(double freq, double h_wg, double e_wg, double gain,
              double fd = 0.0) {
  reset_units();
  const HornGuide guide = horn_guide(freq, h_wg, e_wg);
  Horn h = evaluate_horn(fd > 0 ? feed_horn_dimensions(guide, fd)
                                : optimum_horn_dimensions(guide, gain))
               .horn;
  h.coords();
  return h;
}

/// How many times the closed outline `o` winds round (x, y),
/// counter-clockwise counted positive.
int winding(const Outline& o, double x, double y) {
  int w = 0;
  for (std::size_t i = 0; i < o.size(); ++i) {
    const Point& a = o[i];
    const Point& b = o[(i + 1) % o.size()];
    const double c =
        (b.x() - a.x()) * (y - a.y()) - (b.y() - a.y()) * (x - a.x());
    if (a.y() <= y && b.y() > y && c > 0) ++w;
    if (a.y() > y && b.y() <= y && c < 0) --w;
  }
  return w;
}

/// The area (mm^2) where the pattern is not one layer of metal, counted on
/// a grid of `step` mm: where the pieces' windings add up to neither 0 (no
/// metal) nor the one turn of the first plate (one layer) - two pieces
/// over one another, or a piece whose outline turns back on itself and so
/// lies face down. A way of its own, cell by cell, to see the overlap.
double not_one_layer(const Horn& h, double step) {
  const std::vector<Outline> pieces = h.pattern_pieces();
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (const Outline& o : pieces)
    for (const Point& p : o) {
      x0 = std::min(x0, p.x());
      x1 = std::max(x1, p.x());
      y0 = std::min(y0, p.y());
      y1 = std::max(y1, p.y());
    }
  // Plate 1's own turn: the sign of its area.
  double area = 0;
  const Outline& first = pieces[0];
  for (std::size_t i = 0; i < first.size(); ++i) {
    const Point& a = first[i];
    const Point& b = first[(i + 1) % first.size()];
    area += a.x() * b.y() - b.x() * a.y();
  }
  const int one = area > 0 ? 1 : -1;
  long cells = 0;
  for (double y = y0 + 0.5 * step; y < y1; y += step)
    for (double x = x0 + 0.5 * step; x < x1; x += step) {
      int w = 0;
      for (const Outline& o : pieces) w += winding(o, x, y);
      if (w != 0 && w != one) ++cells;
    }
  return cells * step * step;
}

struct Design {
  const char* what;
  double freq, h_wg, e_wg, gain, fd;
  bool overlaps;  ///< as the builders found it, cutting the one-page pattern
};

// The designs a builder reported to overlap, and the worked examples that
// fold from one sheet (the 15 dB horn turns through more than 180 degrees,
// its last plate well clear of its first).
const Design kDesigns[] = {
    {"10 dB at 10 GHz, WR-90", 10000, 22.86, 10.16, 10, 0, true},
    {"10 dB at 5760 MHz, WR-137", 5760, 34.849, 15.799, 10, 0, true},
    {"11 dB at 24048 MHz, WR-42", 24048, 10.668, 4.318, 11, 0, true},
    {"feed f/D 0.5 at 10368 MHz, WR-90", 10368, 22.86, 10.16, 0, 0.5, true},
    {"feed f/D 0.55 at 10368 MHz, WR-90", 10368, 22.86, 10.16, 0, 0.55, true},
    {"feed f/D 0.6 at 24048 MHz, WR-42", 24048, 10.668, 4.318, 0, 0.6, true},
    {"feed f/D 0.45 at 5760 MHz, WR-137", 5760, 34.849, 15.799, 0, 0.45, true},
    {"15 dB at 10 GHz, WR-90", 10000, 22.86, 10.16, 15, 0, false},
    {"20 dB at 10 GHz, WR-90", 10000, 22.86, 10.16, 20, 0, false},
    {"feed f/D 0.6 at 10 GHz, WR-90", 10000, 22.86, 10.16, 0, 0.6, false},
};

TEST(HornPattern, TheDesignsFoundToOverlapAreTheOnesThatDo) {
  for (const Design& c : kDesigns) {
    const Horn h = designed(c.freq, c.h_wg, c.e_wg, c.gain, c.fd);
    EXPECT_EQ(h.pattern_overlaps(), c.overlaps) << c.what;
    // The grid's own count: some area not one layer exactly when the
    // pieces overlap (0.05 mm cells see the 0.1 mm^2 of the 5760 MHz feed
    // as some 40 cells).
    EXPECT_EQ(not_one_layer(h, 0.05) > 0.0, c.overlaps) << c.what;
    EXPECT_EQ(h.plates_apart_for_overlap(), c.overlaps) << c.what;
  }
}

TEST(HornPattern, AnOverlappingPatternIsLaidOutAsPlatesAndSaysWhy) {
  for (const Design& c : kDesigns) {
    Horn h = designed(c.freq, c.h_wg, c.e_wg, c.gain, c.fd);
    const Drawing d = h.template_drawing("");
    // Too tall for one page, or overlapping: the plates apart.
    const bool tall = h.outer[0].y() - h.outer[4].y() >= 260.0;
    const bool apart = tall || c.overlaps;
    ASSERT_EQ(d.pages.size(), apart ? 2u : 1u) << c.what;
    // The SVG and DXF get all four plates, E, E, H, H; the pages show one
    // of each pair and say to cut two.
    ASSERT_EQ(d.cutter_pages.size(), apart ? 4u : 0u) << c.what;
    std::string err;
    const std::string ps = write(h, &err);
    EXPECT_EQ(count(ps, "(E-plane: cut two) show"), apart ? 1 : 0) << c.what;
    EXPECT_EQ(count(ps, "(H-plane: cut two) show"), apart ? 1 : 0) << c.what;
    EXPECT_EQ(count(ps, "(E-plane) show"), apart ? 0 : 1) << c.what;
    // One line says why, only where the overlap is the reason.
    EXPECT_EQ(count(err, kPlatesApart), c.overlaps ? 1 : 0) << c.what;
    EXPECT_EQ(count(err, "\n"), c.overlaps ? 1 : 0) << c.what << ": " << err;
    if (!apart) continue;
    const char* names[] = {"E-plane", "E-plane", "H-plane", "H-plane"};
    for (int i = 0; i < 4; ++i) {
      const Page& p = d.cutter_pages[i];
      // The plate's outline, the same on both plates of a pair, and on
      // the page that shows it.
      ASSERT_EQ(p.lines.size(), 1u) << c.what << ", plate " << i + 1;
      const Page& shown = d.pages[i / 2];
      ASSERT_EQ(shown.lines.size(), 1u) << c.what;
      ASSERT_EQ(p.lines[0].points.size(), shown.lines[0].points.size());
      for (std::size_t k = 0; k < p.lines[0].points.size(); ++k) {
        EXPECT_EQ(p.lines[0].points[k].x(), shown.lines[0].points[k].x());
        EXPECT_EQ(p.lines[0].points[k].y(), shown.lines[0].points[k].y());
      }
      std::vector<std::string> texts;
      for (const Label& l : p.labels) texts.push_back(l.text);
      // The title with the first plate of each kind, as on its page.
      EXPECT_EQ(texts.size(), i % 2 == 0 ? 2u : 1u) << c.what;
      EXPECT_EQ(texts.back(), names[i]) << c.what << ", plate " << i + 1;
    }
  }
}

}  // namespace
