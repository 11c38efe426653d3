// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Short, wide and odd rectangular horns and feeds, from entries H, E and F
// and from the horn commands, in every form a template is written in: read
// back as a cutter's software and a printer read them, no piece of any
// template ever lies over another or crosses itself. The SVG and DXF cut
// outlines are read by dialogue/support/cut_lines.py (ElementTree, ezdxf),
// the PostScript's stroked paths by Ghostscript itself; the outlines read
// are tested with the program's own overlap geometry (drawing/overlap.h),
// whose own tests work it by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dialogue/support/case_names.h"
#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"
#include "dialogue/support/readers.h"
#include "drawing/box.h"
#include "drawing/overlap.h"

namespace {

/// The line a pattern laid out as plates is explained with, its start.
const char kWhy[] = "The flare is too wide for this horn's length to fold";

struct HornCase {
  const char* what;
  char key;              ///< the menu entry, or 0 for a command
  std::string answers;   ///< the entry's answers up to the file name, or
                         ///< the command's arguments before --template
  /// What a builder found: the pattern overlaps, folds from one sheet, or
  /// is too tall for a page; or nobody knows before the program lays it
  /// out (then only its own word and its layout must agree).
  enum Found { kOverlaps, kFolds, kTall, kToBeSeen } found;
};

const HornCase kHorns[] = {
    // The designs builders found to overlap.
    {"entry H 10 dB at 10 GHz", 'h', "10000 22.86 10.16 10\nn\ny\nshort\n",
     HornCase::kOverlaps},
    {"entry H 10 dB at 5760 MHz", 'h', "5760 34.849 15.799 10\nn\ny\nC\n",
     HornCase::kOverlaps},
    {"entry H 11 dB at 24048 MHz", 'h', "24048 10.668 4.318 11\nn\ny\nK\n",
     HornCase::kOverlaps},
    {"entry F f/D 0.5 at 10368 MHz", 'f', "10368 22.86 10.16\n0.5\nn\ny\nX\n",
     HornCase::kOverlaps},
    {"entry F f/D 0.55 at 10368 MHz", 'f',
     "10368 22.86 10.16\n0.55\nn\ny\nX\n", HornCase::kOverlaps},
    {"entry F f/D 0.6 at 24048 MHz", 'f', "24048 10.668 4.318\n0.6\nn\ny\nK\n",
     HornCase::kOverlaps},
    {"entry F f/D 0.45 at 5760 MHz", 'f',
     "5760 34.849 15.799\n0.45\nn\ny\nC\n", HornCase::kOverlaps},
    // Short and wide by hand: 10 mm long, 60 by 40 mm at the mouth.
    {"entry E 60 by 40 mm, 10 mm long", 'e',
     "10000 22.86 10.16\n10 60 40\ny\nwide\n", HornCase::kToBeSeen},
    {"entry E 80 by 30 mm, 5 mm long", 'e',
     "10000 22.86 10.16\n5 80 30\ny\nflat\n", HornCase::kToBeSeen},
    {"entry F f/D 0.7 at 10368 MHz", 'f',
     "10368 22.86 10.16\n0.7\nn\ny\nX\n", HornCase::kToBeSeen},
    {"entry H 13 dB at 3400 MHz", 'h', "3400 58.166 29.083 13\nn\ny\nS\n",
     HornCase::kToBeSeen},
    // Ones that fold from one sheet, and a tall one on two pages.
    {"entry H 15 dB at 10 GHz", 'h', "10000 22.86 10.16 15\nn\ny\nX\n",
     HornCase::kFolds},
    {"entry H 12 dB at 47 GHz", 'h', "47088 5.69 2.845 12\nn\ny\nQ\n",
     HornCase::kToBeSeen},
    {"entry F f/D 0.9 at 10 GHz", 'f', "10000 22.86 10.16\n0.9\nn\ny\nX\n",
     HornCase::kToBeSeen},
    {"entry E 150 mm long", 'e', "10000 22.86 10.16\n150 140 100\ny\ntall\n",
     HornCase::kTall},
    // The commands.
    {"horn 10 dB at 10 GHz", 0, "horn --freq 10000 --guide WR90 --gain 10",
     HornCase::kOverlaps},
    {"horn-gain 60 by 40 mm, 10 mm long", 0,
     "horn-gain --freq 10000 --guide WR90 --horn 60,40,10", HornCase::kToBeSeen},
    {"feed-horn f/D 0.5 at 10368 MHz", 0,
     "feed-horn --freq 10368 --guide WR90 --fd 0.5", HornCase::kOverlaps},
    {"horn 20 dB at 10 GHz", 0, "horn --freq 10000 --guide WR90 --gain 20",
     HornCase::kTall},
};

void PrintTo(const HornCase& c, std::ostream* os) { *os << c.what; }

std::vector<std::string> words_of(const std::string& line) {
  std::vector<std::string> w;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) w.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return w;
}

