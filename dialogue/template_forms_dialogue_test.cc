// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Every template in the form its name asks for: the same dialogue and console
// output for every ending, a PDF whose pages draw what the PostScript pages
// draw at the same true size, the printer correction acting on every page of
// the PostScript file, and a file not written whole reported and not left.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "dialogue/support/case_names.h"
#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"
#include "dialogue/support/template_kinds.h"

namespace {

/// Each page's drawn extent in mm on the PDF's own pages (Ghostscript's
/// bounding-box device; nothing is drawn outside a page).
std::vector<DrawnBox> pdf_boxes(const std::string& file) {
  std::vector<DrawnBox> boxes;
  for (const auto& [a, b, c, d] : own_page_boxes(file))
    boxes.push_back({a / kPointsPerMM, b / kPointsPerMM, c / kPointsPerMM,
                     d / kPointsPerMM});
  return boxes;
}

/// The page sizes pdfinfo reads, in points, one per page.
std::vector<std::pair<double, double>> pdf_page_sizes(const std::string& file) {
  const std::string text =
      pipe_output("pdfinfo -f 1 -l 99 " + shell_quoted(file) + " 2>&1");
  std::vector<std::pair<double, double>> sizes;
  for (const std::string& line : split_lines(text)) {
    const std::size_t at = line.find(" size:");
    double w, h;
    if (line.rfind("Page", 0) == 0 && at != std::string::npos &&
        std::sscanf(line.c_str() + at + 6, " %lf x %lf", &w, &h) == 2)
      sizes.push_back({w, h});
  }
  return sizes;
}

/// Where each label of a PostScript template starts, page by page, in mm
/// on the page: the "x mm y mm moveto" before "(text) show", moved by the
/// page's "x mm y mm translate".
struct PsLabel {
  double x, y;
  std::string first_word;
};
std::vector<std::vector<PsLabel>> ps_labels(const std::string& ps) {
  std::vector<std::vector<PsLabel>> pages(1);
  double ox = 0, oy = 0, mx = 0, my = 0;
  for (const std::string& line : split_lines(ps)) {
    double x, y;
    char word[16];
    if (std::sscanf(line.c_str(), "%lf mm %lf mm %15s", &x, &y, word) == 3) {
      if (std::string(word) == "translate") ox = x, oy = y;
      if (std::string(word) == "moveto") mx = x, my = y;
    } else if (line.size() > 7 && line[0] == '(' &&
               line.compare(line.size() - 6, 6, ") show") == 0) {
      const std::string text = line.substr(1, line.find_first_of(" )") - 1);
      pages.back().push_back({ox + mx, oy + my, text});
    } else if (line.find("showpage") != std::string::npos) {
      pages.emplace_back();
    }
  }
  pages.pop_back();
  return pages;
}

/// The words pdftotext finds on each page, with their boxes in points
/// (y down from the top of the page).
struct PdfWord {
  double xmin, ymin, xmax, ymax;
  std::string text;
};
std::vector<std::vector<PdfWord>> pdf_words(const std::string& file) {
  std::vector<std::vector<PdfWord>> pages;
  for (const std::string& line :
       split_lines(pipe_output("pdftotext -bbox " + shell_quoted(file) + " - 2>&1"))) {
    if (line.find("<page ") != std::string::npos) pages.emplace_back();
    PdfWord w;
    char text[256];
    if (!pages.empty() &&
        std::sscanf(line.c_str(),
                    " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" "
                    "yMax=\"%lf\">%255[^<]",
                    &w.xmin, &w.ymin, &w.xmax, &w.ymax, text) == 5) {
      w.text = text;
      pages.back().push_back(w);
    }
  }
  return pages;
}

class Forms : public ::testing::TestWithParam<Template> {};

TEST_P(Forms, ThePdfDrawsWhatThePostScriptDrawsAtTrueSize) {
  const Template& t = GetParam();
  // No paper known: the sheet both A4 and Letter hold (whatever the
  // machine's /etc/papersize says).
  setenv("PAPERSIZE", "none", 1);
  const std::string dir = make_temp_dir();
  const RunResult ps = run_kovris(script(t.key, t.answers + "t.ps"), dir);
  const RunResult pdf = run_kovris(script(t.key, t.answers + "t.PDF"), dir);
  ASSERT_EQ(ps.status, 0) << ps.err;
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  // The same dialogue, console output and warnings for both names.
  EXPECT_EQ(pdf.out, ps.out);
  EXPECT_EQ(pdf.err, ps.err);
  EXPECT_EQ(ps.err, "") << "the template should fit the sheet";

  const std::string pdf_file = dir + "/t.PDF";
  EXPECT_EQ(read_file(pdf_file).rfind("%PDF-1.4\n", 0), 0u);
  const Rendering from_ps = render_bbox(dir + "/t.ps");
  ASSERT_TRUE(from_ps.ok) << from_ps.messages;
  const std::vector<DrawnBox> from_pdf = pdf_boxes(pdf_file);
  ASSERT_EQ(from_ps.pages.size(), static_cast<std::size_t>(t.pages));
  ASSERT_EQ(from_pdf.size(), from_ps.pages.size());
  for (std::size_t p = 0; p < from_pdf.size(); ++p) {
    const DrawnBox& a = from_ps.pages[p];
    const DrawnBox& b = from_pdf[p];
    EXPECT_NEAR(b.xmin, a.xmin, 0.2) << t.what << " page " << p + 1;
    EXPECT_NEAR(b.xmax, a.xmax, 0.2) << t.what << " page " << p + 1;
    EXPECT_NEAR(b.ymin, a.ymin, 0.2) << t.what << " page " << p + 1;
    EXPECT_NEAR(b.ymax, a.ymax, 0.2) << t.what << " page " << p + 1;
  }
  // With no paper set, every page is the sheet both A4 and Letter hold:
  // 210 by 279.4 mm is 595.28 by 792 points.
  const auto sizes = pdf_page_sizes(pdf_file);
  ASSERT_EQ(sizes.size(), static_cast<std::size_t>(t.pages));
  for (const auto& s : sizes) {
    EXPECT_NEAR(s.first, 595.28, 0.01);
    EXPECT_NEAR(s.second, 792.0, 0.01);
  }
  // The labels are text a reader finds, each where the PostScript page
  // starts it (within 0.2 mm across; its baseline inside the word's box).
  const auto want = ps_labels(read_file(dir + "/t.ps"));
  const auto words = pdf_words(pdf_file);
  ASSERT_EQ(want.size(), static_cast<std::size_t>(t.pages));
  ASSERT_EQ(words.size(), want.size());
  for (std::size_t p = 0; p < want.size(); ++p) {
    ASSERT_FALSE(want[p].empty()) << t.what;
    for (const PsLabel& label : want[p]) {
      bool found = false;
      for (const PdfWord& w : words[p]) {
        if (w.text != label.first_word) continue;
        if (std::fabs(w.xmin / kPointsPerMM - label.x) > 0.2) continue;
        const double baseline_from_top = 279.4 - label.y;  // mm
        found = w.ymin / kPointsPerMM < baseline_from_top &&
                baseline_from_top < w.ymax / kPointsPerMM;
        if (found) break;
      }
      EXPECT_TRUE(found) << t.what << ": " << label.first_word << " at "
                         << label.x << ", " << label.y << " mm";
    }
  }
  // "Template" in Helvetica-Bold at 14 points is 61.46 points wide (the
  // font's widths T 611, e 556, m 889, p 611, l 278, a 556, t 333, e 556
  // thousandths of the size).
  ASSERT_FALSE(words[0].empty());
  bool measured = false;
  for (const PdfWord& w : words[0])
    if (w.text == "Template") {
      EXPECT_NEAR(w.xmax - w.xmin, 61.46, 0.01);
      measured = true;
    }
  EXPECT_TRUE(measured);
  const std::string fonts = pipe_output("pdffonts " + shell_quoted(pdf_file) + " 2>&1");
  EXPECT_NE(fonts.find("Helvetica-Bold"), std::string::npos) << fonts;
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, Forms, ::testing::ValuesIn(kTemplates),
                         NameFromWhat());

TEST(PdfPaper, ThePageIsTheSystemPaper) {
  const std::string dir = make_temp_dir();
  const std::string conf = dir + "/paperconf";
  { FILE* f = std::fopen(conf.c_str(), "w"); std::fputs("# local\nletter\n", f); std::fclose(f); }
  const struct {
    const char* papersize;
    const char* paperconf;
    double w, h;  // points
  } cases[] = {{"a4", nullptr, 595.276, 841.89},
               {"A3", nullptr, 841.89, 1190.551},
               {"legal", nullptr, 612, 1008},
               {nullptr, conf.c_str(), 612, 792},
               {"none", nullptr, 595.276, 792}};
  for (const auto& c : cases) {
    if (c.papersize) setenv("PAPERSIZE", c.papersize, 1); else unsetenv("PAPERSIZE");
    if (c.paperconf) setenv("PAPERCONF", c.paperconf, 1); else unsetenv("PAPERCONF");
    const RunResult r = run_kovris(
        script('h', "10000\n22.86\n10.16\n20\nn\ny\n\nh.pdf"), dir);
    ASSERT_EQ(r.status, 0);
    const auto sizes = pdf_page_sizes(dir + "/h.pdf");
    ASSERT_EQ(sizes.size(), 2u);
    for (const auto& s : sizes) {
      EXPECT_NEAR(s.first, c.w, 0.01) << (c.papersize ? c.papersize : "conf");
      EXPECT_NEAR(s.second, c.h, 0.01) << (c.papersize ? c.papersize : "conf");
    }
  }
  unsetenv("PAPERSIZE");
  unsetenv("PAPERCONF");
}

TEST(PdfPaper, AConeOffTheSmallSheetShowsWholeOnA3) {
  // The 20 dB cone at 10 GHz runs off the top and right of a 210 by
  // 279.4 mm sheet but lies inside A3's 297 by 420 mm: on A3 it gets no
  // warning and no sheets.
  setenv("PAPERSIZE", "a3", 1);
  const std::string dir = make_temp_dir();
  const std::string answers = "10000\n20 100\nL\n150\ny\n\n";
  const RunResult ps = run_kovris(script('C', answers + "c.ps"), dir);
  const RunResult pdf = run_kovris(script('C', answers + "c.pdf"), dir);
  unsetenv("PAPERSIZE");
  EXPECT_EQ(ps.err, "");
  EXPECT_EQ(pdf.err, "");
  EXPECT_FALSE(file_exists(dir + "/c-sheets.ps"));
  EXPECT_FALSE(file_exists(dir + "/c-sheets.pdf"));
  const Rendering from_ps = render_bbox(dir + "/c.ps");
  const std::vector<DrawnBox> from_pdf = pdf_boxes(dir + "/c.pdf");
  ASSERT_EQ(from_ps.pages.size(), 1u);
  ASSERT_EQ(from_pdf.size(), 1u);
  EXPECT_NEAR(from_pdf[0].xmin, from_ps.pages[0].xmin, 0.2);
  EXPECT_NEAR(from_pdf[0].xmax, from_ps.pages[0].xmax, 0.2);
  EXPECT_NEAR(from_pdf[0].ymin, from_ps.pages[0].ymin, 0.2);
  EXPECT_NEAR(from_pdf[0].ymax, from_ps.pages[0].ymax, 0.2);
  EXPECT_GT(from_pdf[0].ymax, 279.4 + 50);
  EXPECT_LT(from_pdf[0].ymax, 420);
  EXPECT_LT(from_pdf[0].xmax, 297);
}

TEST(PdfSize, TheLargestHornTemplateIsDrawnWholeAtTrueSize) {
  // The largest horn template drawn (its H-plane page spans 20000 mm): waveguide
  // 20 by 10 mm, axial length 13320 mm, apertures 20000 by 11110 mm; plate
  // sides sqrt(13320^2 + 9990^2) = 16650 mm (E-plane plate) and
  // sqrt(13320^2 + 5550^2) = 14430 mm (H-plane plate). Its PDF holds
  // coordinates of up to 46 500 points; Ghostscript draws it whole, measured
  // on a 42 m page whose origin lies 21 m in.
  setenv("PAPERSIZE", "none", 1);
  const std::string dir = make_temp_dir();
  const std::string answers = "10000 20 10\n13320 20000 11110\ny\n\n";
  const RunResult ps = run_kovris(script('e', answers + "t.ps"), dir);
  const RunResult pdf = run_kovris(script('e', answers + "t.pdf"), dir);
  unsetenv("PAPERSIZE");
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(pdf.out, ps.out);
  EXPECT_EQ(pdf.err, ps.err);
  const Rendering r = render_pdf_bbox(dir + "/t.pdf", 42000.0, 21000.0);
  ASSERT_TRUE(r.ok) << r.messages;
  ASSERT_EQ(r.pages.size(), 2u);
  // Each plate is a trapezoid: its throat edge on the page's y offset, its
  // mouth edge at 254 mm. The corners are mitred: where a side meets the
  // mouth edge at an angle a, the line's outer edges (half a point out)
  // meet half a point / tan(a / 2) beyond the corner.
  const double half = 0.5 / kPointsPerMM;
  struct Plate {
    double left, width, side, wide_half;  // mm
  };
  const Plate plates[] = {{25.0, 11110.0, 16650.0, 5550.0},
                          {(215.0 - 20000.0) / 2, 20000.0, 14430.0, 9990.0}};
  for (std::size_t p = 0; p < 2; ++p) {
    const Plate& pl = plates[p];
    const double mitre = half / std::tan(0.5 * std::atan2(pl.side, pl.wide_half));
    const DrawnBox& b = r.pages[p];
    EXPECT_NEAR(b.xmin, pl.left - mitre, 0.2) << "page " << p + 1;
    EXPECT_NEAR(b.xmax, pl.left + pl.width + mitre, 0.2) << "page " << p + 1;
    EXPECT_NEAR(b.ymin, 254.0 - pl.side - half, 0.2) << "page " << p + 1;
  }
}

TEST(PrinterCorrection, ActsOnBothPagesOfATwoPageTemplate) {
  const std::string dir = make_temp_dir();
  const RunResult r =
      run_kovris(script('h', "10000\n22.86\n10.16\n20\nn\ny\n\nh.ps"), dir);
  ASSERT_EQ(r.status, 0);
  std::string text = read_file(dir + "/h.ps");
  const std::string line = "\n1.0 1.0 scale \n";
  ASSERT_EQ(count_of(text, line), 1) << "one place to edit";
  text.replace(text.find(line), line.size(), "\n0.5 0.5 scale \n");
  const std::string half = dir + "/half.ps";
  {
    FILE* f = std::fopen(half.c_str(), "w");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  const Rendering full = render_bbox(dir + "/h.ps");
  const Rendering small = render_bbox(half);
  ASSERT_TRUE(full.ok && small.ok) << full.messages << small.messages;
  ASSERT_EQ(full.pages.size(), 2u);
  ASSERT_EQ(small.pages.size(), 2u);
  for (std::size_t p = 0; p < 2; ++p) {
    const DrawnBox& a = full.pages[p];
    const DrawnBox& b = small.pages[p];
    // Everything, line widths too, is drawn at half the size.
    EXPECT_NEAR(b.xmin, 0.5 * a.xmin, 0.2) << "page " << p + 1;
    EXPECT_NEAR(b.xmax, 0.5 * a.xmax, 0.2) << "page " << p + 1;
    EXPECT_NEAR(b.ymin, 0.5 * a.ymin, 0.2) << "page " << p + 1;
    EXPECT_NEAR(b.ymax, 0.5 * a.ymax, 0.2) << "page " << p + 1;
    EXPECT_GT(a.ymax - a.ymin, 100.0) << "page " << p + 1;
  }
}

TEST(FullDisk, TheTemplateIsReportedNotWrittenWholeAndTheSessionGoesOn) {
  const struct {
    char key;
    const char* answers;
  } cases[] = {{'h', "10000 22.86 10.16 15\nn\nyes\n\n"},
               {'d', "10000 300 n 40 y\n\n"},
               {'C', "24000\n9 40\nL\n60\ny\n\n"},
               {'W', "10000\ny\n0.6\n20 42\ny\n\n"}};
  for (const auto& c : cases) {
    const RunResult r =
        run_kovris(script(c.key, std::string(c.answers) + "/dev/full"));
    EXPECT_EQ(r.status, 0) << c.key;
    EXPECT_EQ(r.err,
              "The template file could not be written in full. /dev/full: No "
              "space left on device; what was written there is incomplete.\n")
        << c.key;
    EXPECT_NE(r.out.find("Enter C to continue: "), std::string::npos) << c.key;
  }
}

}  // namespace
