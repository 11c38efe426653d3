// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Entries H, E and F run as a user runs them: the optimum horn, an existing
// horn, the G3RPE feed horn, their reports and their cutting templates,
// which Ghostscript renders and measures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/screens.h"

namespace {


const char kWaveguide[] =
    "\nFrequency in MHz: "
    "         ____________     \n"
    "        |     E      |   waveguide  \n"
    "        |     ^ -->H |             Hint: for WR-90\n"
    "        |     |      |               H = 22.86 mm. = 0.9 in.,\n"
    "         ------------                E = 10.16 mm. = 0.4 in. \n\n"
    "\nEnter H-plane inside dimension of waveguide in  mm.  : "
    "\nEnter E-plane inside dimension of waveguide in  mm.  : ";

const char kGainPrompt[] = "\nEnter desired gain of horn in dB: ";
const char kChange[] = "\nDo you want to change horn dimensions [Yes or No]?  ";
const char kTemplateQ[] =
    "\nDo you want to make a PostScript template [Yes or No]?  ";
const char kNaming[] =
    " Horn description line: File name for horn template (should be .PS ): ";
const char kDimensions[] =
    "\nENTER DESIRED PHYSICAL DIMENSIONS OF HORN: "
    "\nEnter axial length of horn in  mm.  : "
    "\nEnter H-plane aperture of horn in  mm.  : "
    "\nEnter E-plane aperture of horn in  mm.  : ";

/// The report of one evaluation, numbers as {}.
const char kReport[] =
    " \nSimple (uncorrected aperture) gain of horn is {} dBi \n"
    " \nImproved gain (corrected for flare angle and length) of horn is {} dBi "
    "\n\n"
    "H-Plane phase center is {} wavelengths inside horn mouth\n"
    "E-Plane phase center is {} wavelengths inside horn mouth\n";
/// kReport of a horn whose E-plane phase centre the rule cannot place: the
/// words stand in the figure's place.
const char kReportNoEPlane[] =
    " \nSimple (uncorrected aperture) gain of horn is {} dBi \n"
    " \nImproved gain (corrected for flare angle and length) of horn is {} dBi "
    "\n\n"
    "H-Plane phase center is {} wavelengths inside horn mouth\n"
    "E-Plane phase center is {none}\n";
/// The E-plane phase centre's words of the out-of-range rule, on the error
/// stream as the dialogue breaks them on the screen.
const char kEPlaneOutOfRange[] =
    " \n\nThe E-plane flare is outside the range of this phase-centre rule,\n"
    "which cannot place its phase centre; kovris pattern gives it from the\n"
    "aperture field.\n\n";

const char kLookup[] =
    "\n CALCULATED HORN DIMENSIONS: \n"
    "\n   Axial length of horn is {}  mm.  "
    "\n   H-plane aperture of horn is {}  mm.  "
    "\n   E-plane aperture of horn is {}  mm.  ";

const char kHeadingH[] =
    "\n\nDESIGN A HORN ANTENNA AND GENERATE A CONSTRUCTION TEMPLATE\n\n";
const char kHeadingE[] =
    "\n\nHORN ANTENNA CALCULATIONS AND CONSTRUCTION TEMPLATE GENERATION\n\n";
const char kHeadingF[] =
    "\n\nDESIGN A RECTANGULAR FEEDHORN FROM G3RPE CURVES \n"
    " AND GENERATE A CONSTRUCTION TEMPLATE\n\n";

const char kApertureError[] =
    "\n\n *** ERROR - waveguide H dimension larger than horn aperture \n\n"
    " *** Probably can't use a rectangular feedhorn for this f/D and "
    "waveguide.\n";

/// The words a horn's report and template give where a phase centre has no
/// value; in a pattern, "{none}" stands for them.
const char kNoValueWords[] = "not defined for these dimensions";

/// Matches `text` against `pattern`, in which each "{}" stands for one number
/// as %g writes it, and each "{none}" for kNoValueWords in a number's place.
/// Returns the numbers ("" for each "{none}", so that the numbers after it
/// keep their places), or nothing (with `why` set).
std::optional<std::vector<std::string>> match(const std::string& text,
                                              const std::string& pattern,
                                              std::string* why = nullptr) {
  std::vector<std::string> numbers;
  std::size_t t = 0;
  for (std::size_t p = 0; p < pattern.size();) {
    if (pattern.compare(p, 6, "{none}") == 0 &&
        text.compare(t, std::string(kNoValueWords).size(), kNoValueWords) ==
            0) {
      numbers.emplace_back();
      t += std::string(kNoValueWords).size();
      p += 6;
      continue;
    }
    if (pattern.compare(p, 2, "{}") == 0) {
      const std::size_t start = t;
      while (t < text.size() &&
             std::string("-+.0123456789e").find(text[t]) != std::string::npos)
        ++t;
      if (t == start) break;
      numbers.push_back(text.substr(start, t - start));
      p += 2;
      continue;
    }
    if (t >= text.size() || text[t] != pattern[p]) {
      if (why) {
        *why = "differs at text offset " + std::to_string(t) + ": text [" +
               text.substr(t > 40 ? t - 40 : 0, 100) + "] pattern [" +
               pattern.substr(p > 40 ? p - 40 : 0, 100) + "]";
      }
      return std::nullopt;
    }
    ++t;
    ++p;
  }
  if (t != text.size()) {
    if (why) *why = "text goes on: [" + text.substr(t, 100) + "]";
    return std::nullopt;
  }
  return numbers;
}

#define EXPECT_MATCH(numbers, text, pattern)                \
  std::string why_##numbers;                                \
  const auto numbers = match((text), (pattern), &why_##numbers); \
  ASSERT_TRUE(numbers.has_value()) << why_##numbers

// ---------------------------------------------------------------- templates

/// The lines of the horn template common to both layouts (1 to 38), numbers
/// as {}; the plate's name (line 39) is the layout's. A plane whose phase
/// centre is not placed has the words in its comment line.
std::string common_lines(const std::string& description,
                         bool h_plane_placed = true,
                         bool e_plane_placed = true) {
  return "%! PostScript \n"
         "/mm { 2.834646 mul } def\n"
         "/in { 72 mul } def\n"
         "%\n"
         "% 100% scaling factors - change for printer correction\n"
         "1.0 1.0 scale \n"
         "%\n"
         "% Template for {} dBi pyramidal horn for {} MHz\n"
         "% generated by KOVRIS3b4\n"
         "%\n"
         "%" + description + "%\n"
         "\n"
         "%   Axial length of horn is {}  mm.  \n"
         "%   H-plane aperture of horn is {}  mm.  \n"
         "%   E-plane aperture of horn is {}  mm.  \n"
         "%   H-Plane phase center is " +
         (h_plane_placed ? "{} wavelengths inside horn mouth" : "{none}") +
         "\n"
         "%   E-Plane phase center is " +
         (e_plane_placed ? "{} wavelengths inside horn mouth" : "{none}") +
         "\n"
         "\n"
         "% Print on PostScript printer\n"
         "% stick to flashing copper% and cut out pieces.\n"
         "% Then fold up and solder horn% then solder it to waveguide flange.\n"
         "% Waveguide size is {}  mm.   x {}  mm.  \n"
         "%\n"
         "%\n"
         "gsave\n"
         "% HORN **********************************************\n"
         "%\n"
         "{} mm {} mm translate\n"
         "%\n"
         "%\n"
         "% HORN\n"
         "%\n"
         "/Helvetica-Bold findfont\n"
         "14 scalefont\n"
         "setfont\n"
         "{} mm {} mm moveto\n"
         "(Template for {} dBi horn for {} MHz) show\n"
         "-10.0 mm {} mm moveto\n";
}
/// Numbers of the common lines, in order.
enum Common {
  kGain3, kFreq5, kAxial, kHAp, kEAp, kHPc, kEPc, kHwg, kEwg, kOffX, kOffY,
  kTitleX, kTitleY, kGain4, kWholeMHz, kPlateY
};

std::string one_page_lines() {
  std::string s = "(E-plane) show\nnewpath\n{} mm {} mm moveto\n";
  for (int k = 0; k < 10; ++k) s += "{} mm {} mm lineto\n";
  s += "stroke\n%\n% fold lines\n";
  const std::string dashed =
      "newpath\n[10 10] 0 setdash\n{} mm {} mm moveto\n{} mm {} mm lineto\n"
      "stroke\n";
  for (int k = 0; k <= 5; ++k) s += dashed;
  s += "% finish solder flap\n" + dashed + dashed;
  s += "% END HORN ***************************************\n"
       "grestore\n"
       "showpage\n";
  return s;
}

std::string two_page_lines() {
  const std::string plate =
      "newpath\n{} mm {} mm moveto\n{} mm {} mm lineto\n{} mm {} mm lineto\n"
      "{} mm {} mm lineto\n{} mm {} mm lineto\nstroke\n%\n";
  // Each page shows one plate of a pair, and its name says to cut two.
  return "(E-plane: cut two) show\n"
         "% E-plane side of HORN ***************************************\n" +
         plate +
         "% END E-plane side of HORN ****************************\n"
         "grestore\n"
         "gsave showpage grestore\n"
         "%\n"
         "gsave\n"
         "% H-plane side of HORN ***************************************\n"
         "%\n"
         "{} mm {} mm translate\n"
         "%\n" +
         plate +
         "% END H-plane side of HORN ****************************\n"
         "/Helvetica-Bold findfont\n"
         "14 scalefont\n"
         "setfont\n"
         "{} mm {} mm moveto\n"
         "(Template for {} dBi horn for {} MHz) show\n"
         "-10.0 mm {} mm moveto\n"
         "(H-plane: cut two) show\n"
         "grestore\n"
         "showpage\n"
         "%\n";
}

struct Pt {
  double x, y;
};
Pt pt(const std::vector<std::string>& n, std::size_t i) {
  return {std::atof(n[i].c_str()), std::atof(n[i + 1].c_str())};
}

/// One page of a template as the file writes it: its origin, the points of
/// its stroked paths, and its two labels (position of the title and its
/// text length).
struct FilePage {
  Pt origin;
  std::vector<Pt> path;
  Pt title;
  std::size_t title_chars;
  Pt plate_label;  ///< the plate's name, 10 mm left of the origin
};

/// Reads the pages back from the file's own lines.
std::vector<FilePage> file_pages(const std::string& ps) {
  std::vector<FilePage> pages(1);
  bool in_path = false;
  Pt last_move = {0, 0};
  for (const std::string& line : split_lines(ps)) {
    double x, y;
    char word[16];
    if (std::sscanf(line.c_str(), "%lf mm %lf mm %15s", &x, &y, word) == 3) {
      const std::string w = word;
      if (w == "translate") pages.back().origin = {x, y};
      if (in_path && (w == "moveto" || w == "lineto"))
        pages.back().path.push_back({x, y});
      if (!in_path && w == "moveto") last_move = {x, y};
    } else if (line == "newpath") {
      in_path = true;
    } else if (line == "stroke") {
      in_path = false;
    } else if (line.rfind("(Template for ", 0) == 0) {
      pages.back().title = last_move;
      pages.back().title_chars = line.size() - std::string("() show").size();
    } else if (line == "(E-plane) show" || line == "(E-plane: cut two) show" ||
               line == "(H-plane: cut two) show") {
      pages.back().plate_label = last_move;
    } else if (line == "showpage" || line == "gsave showpage grestore") {
      pages.emplace_back();
    }
  }
  pages.pop_back();
  return pages;
}

/// Renders the template and checks that each page is drawn at true size
/// where the file's coordinates put it: the outline's left and bottom edges
/// (and its right edge where the title does not reach past it) within 0.5 mm
/// plus half the line width; the title, above the outline, only bounds the
/// top and may widen the right, and the plate's name may stand furthest left.
void expect_true_size(const std::string& ps_file) {
  const Rendering r = render_bbox(ps_file);
  ASSERT_TRUE(r.ok) << r.messages;
  const std::vector<FilePage> pages = file_pages(read_file(ps_file));
  ASSERT_EQ(r.pages.size(), pages.size()) << r.messages;
  const double tol = 0.5 + 0.5 * (1.0 / kPointsPerMM);  // 1-point lines
  const double em = 14.0 / kPointsPerMM;                // label font size, mm
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const FilePage& p = pages[i];
    ASSERT_FALSE(p.path.empty());
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const Pt& q : p.path) {
      xmin = std::min(xmin, q.x + p.origin.x);
      xmax = std::max(xmax, q.x + p.origin.x);
      ymin = std::min(ymin, q.y + p.origin.y);
      ymax = std::max(ymax, q.y + p.origin.y);
    }
    const DrawnBox& b = r.pages[i];
    // A narrow plate leaves its name, which begins 10 mm left of the
    // origin, as the leftmost thing drawn.
    const double left = std::min(xmin, p.plate_label.x + p.origin.x);
    EXPECT_NEAR(b.xmin, left, tol) << "page " << i + 1;
    EXPECT_NEAR(b.ymin, ymin, tol) << "page " << i + 1;
    // The title's baseline stands 12 mm above the mouth edge; its letters
    // rise less than one em above it.
    const double title_x = p.title.x + p.origin.x;
    const double title_y = p.title.y + p.origin.y;
    EXPECT_GT(title_y, ymax);
    EXPECT_GT(b.ymax, title_y + 0.5 * em) << "page " << i + 1;
    EXPECT_LT(b.ymax, title_y + em) << "page " << i + 1;
    // No Helvetica-Bold letter or digit is wider than 0.9 em.
    const double title_end = title_x + 0.9 * em * p.title_chars;
    if (title_end < xmax - tol) {
      EXPECT_NEAR(b.xmax, xmax, tol) << "page " << i + 1;
    } else {
      EXPECT_GE(b.xmax, xmax - tol) << "page " << i + 1;
      EXPECT_LE(b.xmax, std::max(xmax + tol, title_end)) << "page " << i + 1;
    }
  }
}