/// Writes the case's template to `dir`/`name`; the error stream.
std::string write(const HornCase& c, const std::string& dir,
                  const std::string& name) {
  RunResult r;
  if (c.key) {
    r = run_kovris(script(c.key, c.answers + name), dir);
  } else {
    std::vector<std::string> args = words_of(c.answers);
    args.push_back("--template");
    args.push_back(name);
    r = run_kovris_with(args, "", dir);
  }
  EXPECT_EQ(r.status, 0) << c.what << " " << name << "\n" << r.err;
  return r.err;
}

/// The cut outlines cut_lines.py reads from an SVG or DXF.
std::vector<Outline> cut_outlines(const std::string& file, int& pieces) {
  const std::string text = pipe_output(
      "/usr/bin/python3 " +
      shell_quoted(source_dir() + "/dialogue/support/cut_lines.py") + " " +
      shell_quoted(file) + " 2>&1");
  std::vector<Outline> rings;
  pieces = -1;
  for (const std::string& line : split_lines(text)) {
    const std::vector<std::string> w = words_of(line);
    if (w.size() == 2 && w[0] == "pieces") pieces = std::stoi(w[1]);
    if (w.empty() || w[0] != "ring") continue;
    Outline o;
    for (std::size_t i = 1; i + 1 < w.size(); i += 2)
      o.push_back(Point(std::stod(w[i]), std::stod(w[i + 1])));
    rings.push_back(o);
  }
  EXPECT_EQ(static_cast<int>(rings.size()), pieces) << text;
  return rings;
}

/// The boxes ezdxf finds the plate names of a DXF cover (its TEXT entities
/// on the TEXT layer that name a plane), mm: ezdxf sets each letter as wide
/// as it is high, wider than the letters a CAD program or a cutter draws,
/// so a box clear of the cuts means the name is.
std::vector<Box> plate_name_boxes(const std::string& dxf) {
  const std::string text = pipe_output(
      "/usr/bin/python3 " +
      shell_quoted(source_dir() + "/dialogue/support/dxf_read.py") + " " +
      shell_quoted(dxf) + " 2>&1");
  std::vector<Box> boxes;
  bool name = false;
  for (const std::string& line : split_lines(text)) {
    const std::vector<std::string> w = words_of(line);
    if (!w.empty() && w[0] == "TEXT")
      name = line.find("E-plane") != std::string::npos ||
             line.find("H-plane") != std::string::npos;
    if (name && w.size() == 5 && w[0] == "textbox") {
      boxes.push_back(Box{std::stod(w[1]), std::stod(w[3]), std::stod(w[2]),
                          std::stod(w[4])});
      name = false;
    }
  }
  return boxes;
}

/// Whether the box `b` meets the outline `ring`: an edge of one crosses or
/// touches an edge of the other, or a corner of the ring lies inside it.
bool box_meets(const Box& b, const Outline& ring) {
  const Point c[4] = {Point(b.xmin, b.ymin), Point(b.xmax, b.ymin),
                      Point(b.xmax, b.ymax), Point(b.xmin, b.ymax)};
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point& p = ring[i];
    const Point& q = ring[(i + 1) % ring.size()];
    if (p.x() >= b.xmin && p.x() <= b.xmax && p.y() >= b.ymin &&
        p.y() <= b.ymax)
      return true;
    for (int k = 0; k < 4; ++k)
      if (segment_distance(c[k], c[(k + 1) % 4], p, q) == 0.0) return true;
  }
  return false;
}

