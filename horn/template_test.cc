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

TEST(HornTemplate, TwoPageLayoutLeavesTheHPlanePlateInTheRecord) {
  Horn h = laid_out_horn("20");
  write(h);
  EXPECT_EQ(h.inner[1].x(), h.H_wg);
  EXPECT_EQ(h.inner[1].y(), 0.0);
  EXPECT_DOUBLE_EQ(h.outer[0].x(), -(h.H_aperture - h.H_wg) * 0.5);
  EXPECT_EQ(h.outer[0].y(), h.H_side);
  EXPECT_DOUBLE_EQ(h.outer[1].x() - h.outer[0].x(), h.H_aperture);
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

/// The drawn points of one page's PostScript text, each "x mm y mm" of a
/// moveto or lineto inside a path, moved by the page's translate: where the
/// file puts them on the page.
std::vector<Point> file_points(const std::string& ps) {
  std::vector<Point> points;
  Point origin;
  std::istringstream in(ps);
  std::string line;
  bool in_path = false;
  while (std::getline(in, line)) {
    double x, y;
    char word[16];
    if (line == "newpath") in_path = true;
    if (line == "stroke") in_path = false;
    if (std::sscanf(line.c_str(), "%lf mm %lf mm %15s", &x, &y, word) != 3)
      continue;
    const std::string w = word;
    if (w == "translate") origin = Point(x, y);
    if (in_path && (w == "moveto" || w == "lineto"))
      points.push_back(Point(x, y) + origin);
  }
  return points;
}

TEST(HornDrawing, ItsLinesAreWhereTheFileDrawsThem) {
  // One- and two-page layouts: every corner of every line in the drawing,
  // in order, is a point the page's PostScript strokes (to the 4 digits the
  // file writes), and the fold lines are the dashed strokes.
  for (const char* gain : {"15", "20"}) {
    Horn h = laid_out_horn(gain);
    std::string warning;
    const Drawing d = h.template_drawing("d", warning);
    EXPECT_EQ(warning, "");
    ASSERT_EQ(d.pages.size(), std::string(gain) == "15" ? 1u : 2u);
    for (const Page& page : d.pages) {
      const std::vector<Point> want = file_points(page.postscript);
      std::vector<Point> got;
      int folds = 0;
      for (const Polyline& l : page.lines) {
        got.insert(got.end(), l.points.begin(), l.points.end());
        folds += l.kind == LineKind::Fold;
      }
      ASSERT_EQ(got.size(), want.size()) << gain;
      for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x(), want[i].x(), 0.051) << gain << " point " << i;
        EXPECT_NEAR(got[i].y(), want[i].y(), 0.051) << gain << " point " << i;
      }
      EXPECT_EQ(folds, count(page.postscript, "[10 10] 0 setdash"));
      ASSERT_EQ(page.labels.size(), 2u);
      EXPECT_EQ(page.labels[0].text.rfind("Template for ", 0), 0u);
      EXPECT_NE(page.postscript.find("(" + page.labels[0].text + ") show"),
                std::string::npos);
    }
  }
}

}  // namespace