struct Session {
  RunResult r;
  std::string dir;
  std::string ps;  ///< the template, when one was written
};

Session run_in_dir(const std::string& input, const char* file = "t.ps") {
  Session s;
  s.dir = make_temp_dir();
  s.r = run_kovris(input, s.dir);
  if (file) s.ps = read_file(s.dir + "/" + file);
  return s;
}

// ---------------------------------------------------------------- entry H

TEST(EntryH, TwentyDecibelHornWorkedExampleAndTwoPageTemplate) {
  const Session s =
      run_in_dir(script('h', "10000\n22.86\n10.16\n20\nn\ny\nmy 20 dB horn\nt.ps"));
  EXPECT_EQ(s.r.status, 0);
  EXPECT_EQ(s.r.err, "");
  const std::string pattern = std::string(kHeadingH) + kWaveguide +
                              kGainPrompt + kLookup + kReport + kChange +
                              kTemplateQ + kNaming;
  EXPECT_MATCH(n, entry_output(s.r.out), pattern);
  ASSERT_EQ(n->size(), 7u);
  // 156, 140 and 104 mm, printed with 4 digits; gains 20.8 and 20.0 dBi.
  EXPECT_EQ(g((*n)[0], 3), "156");
  EXPECT_EQ(g((*n)[1], 3), "140");
  EXPECT_EQ(g((*n)[2], 3), "104");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g((*n)[i], 4), (*n)[i]);
  EXPECT_EQ((*n)[3], "20.8");
  EXPECT_EQ((*n)[4], "20");
  for (int i = 5; i < 7; ++i) EXPECT_EQ(g((*n)[i], 3), (*n)[i]);

  // The template: two pages (the pattern is about 314 mm tall).
  EXPECT_MATCH(f, s.ps, common_lines("my 20 dB horn") + two_page_lines());
  const std::vector<std::string>& v = *f;
  EXPECT_EQ(v[kGain3], "20");
  EXPECT_EQ(v[kFreq5], "10000");
  EXPECT_EQ(v[kAxial], (*n)[0]);
  EXPECT_EQ(v[kHAp], (*n)[1]);
  EXPECT_EQ(v[kEAp], (*n)[2]);
  EXPECT_EQ(v[kHPc], (*n)[5]);
  EXPECT_EQ(v[kEPc], (*n)[6]);
  EXPECT_EQ(v[kHwg], "22.86");
  EXPECT_EQ(v[kEwg], "10.16");
  EXPECT_EQ(g(v[kOffX], 3), "71.8");
  EXPECT_EQ(g(v[kOffY], 3), "87.4");
  EXPECT_EQ(v[kGain4], "20");  // (Template for 20 dBi horn for 10000 MHz)
  EXPECT_EQ(v[kWholeMHz], "10000");
  // Page 1: the E-plane plate, x and y of its five points.
  const std::vector<std::string> e_plate =
      numbers_after(s.ps, "% E-plane side of HORN", 10);
  const char* e_want[] = {"0", "0", "-46.8", "167", "57", "167", "10.2", "0", "0", "0"};
  ASSERT_EQ(e_plate.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(g(e_plate[i], 3), e_want[i]) << i;
  // Page 2 keeps the origin (H aperture below 190 mm): its translate, then
  // the H-plane plate.
  const std::vector<std::string> page2 =
      numbers_after(s.ps, "% H-plane side of HORN", 12);
  ASSERT_EQ(page2.size(), 12u);
  EXPECT_EQ(page2[0], v[kOffX]);
  EXPECT_EQ(page2[1], v[kOffY]);
  const std::vector<std::string> h_plate(page2.begin() + 2, page2.end());
  const char* h_want[] = {"0", "0", "-58.6", "163", "81.5", "163", "22.9", "0", "0", "0"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(g(h_plate[i], 3), h_want[i]) << i;
  // Labels 10 mm right of and 12 mm above the mouth corner, 7 mm below it.
  EXPECT_DOUBLE_EQ(std::atof(v[kTitleX].c_str()),
                   std::atof(e_plate[2].c_str()) + 10.0);
  EXPECT_NEAR(std::atof(v[kTitleY].c_str()),
              std::atof(e_plate[3].c_str()) + 12.0, 0.05);
  EXPECT_NEAR(std::atof(v[kPlateY].c_str()),
              std::atof(e_plate[3].c_str()) - 7.0, 0.05);
  // Page 2 labels its own plate: the same offsets from the H-plane plate's
  // mouth corner, the same title.
  const std::string labels2 = after(s.ps, "% END H-plane side of HORN");
  const std::vector<std::string> title2 = numbers_after(labels2, "setfont\n", 4);
  ASSERT_EQ(title2.size(), 4u);
  EXPECT_NEAR(std::atof(title2[0].c_str()), std::atof(h_plate[2].c_str()) + 10.0,
              0.1);
  EXPECT_NEAR(std::atof(title2[1].c_str()),
              std::atof(h_plate[5].c_str()) + 12.0, 0.1);
  EXPECT_EQ(title2[2], "20");
  EXPECT_EQ(title2[3], "10000");
  EXPECT_NEAR(number_after(labels2, "-10.0 mm "),
              std::atof(h_plate[5].c_str()) - 7.0, 0.1);
  expect_true_size(s.dir + "/t.ps");
}

TEST(EntryH, FifteenDecibelHornFitsOnePage) {
  const Session s = run_in_dir(script('H', "10000 22.86 10.16 15\nn\nyes\n\nt.ps"));
  EXPECT_EQ(s.r.status, 0);
  EXPECT_EQ(s.r.err, "");
  EXPECT_MATCH(f, s.ps, common_lines("") + one_page_lines());
  const std::vector<std::string>& v = *f;
  EXPECT_EQ(v[kGain3], "15");
  // Line 37 with 4 digits: a value just below 15.
  EXPECT_EQ(g(v[kGain4], 4), v[kGain4]);
  EXPECT_LT(std::atof(v[kGain4].c_str()), 15.0);
  EXPECT_GE(std::atof(v[kGain4].c_str()), 14.95);
  // outer[4] lies left of outer[0]: it sets the left margin.
  EXPECT_EQ(g(v[kOffX], 3), "57.5");
  EXPECT_EQ(g(v[kOffY], 3), "207");
  // The outline: eleven points.
  const std::vector<std::string> path =
      numbers_after(s.ps, "(E-plane) show\n", 22);
  ASSERT_EQ(path.size(), 22u);
  EXPECT_EQ(path[0], "0");
  EXPECT_EQ(path[1], "0");
  EXPECT_EQ(g(path[2], 3), "-24.1");   // outer[0]
  EXPECT_EQ(g(path[3], 3), "46.8");
  EXPECT_EQ(g(path[10], 3), "-32.5");  // outer[4]
  EXPECT_EQ(g(path[11], 3), "-74.7");
  // The outline ends on its starting point; fold line k = 0 runs over the
  // free edge of plate 1.
  EXPECT_EQ(path[20], "0");
  EXPECT_EQ(path[21], "0");
  const std::vector<std::string> fold =
      numbers_after(after(s.ps, "% fold lines\n"), "setdash\n", 4);
  ASSERT_EQ(fold.size(), 4u);
  EXPECT_EQ(fold[0], "0");
  EXPECT_EQ(fold[2], path[2]);
  EXPECT_EQ(fold[3], path[3]);
  // Six fold lines (inner k to outer k), then the two edges of the solder
  // flap: inner 4 to inner 5 and outer 4 to outer 5, each 7 mm long. Each
  // dashed line is "[10 10] 0 setdash" and its two points: 7 numbers.
  const std::vector<std::string> dashed =
      numbers_after(s.ps, "% fold lines\n", 8 * 7);
  ASSERT_EQ(dashed.size(), 8u * 7u);
  auto end = [&](int line, int which) {
    return pt(dashed, static_cast<std::size_t>(7 * line + 3 + 2 * which));
  };
  const Pt inner4 = pt(path, 12), outer4 = pt(path, 10);
  EXPECT_NEAR(end(6, 0).x, inner4.x, 1e-9);
  EXPECT_NEAR(end(6, 0).y, inner4.y, 1e-9);
  EXPECT_NEAR(end(7, 0).x, outer4.x, 1e-9);
  EXPECT_NEAR(end(7, 0).y, outer4.y, 1e-9);
  for (int which = 0; which < 2; ++which) {  // fold line 5 ends at the flap
    EXPECT_NEAR(end(6 + which, 1).x, end(5, which).x, 1e-9) << which;
    EXPECT_NEAR(end(6 + which, 1).y, end(5, which).y, 1e-9) << which;
    const Pt from = end(6 + which, 0), to = end(6 + which, 1);
    EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), 7.0, 0.01) << which;
  }
  // The file ends with the one page's showpage, no "%" after it.
  EXPECT_EQ(s.ps.substr(s.ps.size() - 18), "grestore\nshowpage\n");
  expect_true_size(s.dir + "/t.ps");
}

