// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// A template judged on the paper it is printed on, labels included, as
// Ghostscript measures the real file; the tiled sheets that follow it, and
// no stale sheets left beside it; the design read back from every form by
// the readers a user has (pdfinfo, an XML parser, ezdxf) and by `kovris
// pattern`; a file name typed with a blank in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"
#include "drawing/tiling.h"

namespace {

/// The answers of the four designs the fit is tried on, up to the file
/// name: the 15 dB horn on WR-90 (entry H), the 20 dBi cone on a 20 mm
/// guide (entry G), the cone of 20 mm guide, 60 mm aperture and 80 mm
/// length whose title stands highest (entry C), all at 10368 MHz, and a
/// small cone for 24 GHz.
constexpr char kHorn15[] = "10368 22.86 10.16 15\nn\ny\nhorn 15 dB\n";
constexpr char kCone20[] = "10368\n20\n20\ny\ncone 20 dBi\n";
constexpr char kConeC[] = "10368\n20 60\nL\n80\ny\ncone C\n";
constexpr char kSmallCone[] = "24000\n9 40\nL\n60\ny\nsmall cone\n";

/// One page's extent in mm, as Ghostscript draws the PDF, what lies off
/// its page included.
DrawnBox drawn_pdf(const std::string& file) {
  const Rendering r = render_pdf_bbox(file, 3000, 1000);
  EXPECT_TRUE(r.ok) << r.messages;
  EXPECT_EQ(r.pages.size(), 1u);
  return r.pages.empty() ? DrawnBox{0, 0, 0, 0} : r.pages[0];
}

bool off_paper(const DrawnBox& b, double w, double h) {
  return b.xmin < -0.05 || b.ymin < -0.05 || b.xmax > w + 0.05 ||
         b.ymax > h + 0.05;
}

TEST(PaperFit, JudgedWithTheLabelsOnThePaperPrintedOn) {
  struct Case {
    const char* paper;  ///< PAPERSIZE
    double w, h;        ///< its size, mm ("none" names no paper: the default)
    char key;
    const char* answers;
    bool off;           ///< the drawing runs off that paper
  };
  const Case cases[] = {
      // The horn's mouth edge stands 254 mm up: above A5's top edge.
      {"a5", 148, 210, 'h', kHorn15, true},
      {"a4", 210, 297, 'h', kHorn15, false},
      // The 20 dBi cone, some 300 mm tall with its title, fits A3 alone.
      {"a4", 210, 297, 'G', kCone20, true},
      {"a3", 297, 420, 'G', kCone20, false},
      // The sector fits Letter, its title (base line 283.7 mm) does not.
      {"letter", 215.9, 279.4, 'C', kConeC, true},
      {"none", 210, 279.4, 'C', kConeC, true},
      {"a4", 210, 297, 'C', kConeC, false},
  };
  for (const Case& c : cases) {
    const std::string dir = make_temp_dir();
    const std::string what = std::string(c.paper) + " " + c.key;
    const RunResult r = run_kovris(script(c.key, std::string(c.answers) + "t.pdf"),
                                   dir, 30, {std::string("PAPERSIZE=") + c.paper});
    ASSERT_EQ(r.status, 0) << what;
    const DrawnBox b = drawn_pdf(dir + "/t.pdf");
    // What Ghostscript draws, labels and all, decides; the program agrees.
    EXPECT_EQ(off_paper(b, c.w, c.h), c.off) << what;
    EXPECT_EQ(file_exists(dir + "/t-sheets.pdf"), c.off) << what;
    if (c.off) {
      EXPECT_EQ(r.err.rfind("Warning: the drawing runs off ", 0), 0u) << what << r.err;
      EXPECT_NE(r.err.find("The whole drawing is in t-sheets.pdf"),
                std::string::npos)
          << r.err;
    } else {
      EXPECT_EQ(r.err, "") << what;
    }
  }
  // The cone C on Letter: without its labels the sector fits the page, so
  // it is the title that runs off, by what the warning says.
  const std::string dir = make_temp_dir();
  const RunResult r = run_kovris(script('C', std::string(kConeC) + "c.ps"), dir,
                                 30, {"PAPERSIZE=letter"});
  const Rendering lines =
      render_bbox(with_prologue(dir + "/c.ps", "w", kLabelsLeftOut));
  const Rendering all = render_bbox(dir + "/c.ps");
  ASSERT_TRUE(lines.ok && all.ok);
  EXPECT_LT(lines.pages[0].ymax, 279.4);
  EXPECT_GT(all.pages[0].ymax, 279.4 + 5);
  double top = 0;
  const std::size_t by = r.err.find("mm) by ");
  ASSERT_NE(by, std::string::npos) << r.err;
  ASSERT_EQ(std::sscanf(r.err.c_str() + by, "mm) by %lf mm at the top.", &top), 1)
      << r.err;
  EXPECT_NEAR(top, all.pages[0].ymax - 279.4, 0.3) << r.err;
}

TEST(PaperFit, SvgAndDxfGetNoWarningAndNoSheets) {
  for (const char* name : {"t.svg", "t.dxf"}) {
    const std::string dir = make_temp_dir();
    const RunResult r = run_kovris(script('h', std::string(kHorn15) + name),
                                   dir, 30, {"PAPERSIZE=a5"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "") << name;
    EXPECT_FALSE(file_exists(dir + "/t-sheets.svg"));
    EXPECT_FALSE(file_exists(dir + "/t-sheets.dxf"));
  }
}

TEST(StaleSheets, RemovedWhenTheDrawingFitsReplacedWhenNot) {
  for (const char* ending : {".ps", ".pdf"}) {
    const std::string dir = make_temp_dir();
    const std::string name = std::string("x") + ending;
    const std::string sheets = dir + "/x-sheets" + ending;
    run_kovris(script('G', std::string(kCone20) + name), dir);
    ASSERT_TRUE(file_exists(sheets));
    const std::string first = read_file(sheets);
    EXPECT_NE(first.find(std::string(kSheetsMark) + " for the template " + name),
              std::string::npos);
    // A larger drawing replaces them.
    run_kovris(script('C', "10000\n20 500\nF 60\ny\nwide\n" + name), dir);
    const std::string second = read_file(sheets);
    EXPECT_NE(second, first);
    EXPECT_NE(second.find("%wide%"), std::string::npos) << ending;
    // One that fits removes them, and says so in one line.
    const RunResult fits = run_kovris(script('C', std::string(kSmallCone) + name), dir);
    EXPECT_FALSE(file_exists(sheets)) << ending;
    EXPECT_EQ(fits.err, "Removed x-sheets" + std::string(ending) +
                            ", the tiled sheets of an earlier drawing: this "
                            "one fits the page.\n");
  }
}

TEST(StaleSheets, AFileTheProgramDidNotWriteIsNeverTouched) {
  const std::string dir = make_temp_dir();
  const std::string mine = "% my own notes on x\nnot sheets\n";
  {
    FILE* f = std::fopen((dir + "/x-sheets.ps").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(mine.c_str(), f);
    std::fclose(f);
  }
  const RunResult off = run_kovris(script('G', std::string(kCone20) + "x.ps"), dir);
  EXPECT_EQ(read_file(dir + "/x-sheets.ps"), mine);
  EXPECT_EQ(count_of(off.err, "\n"), 1) << off.err;
  EXPECT_NE(off.err.find("The sheets were not written: x-sheets.ps is there "
                         "already and this program did not write it"),
            std::string::npos)
      << off.err;
  EXPECT_EQ(off.err.find("The whole drawing is in"), std::string::npos);
  const RunResult fits = run_kovris(script('C', std::string(kSmallCone) + "x.ps"), dir);
  EXPECT_EQ(fits.err, "");
  EXPECT_EQ(read_file(dir + "/x-sheets.ps"), mine);
}

TEST(StaleSheets, NoSheetsOverFourHundredAndTheOldOnesGo) {
  // The 20000 mm dish of f/D 0.5 is 10000 mm tall and 2500 mm deep: on A4
  // windows of 190 by 277 mm stepping 180 by 267 mm that is 38 rows of 14
  // columns, 532 sheets, more than the 400 the program tiles.
  const std::string dir = make_temp_dir();
  run_kovris(script('G', std::string(kCone20) + "x.ps"), dir);
  ASSERT_TRUE(file_exists(dir + "/x-sheets.ps"));
  const RunResult r =
      run_kovris(script('d', "10000 20000 y 0.5 y\nhuge dish\nx.ps"), dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(file_exists(dir + "/x.ps"));
  EXPECT_FALSE(file_exists(dir + "/x-sheets.ps"));
  EXPECT_EQ(count_of(r.err, "\n"), 1) << r.err;
  EXPECT_EQ(r.err.rfind("Warning: the drawing runs off A4 paper", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(" No sheets are written: the drawing would take more "
                       "than 400 sheets of that paper, more than anyone tapes "
                       "together. The sheets of an earlier drawing in "
                       "x-sheets.ps are removed.\n"),
            std::string::npos)
      << r.err;
}

/// Each of the four texts, runs of blanks and line ends (and the "% " of
/// comment lines) taken as one blank.
std::string flowing(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\n' && text.compare(i + 1, 2, "% ") == 0) i += 2;
    if (ch == '\n' || ch == '\t') ch = ' ';
    if (ch == ' ' && !out.empty() && out.back() == ' ') continue;
    out += ch;
  }
  return out;
}

TEST(TrimAndTape, TheSameWordsEverywhere) {
  // The sheets file, the information and printing texts, the README, the
  // manual page and the Windows README say the one way to put the sheets
  // together; it keeps the crosses.
  const std::string dir = make_temp_dir();
  run_kovris(script('G', std::string(kCone20) + "g.ps"), dir);
  const RunResult info = run_kovris(script('i', "n"), dir);
  const RunResult print = run_kovris(script('p', "print.txt"), dir);
  const std::string texts[] = {
      read_file(dir + "/g-sheets.ps"), info.out, print.out,
      read_file(source_dir() + "/README.md"),
      read_file(source_dir() + "/doc/kovris.1"),
      read_file(source_dir() + "/share/windows/README.txt")};
  for (const std::string& t : texts)
    EXPECT_NE(flowing(t).find(kTrimAndTape), std::string::npos)
        << t.substr(0, 400);
  EXPECT_NE(std::string(kTrimAndTape).find("trim the blank margin"),
            std::string::npos);
  for (const std::string& t : texts)
    EXPECT_EQ(t.find("higher frequency"), std::string::npos);
  // Printed on every sheet that has a neighbour, beside its label.
  const std::string sheets = texts[0];
  EXPECT_GE(count_of(sheets, "\n% sheet "), 2);
  EXPECT_EQ(count_of(sheets, "(Print every sheet at 100 %."),
            count_of(sheets, "\n% sheet "));
}

/// What `kovris pattern FILE` prints and its status.
RunResult pattern_of(const std::string& file) {
  return run_kovris_with({"pattern", file});
}

TEST(PatternOfEveryForm, TheSameTableAsFromThePostScript) {
  const std::string dir = make_temp_dir();
  struct Design {
    char key;
    std::string answers;
    std::vector<std::string> also;  ///< sheets files
  };
  const Design designs[] = {
      {'h', kHorn15, {}},
      {'G', kCone20, {"t-sheets.ps", "t-sheets.pdf"}},
  };
  for (const Design& d : designs) {
    for (const char* name : {"t.ps", "t.pdf", "t.svg", "t.dxf"})
      run_kovris(script(d.key, d.answers + name), dir);
    const RunResult ps = pattern_of(dir + "/t.ps");
    ASSERT_EQ(ps.status, 0) << ps.err;
    std::vector<std::string> forms = {"t.pdf", "t.svg", "t.dxf"};
    forms.insert(forms.end(), d.also.begin(), d.also.end());
    for (const std::string& f : forms) {
      ASSERT_TRUE(file_exists(dir + "/" + f)) << f;
      const RunResult r = pattern_of(dir + "/" + f);
      EXPECT_EQ(r.status, 0) << f << ": " << r.err;
      EXPECT_EQ(r.out, ps.out) << f;
    }
  }
}

TEST(PatternPlot, ARefusedPlotNameThatIsTheTemplate) {
  const std::string dir = make_temp_dir();
  run_kovris(script('h', std::string(kHorn15) + "h.ps"), dir);
  const std::string before = read_file(dir + "/h.ps");
  std::vector<std::string> names = {dir + "/h.ps", dir + "/./h.ps"};
#ifndef _WIN32
  ASSERT_EQ(symlink("h.ps", (dir + "/link.ps").c_str()), 0);
  names.push_back(dir + "/link.ps");
#endif
  for (const std::string& plot : names) {
    const RunResult r = run_kovris_with({"pattern", dir + "/h.ps", "--plot", plot});
    EXPECT_EQ(r.status, 2) << plot;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("is the template being read"), std::string::npos) << r.err;
    EXPECT_EQ(read_file(dir + "/h.ps"), before);
  }
  // Another name is drawn, and its SVG says it is a plot.
  const RunResult r =
      run_kovris_with({"pattern", dir + "/h.ps", "--plot", dir + "/p.svg"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string said = pipe_output(
      "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as E; "
      "n='{http://www.w3.org/2000/svg}'; s=E.parse(sys.argv[1]).getroot(); "
      "print(s.find(n+'title').text); print(s.find(n+'desc').text)\" " +
      shell_quoted(dir + "/p.svg"));
  EXPECT_NE(said.find("Far-field patterns of a pyramidal horn, 10368 MHz"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("not a template to cut"), std::string::npos) << said;
}

TEST(DesignInEveryForm, ReadBackByTheirReaders) {
  // A description a writer must escape in each form.
  const std::string dir = make_temp_dir();
  const std::string answers = "10368 22.86 10.16 15\nn\ny\nmy <horn> & (\"x\")\n";
  for (const char* name : {"t.pdf", "t.svg", "t.dxf"})
    run_kovris(script('h', answers + name), dir);
  const std::string title = "Template for 15 dBi pyramidal horn for 10368 MHz";
  const std::string info = pipe_output("pdfinfo " + shell_quoted(dir + "/t.pdf"));
  EXPECT_NE(info.find("Title:           " + title), std::string::npos) << info;
  EXPECT_NE(info.find("Subject:         my <horn> & (\"x\")"), std::string::npos)
      << info;
  EXPECT_NE(info.find("Waveguide size is 22.86 mm. x 10.16 mm."), std::string::npos)
      << info;
  const std::string svg = pipe_output(
      "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as E; "
      "n='{http://www.w3.org/2000/svg}'; s=E.parse(sys.argv[1]).getroot(); "
      "print(s.find(n+'title').text); print(s.find(n+'desc').text)\" " +
      shell_quoted(dir + "/t.svg"));
  EXPECT_EQ(svg.rfind(title + "\n% " + title + "\n% generated by KOVRIS", 0), 0u)
      << svg;
  EXPECT_NE(svg.find("\n%my <horn> & (\"x\")%\n"), std::string::npos) << svg;
  EXPECT_NE(svg.find("\n%   H-plane aperture of horn is 76.02  mm.  \n"),
            std::string::npos)
      << svg;
  const std::string dxf = pipe_output(
      "/usr/bin/python3 -c \"import sys; from ezdxf import comments; "
      "[print(t.value) for t in comments.from_file(sys.argv[1])]\" " +
      shell_quoted(dir + "/t.dxf"));
  EXPECT_EQ(dxf.rfind("% " + title + "\n% generated by KOVRIS", 0), 0u) << dxf;
  EXPECT_NE(dxf.find("\n%my <horn> & (\"x\")%\n"), std::string::npos) << dxf;
  EXPECT_NE(dxf.find("\n% Waveguide size is 22.86  mm.   x 10.16  mm.  \n"),
            std::string::npos)
      << dxf;
}

TEST(FileNameWithABlank, EndsAtTheBlankAndDropsTheRest) {
  // For a template and for the texts of entries I, P and L: the name is
  // the first word, one line says so, and the rest of the line answers no
  // later question (the session ends as the one-word session does).
  struct Case {
    char key;
    std::string before;  ///< the answers up to the file name
    const char* file;    ///< the file written
  };
  const Case cases[] = {
      {'h', kHorn15, "my"},
      {'i', "Y\n", "my"},
      {'p', "", "my"},
      {'l', "10000\n300\n20\n22.86\n10.16\n100\n70\n60\nd\ny\n", "my"},
  };
  for (const Case& c : cases) {
    const std::string dir = make_temp_dir();
    const std::string one_word_dir = make_temp_dir();
    const RunResult r = run_kovris(script(c.key, c.before + "my horn.pdf"), dir);
    const RunResult w = run_kovris(script(c.key, c.before + "my"), one_word_dir);
    EXPECT_EQ(r.status, 0) << c.key;
    EXPECT_TRUE(file_exists(dir + "/" + c.file)) << c.key;
    EXPECT_FALSE(file_exists(dir + "/horn.pdf")) << c.key;
    EXPECT_EQ(read_file(dir + "/my"), read_file(one_word_dir + "/my")) << c.key;
    EXPECT_EQ(r.out, w.out) << c.key;
    const std::string said =
        "The file name ended at the blank after \"my\": the rest of the line "
        "(\"horn.pdf\") was dropped.\n";
    std::string rest = r.err;
    const std::size_t at = rest.find(said);
    ASSERT_NE(at, std::string::npos) << c.key << r.err;
    rest.erase(at, said.size());
    EXPECT_EQ(rest, w.err) << c.key;
  }
}

}  // namespace