/// PostScript that makes Ghostscript print each path it strokes, in
/// default user space (points), on a line of its own, and a line "page" at
/// each showpage.
const char kPrintStrokes[] =
    "/stroke { { transform matrix defaultmatrix itransform (M ) print "
    "exch =only ( ) print =only ( ) print } { transform matrix "
    "defaultmatrix itransform (L ) print exch =only ( ) print =only ( ) "
    "print } { (C ) print 6 { pop } "
    "repeat } { (Z ) print } pathforall (\\n) print stroke } bind def\n"
    "/showpage { (page\\n) print showpage } bind def\n";

/// The paths of what Ghostscript printed under kPrintStrokes, in mm, page
/// by page; a curve ("C") is a failure (a horn template has none).
std::vector<std::vector<Outline>> paths_printed(const std::string& text) {
  std::vector<std::vector<Outline>> pages(1);
  const double mm = 25.4 / 72.0;
  for (const std::string& line : split_lines(text)) {
    if (line == "page") {
      pages.emplace_back();
      continue;
    }
    if (line.rfind("M ", 0) != 0) continue;  // Ghostscript's own notes
    const std::vector<std::string> w = words_of(line);
    Outline path;
    for (std::size_t i = 0; i < w.size();) {
      if ((w[i] == "M" || w[i] == "L") && i + 2 < w.size()) {
        path.push_back(
            Point(std::stod(w[i + 1]) * mm, std::stod(w[i + 2]) * mm));
        i += 3;
      } else if (w[i] == "Z") {
        if (!path.empty()) path.push_back(path.front());
        i += 1;
      } else {
        ADD_FAILURE() << "not a straight path: " << line;
        break;
      }
    }
    if (path.size() >= 2) pages.back().push_back(path);
  }
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

/// Ghostscript's reading of a PostScript file: each page's stroked paths,
/// every one a list of points in mm on the page.
std::vector<std::vector<Outline>> stroked_paths(const std::string& file) {
  const std::string with = with_prologue(file, "paths", kPrintStrokes);
  return paths_printed(
      pipe_output("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage " +
                  shell_quoted(with) + " 2>&1"));
}

/// The same for page `page` of a PDF file, through Ghostscript's
/// PostScript-based PDF interpreter (whose strokes go through the stroke
/// operator the prologue replaces), a page at a time.
std::vector<Outline> pdf_stroked_paths(const std::string& pdf,
                                       const std::string& dir, int page) {
  const std::string prologue = dir + "/print-strokes.ps";
  {
    std::ofstream os(prologue);
    os << kPrintStrokes;
  }
  const std::string n = std::to_string(page);
  const std::vector<std::vector<Outline>> pages = paths_printed(pipe_output(
      "gs -q -dSAFER -dNOPAUSE -dBATCH -dNEWPDF=false -sDEVICE=nullpage "
      "-dFirstPage=" + n + " -dLastPage=" + n + " " + shell_quoted(prologue) +
      " " + shell_quoted(pdf) + " 2>&1"));
  std::vector<Outline> all;
  for (const auto& p : pages) all.insert(all.end(), p.begin(), p.end());
  return all;
}

/// The segments of `paths`, each once (a fold dashed over the outline, or
/// the hinge the outline strokes across, is one segment), and whether any
/// two of them meet other than end to end at a shared corner: a crossing,
/// an end on another's middle, or one along another.
bool segments_meet_wrongly(const std::vector<Outline>& paths,
                           std::string& where) {
  struct Seg {
    Point a, b;
  };
  std::vector<Seg> segs;
  auto same = [](const Point& p, const Point& q) {
    return std::hypot(p.x() - q.x(), p.y() - q.y()) <= kSamePointMM;
  };
  for (const Outline& p : paths)
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
      const Seg s{p[i], p[i + 1]};
      if (same(s.a, s.b)) continue;
      const bool known = std::any_of(segs.begin(), segs.end(), [&](const Seg& t) {
        return (same(s.a, t.a) && same(s.b, t.b)) ||
               (same(s.a, t.b) && same(s.b, t.a));
      });
      if (!known) segs.push_back(s);
    }
  for (std::size_t i = 0; i < segs.size(); ++i)
    for (std::size_t j = i + 1; j < segs.size(); ++j) {
      const Seg& s = segs[i];
      const Seg& t = segs[j];
      const Point* common = nullptr;
      const Point *s_far = nullptr, *t_far = nullptr;
      if (same(s.a, t.a)) common = &s.a, s_far = &s.b, t_far = &t.b;
      else if (same(s.a, t.b)) common = &s.a, s_far = &s.b, t_far = &t.a;
      else if (same(s.b, t.a)) common = &s.b, s_far = &s.a, t_far = &t.b;
      else if (same(s.b, t.b)) common = &s.b, s_far = &s.a, t_far = &t.a;
      bool wrong;
      if (common)
        // Meeting at a corner, they meet elsewhere only along each other.
        wrong = segment_distance(*s_far, *s_far, *common, *t_far) <=
                    kSamePointMM ||
                segment_distance(*t_far, *t_far, *common, *s_far) <=
                    kSamePointMM;
      else
        wrong = segment_distance(s.a, s.b, t.a, t.b) <= kSamePointMM;
      if (wrong) {
        where = "(" + std::to_string(s.a.x()) + ", " + std::to_string(s.a.y()) +
                ")-(" + std::to_string(s.b.x()) + ", " +
                std::to_string(s.b.y()) + ") and (" + std::to_string(t.a.x()) +
                ", " + std::to_string(t.a.y()) + ")-(" +
                std::to_string(t.b.x()) + ", " + std::to_string(t.b.y()) + ")";
        return true;
      }
    }
  return false;
}