struct GainCase {
  const char* typed;
  const char *axial, *h_ap, *e_ap, *corrected;
  bool e_plane_placed;
};

TEST(EntryH, OptimumHornsAcrossTheTable) {
  // The 10 dB horn, 2.4 mm long, flares its E-plane beyond the phase-centre
  // rule: words in place of that figure, and on the error stream why.
  const GainCase cases[] = {
      {"10", "2.4", "44.3", "32.8", "10.1", false},
      {"25", "549", "249", "185", "25", true},
      {"15.9", "37.5", "78.8", "58.4", nullptr, true},  // the 15 dB horn
  };
  for (const GainCase& k : cases) {
    const RunResult r =
        run_kovris(script('h', std::string("10000 22.86 10.16 ") + k.typed + "\nn n"));
    EXPECT_EQ(r.status, 0) << k.typed;
    const std::string pattern =
        std::string(kHeadingH) + kWaveguide + kGainPrompt + kLookup +
        (k.e_plane_placed ? kReport : kReportNoEPlane) + kChange + kTemplateQ;
    if (!k.e_plane_placed) {
      EXPECT_EQ(r.err, kEPlaneOutOfRange);
    }
    EXPECT_MATCH(n, entry_output(r.out), pattern);
    EXPECT_EQ(g((*n)[0], 3), k.axial) << k.typed;
    EXPECT_EQ(g((*n)[1], 3), k.h_ap) << k.typed;
    EXPECT_EQ(g((*n)[2], 3), k.e_ap) << k.typed;
    if (k.corrected) {
      EXPECT_EQ((*n)[4], k.corrected) << k.typed;
    }
  }
  const RunResult fifteen = run_kovris(script('h', "10000 22.86 10.16 15\nn n"));
  const RunResult fifteen9 = run_kovris(script('h', "10000 22.86 10.16 15.9\nn n"));
  EXPECT_EQ(fifteen.out, fifteen9.out);
}