class Plates : public ::testing::TestWithParam<HornCase> {};

TEST_P(Plates, NoPieceOfAnyFormLiesOverAnother) {
  const HornCase& c = GetParam();
  const TempDir tmp;
  const std::string& dir = tmp.path;
  std::vector<int> whys;
  for (const char* name : {"t.ps", "t.pdf", "t.svg", "t.dxf"})
    whys.push_back(count_of(write(c, dir, name), kWhy));
  // One line says why, where the overlap is the reason, the same whatever
  // the form.
  for (int w : whys) EXPECT_EQ(w, whys[0]) << c.what;
  EXPECT_LE(whys[0], 1) << c.what;
  if (c.found == HornCase::kOverlaps) {
    EXPECT_EQ(whys[0], 1) << c.what;
  }
  if (c.found == HornCase::kFolds || c.found == HornCase::kTall) {
    EXPECT_EQ(whys[0], 0) << c.what;
  }
  const bool tall = c.found == HornCase::kTall;
  const bool apart = tall || whys[0] == 1;

  // The SVG and DXF: every piece the horn is made of, none over another.
  for (const char* name : {"t.svg", "t.dxf"}) {
    int pieces = 0;
    const std::vector<Outline> rings = cut_outlines(dir + "/" + name, pieces);
    EXPECT_EQ(pieces, apart ? 4 : 1) << c.what << " " << name;
    EXPECT_FALSE(any_overlap(rings)) << c.what << " " << name;
  }

  // A cutter scores or engraves the text layer: on a bed of plates no
  // plate's name lies across a cut.
  if (apart) {
    int pieces = 0;
    const std::vector<Outline> rings = cut_outlines(dir + "/t.dxf", pieces);
    const std::vector<Box> names = plate_name_boxes(dir + "/t.dxf");
    EXPECT_EQ(names.size(), 4u) << c.what;
    for (const Box& b : names)
      for (const Outline& ring : rings)
        EXPECT_FALSE(box_meets(b, ring))
            << c.what << ": a plate name at (" << b.xmin << ", " << b.ymin
            << ") lies across a cut";
  }

  // The PostScript through Ghostscript: on each page, the solid outlines
  // and the dashed lines meet only at their corners.
  const std::vector<std::vector<Outline>> pages = stroked_paths(dir + "/t.ps");
  ASSERT_EQ(pages.size(), apart ? 2u : 1u) << c.what;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    std::string where;
    EXPECT_FALSE(segments_meet_wrongly(pages[i], where))
        << c.what << ", page " << i + 1 << ": " << where;
    if (apart) {
      // One plate a page, its outline closed.
      ASSERT_EQ(pages[i].size(), 1u) << c.what;
      EXPECT_FALSE(outline_crosses_itself(pages[i][0])) << c.what;
    }
  }
  // The PDF: as many pages as the PostScript, each read the same way, its
  // lines meeting only at their corners, and each page where the
  // PostScript page is, within the 0.2 mm of true size (the PostScript
  // writes 4 digits, some 0.05 mm on a plate 100 mm out, and its origin
  // shift as many).
  const std::vector<std::string> png = render_pages(dir + "/t.pdf", dir, 10);
  ASSERT_EQ(png.size(), pages.size()) << c.what;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::vector<Outline> pdf =
        pdf_stroked_paths(dir + "/t.pdf", dir, static_cast<int>(i) + 1);
    ASSERT_FALSE(pdf.empty()) << c.what << ", PDF page " << i + 1;
    std::string where;
    EXPECT_FALSE(segments_meet_wrongly(pdf, where))
        << c.what << ", PDF page " << i + 1 << ": " << where;
    double pdf_x = 1e9, ps_x = 1e9, pdf_y = 1e9, ps_y = 1e9;
    for (const Outline& o : pdf)
      for (const Point& p : o) {
        pdf_x = std::min(pdf_x, p.x());
        pdf_y = std::min(pdf_y, p.y());
      }
    for (const Outline& o : pages[i])
      for (const Point& p : o) {
        ps_x = std::min(ps_x, p.x());
        ps_y = std::min(ps_y, p.y());
      }
    EXPECT_NEAR(pdf_x, ps_x, 0.2) << c.what << ", page " << i + 1;
    EXPECT_NEAR(pdf_y, ps_y, 0.2) << c.what << ", page " << i + 1;
  }
}

TEST(Plates, EntryFsFirstEstimateFollowsTheRuleAndTheBuildersLengthToo) {
  // The 10368 MHz feed for f/D 0.5 comes out 1.6 mm long, and the entry
  // asks the builder to adjust the length. Its template as estimated is
  // laid out as plates; the same horn made 30 mm long folds from one sheet.
  const TempDir tmp;
  const RunResult first = run_kovris(
      script('f', "10368 22.86 10.16\n0.5\nn\ny\nfirst\nfirst.svg"),
      tmp.path);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.out.find("YOU must adjust the length"), std::string::npos);
  EXPECT_EQ(count_of(first.err, kWhy), 1) << first.err;
  const RunResult longer = run_kovris(
      script('f', "10368 22.86 10.16\n0.5\ny\n30 24.78 21.24\nn\ny\n"
                  "longer\nlonger.svg"),
      tmp.path);
  ASSERT_EQ(longer.status, 0) << longer.err;
  EXPECT_EQ(count_of(longer.err, kWhy), 0) << longer.err;
  for (const char* name : {"first.svg", "longer.svg"}) {
    int pieces = 0;
    const std::vector<Outline> rings =
        cut_outlines(tmp.path + "/" + name, pieces);
    EXPECT_EQ(pieces, std::string(name) == "first.svg" ? 4 : 1) << name;
    EXPECT_FALSE(any_overlap(rings)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(ShortWideAndOddHorns, Plates,
                         ::testing::ValuesIn(kHorns), NameFromWhat());

TEST(Plates, OneLineSaysWhyAndWhatToCut) {
  // Whole on one line of the error stream, as the dialogue says it and as
  // the command does after its name; the console output is the entry's.
  const std::string why =
      "The flare is too wide for this horn's length to fold from one sheet "
      "(its flat pattern would lie over itself), so the template gives the "
      "plates apart: cut two E-plane and two H-plane plates and solder them "
      "together at the corners.";
  const TempDir tmp;
  const RunResult r = run_kovris(script('h', kHorns[0].answers + "t.ps"),
                                 tmp.path);
  const std::vector<std::string> lines = split_lines(r.err);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), why), 1) << r.err;
  const RunResult cmd = run_kovris_with(
      {"horn", "--freq", "10000", "--guide", "WR90", "--gain", "10",
       "--template", "t.svg"},
      "", tmp.path);
  const std::vector<std::string> cmd_lines = split_lines(cmd.err);
  EXPECT_EQ(std::count(cmd_lines.begin(), cmd_lines.end(),
                       "kovris horn: " + why),
            1)
      << cmd.err;
}

}  // namespace