TEST(EntryH, GainOutsideTenToTwentyFiveIsAskedAgain) {
  const RunResult r =
      run_kovris(script('h', "10000 22.86 10.16 9.99\n25.5\nlots\n25\nn n"));
  EXPECT_EQ(r.status, 0);
  const std::string miss = "Gain must be between 10 and 25 dB";
  const std::string pattern = std::string(kHeadingH) + kWaveguide +
                              kGainPrompt + miss + kGainPrompt + miss +
                              kGainPrompt + kGainPrompt + kLookup + kReport +
                              kChange + kTemplateQ;
  EXPECT_MATCH(n, entry_output(r.out), pattern);
  // The word is the console's to refuse, on the error stream.
  EXPECT_EQ(count_of(r.err, "\n"), 1);
  EXPECT_NE(r.err.find("lots"), std::string::npos);
}

TEST(EntryH, NoTypedAsAWordAnswersBothQuestions) {
  const RunResult r = run_kovris(script('h', "10000 22.86 10.16 20\nNo\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string out = entry_output(r.out);
  // The o answers the template question at once, as no.
  EXPECT_NE(out.find(std::string(kChange) + kTemplateQ), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - std::string(kTemplateQ).size()), kTemplateQ);
  EXPECT_EQ(out.find("description"), std::string::npos);
}

TEST(EntryH, ChangedDimensionsAreEvaluatedAgainAndDrawn) {
  // "Yes": the es meets the first dimension prompt, which is asked again.
  const Session s = run_in_dir(script(
      'h', "10368 22.86 10.16 20\nYes\n150 140 100\nn\ny\nchanged\nt.ps"));
  EXPECT_EQ(s.r.status, 0);
  const std::string pattern =
      std::string(kHeadingH) + kWaveguide + kGainPrompt + kLookup + kReport +
      kChange + "\nENTER DESIRED PHYSICAL DIMENSIONS OF HORN: "
      "\nEnter axial length of horn in  mm.  : "
      "\nEnter axial length of horn in  mm.  : "
      "\nEnter H-plane aperture of horn in  mm.  : "
      "\nEnter E-plane aperture of horn in  mm.  : " +
      kReport + kChange + kTemplateQ + kNaming;
  EXPECT_MATCH(n, entry_output(s.r.out), pattern);
  EXPECT_EQ(count_of(s.r.err, "\n"), 1);
  EXPECT_NE(s.r.err.find("es"), std::string::npos);
  // The template is of the changed horn.
  EXPECT_MATCH(f, s.ps, common_lines("changed") + two_page_lines());
  EXPECT_EQ((*f)[kAxial], "150");
  EXPECT_EQ((*f)[kHAp], "140");
  EXPECT_EQ((*f)[kEAp], "100");
  EXPECT_EQ((*f)[kFreq5], "10368");
  ASSERT_EQ(n->size(), 11u);
  EXPECT_EQ((*f)[kGain3], (*n)[8]);  // the second evaluation's gain
  expect_true_size(s.dir + "/t.ps");
}

TEST(EntryH, ChangeLoopRefusesZeroAndNegativeDimensions) {
  const RunResult r =
      run_kovris(script('h', "10000 22.86 10.16 20\ny\n0\n-150\n150 140 100\nn n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(count_of(r.err, "\n"), 2);
  EXPECT_EQ(count_of(r.err, "from 0.001 to 1000000"), 2);
  EXPECT_EQ(count_of(entry_output(r.out), "Enter axial length of horn in"), 3);
}

TEST(EntryH, EndOfInputInTheGainLoopEndsTheProgram) {
  const RunResult r = run_kovris("\nh\n10000 22.86 10.16 9\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("input ended"), std::string::npos);
}

TEST(EntryH, WaveguideGivenUpReturnsToTheMenu) {
  const RunResult r = run_kovris(script('h', "10000 10 5 10 5 10 5"));
  EXPECT_EQ(r.status, 0);
  const std::string out = entry_output(r.out);
  EXPECT_EQ(count_of(out, " ERROR - frequency out of waveguide range \n"), 3);
  EXPECT_EQ(out.find("gain"), std::string::npos);
}

TEST(EntryH, PrecisionThreeStaysSetForTheNextEntry) {
  // After H's report, entry F's G3RPE lines show 3 digits; in a fresh
  // program they show 6.
  const RunResult fresh = run_kovris(script('f', "10000 22.86 10.16 0.6\nn n"));
  EXPECT_NE(entry_output(fresh.out).find("   H aperture = 34.2783  mm.  "),
            std::string::npos)
      << entry_output(fresh.out);
  const RunResult after = run_kovris(
      "\nh\n10000 22.86 10.16 20\nn n\nc\nf\n10000 22.86 10.16 0.6\nn n\nc\nq\n");
  EXPECT_NE(entry_output(after.out, 1).find("   H aperture = 34.3  mm.  "),
            std::string::npos)
      << entry_output(after.out, 1);
}

// ---------------------------------------------------------------- entry E

TEST(EntryE, ExistingHornWorkedExample) {
  const RunResult r = run_kovris(script('e', "10000 22.86 10.16\n150 140 100\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string pattern = std::string(kHeadingE) + kWaveguide +
                              kDimensions + kReport + kTemplateQ;
  EXPECT_MATCH(n, entry_output(r.out), pattern);
  EXPECT_EQ((*n)[1], "19.8");
}

TEST(EntryE, TwoHundredByHundredFiftyHornCentresItsSecondPage) {
  const Session s =
      run_in_dir(script('e', "10000 22.86 10.16\n150 200 150\ny\n\nt.ps"));
  EXPECT_EQ(s.r.status, 0);
  EXPECT_EQ(entry_output(s.r.out).substr(entry_output(s.r.out).size() -
                                         std::string(kNaming).size()),
            kNaming);
  // Both its flares are beyond the phase-centre rule: the template's
  // comment lines give the words, as the report does.
  for (const char* plane : {"H", "E"})
    EXPECT_NE(s.r.out.find(std::string(plane) + "-Plane phase center is " +
                           kNoValueWords + "\n"),
              std::string::npos)
        << plane;
  EXPECT_MATCH(f, s.ps, common_lines("", false, false) + two_page_lines());
  const std::vector<std::string>& v = *f;
  EXPECT_EQ(g(v[kOffX], 3), "94.9");
  EXPECT_EQ(g(v[kOffY], 3), "79.8");
  // Page 2: its translate, then the H-plane plate.
  const std::vector<std::string> second =
      numbers_after(s.ps, "% H-plane side of HORN", 8);
  ASSERT_EQ(second.size(), 8u);
  EXPECT_EQ(g(second[0], 3), "96.1");
  EXPECT_EQ(g(second[1], 3), "88.5");
  // The H-plane mouth edge spans 7.5 mm to 208 mm across the page, centred
  // on 215 mm, at 254 mm.
  const Pt origin = pt(second, 0);
  const Pt left = pt(second, 4);
  const Pt right = pt(second, 6);
  // (The file's numbers have 4 digits: the sums hold to about 0.05 mm.)
  EXPECT_NEAR(origin.x + left.x, 7.5, 0.05);
  EXPECT_NEAR(origin.x + right.x, 207.5, 0.05);  // 208 to 3 digits
  EXPECT_NEAR(origin.x + left.x + origin.x + right.x, 215.0, 0.05);
  EXPECT_NEAR(origin.y + left.y, 254.0, 0.05);
  expect_true_size(s.dir + "/t.ps");
}

TEST(EntryE, ApertureNarrowerThanTheWaveguideEndsTheEntry) {
  const RunResult r = run_kovris(script('e', "10000 22.86 10.16\n50 20 15"));
  EXPECT_EQ(r.status, 0);
  const std::string want = std::string(kHeadingE) + kWaveguide + kDimensions +
                           kApertureError;
  EXPECT_EQ(entry_output(r.out), want);
}

TEST(EntryE, InchesInTheCommentsMillimetresInTheDrawing) {
  const Session inch = run_in_dir(
      "\nu\ny\nc\ne\n10000 0.9 0.4\n6 5.5 4\ny\nin inches\nt.ps\nc\nq\n");
  const Session mm = run_in_dir(
      script('e', "10000 22.86 10.16\n152.4 139.7 101.6\ny\nin inches\nt.ps"));
  EXPECT_EQ(inch.r.status, 0);
  std::string inch_common = common_lines("in inches");
  for (const char* line : {"horn is {}  mm.  \n", "size is {}  mm.   x {}  mm.  \n"}) {
    std::string from = line, to = line;
    for (std::size_t p; (p = to.find("  mm.  ")) != std::string::npos;)
      to.replace(p, 7, "  inches ");
    for (std::size_t p; (p = inch_common.find(from)) != std::string::npos;)
      inch_common.replace(p, from.size(), to);
  }
  EXPECT_MATCH(fi, inch.ps, inch_common + two_page_lines());
  EXPECT_MATCH(fm, mm.ps, common_lines("in inches") + two_page_lines());
  EXPECT_EQ((*fi)[kAxial], "6");
  EXPECT_EQ((*fi)[kHAp], "5.5");
  EXPECT_EQ((*fi)[kEAp], "4");
  EXPECT_EQ((*fi)[kHwg], "0.9");
  EXPECT_EQ((*fi)[kEwg], "0.4");
  // Every drawing coordinate is the same as for the horn typed in mm.
  for (std::size_t i = kOffX; i < fi->size(); ++i) {
    if (i == kGain4 || i == kWholeMHz) continue;
    EXPECT_EQ((*fi)[i], (*fm)[i]) << i;
  }
  expect_true_size(inch.dir + "/t.ps");
  expect_true_size(mm.dir + "/t.ps");
}

TEST(EntryE, FileThatCannotBeOpenedIsReportedAndTheEntryEnds) {
  const Session s = run_in_dir(
      script('e', "10000 22.86 10.16\n150 140 100\ny\n\nno/such/dir/t.ps"), nullptr);
  EXPECT_EQ(s.r.status, 0);
  EXPECT_EQ(s.r.err,
            "Cannot open output file for output: no/such/dir/t.ps: No such "
            "file or directory");
  EXPECT_FALSE(file_exists(s.dir + "/no"));
  EXPECT_NE(s.r.out.find(std::string(kNaming) + kPause), std::string::npos);
}

TEST(EntryE, FrequencyFractionRoundedInTheCommentCutInTheLabel) {
  const Session s = run_in_dir(
      script('e', "10000.7 22.86 10.16\n150 140 100\ny\n\nt.ps"));
  EXPECT_MATCH(f, s.ps, common_lines("") + two_page_lines());
  EXPECT_EQ((*f)[kFreq5], "10001");
  EXPECT_EQ((*f)[kWholeMHz], "10000");
  expect_true_size(s.dir + "/t.ps");
}

TEST(EntryE, OffTheSheetWarningNamesThePageOfATwoPageTemplate) {
  // On A4 (the tests' paper): a 249 mm H aperture cannot fit its 210 mm
  // width; the 100 mm E-plane plate, 150 mm long, can. The 25 dB horn's
  // plates are both over 500 mm long. A one-page template names no page.
  struct Case {
    const char* dimensions;
    std::vector<int> pages_off;  ///< the pages the warning names
  };
  const Case cases[] = {
      {"150 249 100", {2}},
      {"549 249 185", {1, 2}},
      {"300 100 60", {}},
  };
  for (const Case& c : cases) {
    const Session s = run_in_dir(script(
        'e', std::string("10000 22.86 10.16\n") + c.dimensions + "\ny\n\nt.ps"));
    const std::string warning = line_with(s.r.err, "Warning: the drawing runs off");
    const Rendering rendered = render_bbox(s.dir + "/t.ps");
    ASSERT_TRUE(rendered.ok) << rendered.messages;
    if (c.pages_off.empty()) {
      EXPECT_EQ(count_of(warning, "page"), 0) << warning;
      continue;
    }
    ASSERT_EQ(rendered.pages.size(), 2u);
    for (int page = 1; page <= 2; ++page) {
      const std::size_t at = warning.find("page " + std::to_string(page) + " by ");
      const bool named = std::count(c.pages_off.begin(), c.pages_off.end(), page);
      EXPECT_EQ(at != std::string::npos, named) << page << ": " << warning;
      if (!named) continue;
      // The amounts are those of the page as Ghostscript draws it, labels
      // included (half a line width and the 4 digits of the file aside).
      const std::string said = warning.substr(at, warning.find(';', at) - at);
      auto amount_before = [&](const std::string& words) -> double {
        const std::size_t w = said.find(" mm " + words);
        if (w == std::string::npos) return 0;
        return std::atof(said.substr(said.rfind(' ', w - 1) + 1).c_str());
      };
      const DrawnBox& b = rendered.pages[page - 1];
      EXPECT_NEAR(amount_before("on the right"), std::max(0.0, b.xmax - 210), 0.5)
          << said;
      EXPECT_NEAR(amount_before("on the left"), std::max(0.0, -b.xmin), 0.5)
          << said;
      EXPECT_NEAR(amount_before("at the bottom"), std::max(0.0, -b.ymin), 0.5)
          << said;
    }
  }
}

TEST(EntryE, DrawingOffTheSheetIsReportedAfterTheFile) {
  // The 25 dB optimum horn: plate 1 alone is over 550 mm tall.
  const Session s = run_in_dir(script('e', "10000 22.86 10.16\n549 249 185\ny\n\nt.ps"));
  EXPECT_EQ(s.r.status, 0);
  ASSERT_EQ(count_of(s.r.err, "\n"), 1) << s.r.err;
  EXPECT_EQ(s.r.err.rfind("Warning: the drawing runs off A4 paper (210 by 297 "
                          "mm): page 1 by ",
                          0),
            0u)
      << s.r.err;
  EXPECT_NE(s.r.err.find("mm at the bottom"), std::string::npos) << s.r.err;
  // The console shows nothing after the file name, and the file is whole.
  EXPECT_NE(s.r.out.find(std::string(kNaming) + kPause), std::string::npos);
  EXPECT_EQ(s.ps.substr(s.ps.size() - 11), "showpage\n%\n");
  // The amount the warning gives is the one the rendering shows.
  const Rendering rendered = render_bbox(s.dir + "/t.ps");
  ASSERT_TRUE(rendered.ok) << rendered.messages;
  double lowest = 1e9;
  for (const DrawnBox& b : rendered.pages) lowest = std::min(lowest, b.ymin);
  const std::size_t by = s.r.err.find("mm at the bottom");
  const std::size_t start = s.r.err.rfind(' ', by - 2) + 1;
  EXPECT_NEAR(std::atof(s.r.err.substr(start).c_str()), -lowest, 0.5);
  // A horn that fits says nothing.
  const Session fits = run_in_dir(script('e', "10000 22.86 10.16\n150 140 100\ny\n\nt.ps"));
  EXPECT_EQ(fits.r.err, "");
  expect_true_size(s.dir + "/t.ps");
  expect_true_size(fits.dir + "/t.ps");
}

TEST(EntryE, TheLargestDrawableTemplateRendersAndALargerOneIsRefused) {
  // Waveguide 20 by 10 mm, axial length 13320 mm, apertures 20000 by
  // 11110 mm. The E-plane plate's side is sqrt(13320^2 + 9990^2) = 16650 mm
  // (3330 times 4, 3, 5) and the H-plane plate's sqrt(13320^2 + 5550^2) =
  // 14430 mm (1110 times 12, 5, 13): two pages, and the H-plane plate,
  // 20000 mm wide, is the largest page drawn. Every corner and both page
  // x offsets (25 + 5550 and (215 - 20000) / 2 + 9990) are whole numbers of
  // at most 4 digits, so the file writes them exactly.
  const Session s = run_in_dir(
      script('e', "10000 20 10\n13320 20000 11110\ny\nlargest\nt.ps"));
  EXPECT_EQ(s.r.status, 0);
  ASSERT_FALSE(s.ps.empty()) << s.r.err;
  EXPECT_EQ(count_of(s.r.err, "No template"), 0) << s.r.err;
  // Drawn unchanged without an error...
  const Rendering whole = render_bbox(s.dir + "/t.ps");
  ASSERT_TRUE(whole.ok) << whole.messages;
  EXPECT_EQ(whole.pages.size(), 2u);
  // ...and measured whole, labels left out and the corners round, on a 45 m
  // square page whose origin lies 20 m in.
  const Rendering plates = render_bbox(
      with_prologue(s.dir + "/t.ps", "plates",
                    std::string("1 setlinejoin\n") + kLabelsLeftOut),
      45000.0, 20000.0);
  ASSERT_TRUE(plates.ok) << plates.messages;
  ASSERT_EQ(plates.pages.size(), 2u);
  const double half = 0.5 / kPointsPerMM;  // of the 1-point line
  const DrawnBox& e = plates.pages[0];
  EXPECT_NEAR(e.xmin, 25.0 - half, 0.2);
  EXPECT_NEAR(e.xmax, 25.0 + 11110.0 + half, 0.2);
  EXPECT_NEAR(e.ymax - e.ymin, 16650.0 + 2 * half, 0.2);
  const DrawnBox& h = plates.pages[1];
  EXPECT_NEAR(h.xmin, (215.0 - 20000.0) / 2 - half, 0.2);
  EXPECT_NEAR(h.xmax, (215.0 + 20000.0) / 2 + half, 0.2);
  EXPECT_NEAR(h.ymax - h.ymin, 14430.0 + 2 * half, 0.2);

  // One millimetre wider is refused before the naming dialogue, and no file
  // is written.
  const Session over = run_in_dir(
      script('e', "10000 20 10\n13320 20001 11110\ny"));
  EXPECT_EQ(over.r.status, 0);
  EXPECT_NE(over.r.err.find("No template: the flat pattern of the horn spans "
                            "20001 mm on its page, more than PostScript "
                            "interpreters can draw (at most 20000 mm); no "
                            "file is written.\n"),
            std::string::npos)
      << over.r.err;
  EXPECT_EQ(count_of(over.r.out, kNaming), 0);
  EXPECT_NE(over.r.out.find(std::string(kTemplateQ) + kPause),
            std::string::npos);
  EXPECT_FALSE(file_exists(over.dir + "/t.ps"));
}

TEST(HornEntries, TemplatesLargerThanInterpretersDrawAreRefused) {
  // Each horn entry at 1 MHz (300 m waves) designs horns hundreds of metres
  // across; entry E takes a kilometre horn as typed.
  struct Case {
    char entry;
    const char* answers;
    const char* span;  ///< as the refusal gives it
  };
  const Case cases[] = {
      // 25 dB: apertures 17.78 x 0.4675 x 300 m = 2494 m and 1847 m wide.
      {'h', "1 200000 100000\n25\nn\ny", nullptr},
      {'f', "1 200000 100000\n0.6\nn\ny", nullptr},
      // Apertures 1000 m: the E-plane plate's side is sqrt(1000^2 + 500^2) m.
      {'e', "10000 22.86 10.16\n1000000 1000000 1000000\ny", "1.11803e+06"},
  };
  for (const Case& c : cases) {
    const Session s = run_in_dir(script(c.entry, c.answers));
    EXPECT_EQ(s.r.status, 0) << c.entry;
    const std::string said = "No template: the flat pattern of the horn spans ";
    const std::size_t at = s.r.err.find(said);
    ASSERT_NE(at, std::string::npos) << c.entry << ": " << s.r.err;
    if (c.span) {
      EXPECT_EQ(s.r.err.substr(at + said.size(), std::string(c.span).size()),
                c.span);
    }
    EXPECT_NE(s.r.err.find("(at most 20000 mm); no file is written.\n", at),
              std::string::npos)
        << s.r.err;
    EXPECT_EQ(count_of(s.r.out, kNaming), 0) << c.entry;
    EXPECT_EQ(count_of(s.r.out, "Huh?"), 0) << c.entry;
  }
  // In inches the limit is given in inches.
  const Session inches = run_in_dir(
      "\nu\ny\nc\ne\n10000 0.9 0.4\n40000 40000 40000\ny\nc\nq\n");
  EXPECT_NE(inches.r.err.find(
                "inches on its page, more than PostScript interpreters can "
                "draw (at most 787.402 inches); no file is written.\n"),
            std::string::npos)
      << inches.r.err;
}

// ---------------------------------------------------------------- entry F

TEST(EntryF, FeedHornForFOverDPointSix) {
  const Session s = run_in_dir(
      script('f', "10000 22.86 10.16\n0.6\nn\ny\nfeed\nt.ps"));
  EXPECT_EQ(s.r.status, 0);
  const std::string pattern =
      std::string(kHeadingF) + kWaveguide + "\nEnter f/D to be illuminated: " +
      "\n\nEstimated feedhorn dimensions:"
      "\n\n   H aperture = {}  mm.  "
      "\n   E aperture = {}  mm.  "
      "\n   Axial length = {}  mm.  \n"
      "\n\n *** YOU must adjust the length of the horn to match phase "
      "centers ***\n" +
      kReport + kChange + kTemplateQ + kNaming;
  EXPECT_MATCH(n, entry_output(s.r.out), pattern);
  EXPECT_EQ(g((*n)[0], 3), "34.3");
  EXPECT_EQ(g((*n)[1], 3), "27.2");
  EXPECT_EQ(g((*n)[2], 3), "13.1");
  EXPECT_EQ((*n)[0].size(), 7u);  // 6 significant digits: 34.xxxx
  EXPECT_MATCH(f, s.ps, common_lines("feed") + one_page_lines());
  // Here the first plate's left mouth corner is the leftmost of the two
  // outer mouth corners: it lands 25 mm from the left page edge, the mouth
  // edge 254 mm above the lower one.
  const std::vector<std::string>& v = *f;
  const Pt origin = pt(v, kOffX);
  const std::vector<std::string> path =
      numbers_after(s.ps, "(E-plane) show\n", 12);
  ASSERT_EQ(path.size(), 12u);
  const Pt first = pt(path, 2);  // outer[0]
  const Pt last = pt(path, 10);  // outer[4]
  EXPECT_LT(first.x, last.x);
  // (4 digits: the origin's y is written to 0.1 mm.)
  EXPECT_NEAR(origin.x + first.x, 25.0, 0.01);
  EXPECT_NEAR(origin.y + first.y, 254.0, 0.06);
  expect_true_size(s.dir + "/t.ps");
}

TEST(EntryF, AFirstEstimateBeyondThePhaseCentreRuleHasWordsForIt) {
  // f/D 0.8 on WR-90 at 10 GHz: the first estimate's H-plane flare is
  // beyond the rule. Its report line and the template's comment line give
  // the words, not the rule's figure; the error stream says why, as the
  // screen breaks it. (The E-plane figure keeps its accuracy warning.)
  const Session s = run_in_dir(
      script('f', "10000 22.86 10.16\n0.8\nn\ny\nfeed\nt.ps"));
  EXPECT_EQ(s.r.status, 0);
  const std::string out = entry_output(s.r.out);
  EXPECT_NE(out.find("H-Plane phase center is " + std::string(kNoValueWords) +
                     "\nE-Plane phase center is "),
            std::string::npos)
      << out;
  EXPECT_NE(s.ps.find("%   H-Plane phase center is " +
                      std::string(kNoValueWords) + "\n"),
            std::string::npos);
  EXPECT_EQ(s.r.err,
            " \n\nEXCESSIVE ERROR in E_Phase_Center function \n\n"
            " \n\nThe H-plane flare is outside the range of this phase-centre "
            "rule,\n"
            "which cannot place its phase centre; kovris pattern gives it from "
            "the\naperture field.\n\n");
}

TEST(EntryF, FOverDPointFourGivesAnApertureNarrowerThanTheWaveguide) {
  const RunResult r = run_kovris(script('f', "10000 22.86 10.16\n0.4"));
  EXPECT_EQ(r.status, 0);
  const std::string pattern =
      std::string(kHeadingF) + kWaveguide + "\nEnter f/D to be illuminated: " +
      "\n\nEstimated feedhorn dimensions:"
      "\n\n   H aperture = {}  mm.  "
      "\n   E aperture = {}  mm.  "
      "\n   Axial length = {}  mm.  \n"
      "\n\n *** YOU must adjust the length of the horn to match phase "
      "centers ***\n" +
      kApertureError;
  EXPECT_MATCH(n, entry_output(r.out), pattern);
  EXPECT_EQ(g((*n)[0], 3), "17.1");
  EXPECT_EQ(g((*n)[2], 3), "-3.28");
}

TEST(EntryF, FOverDOfZeroOrLessOrOverAHundredIsRefused) {
  const RunResult r =
      run_kovris(script('f', "10000 22.86 10.16\n0\n-0.5\n101\n0.6\nn n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(count_of(r.err, "\n"), 3);
  EXPECT_EQ(count_of(r.err, "greater than 0 and at most 100"), 3);
  EXPECT_EQ(count_of(entry_output(r.out), "\nEnter f/D to be illuminated: "), 4);
  EXPECT_NE(entry_output(r.out).find("Estimated feedhorn dimensions"),
            std::string::npos);
}

}  // namespace
