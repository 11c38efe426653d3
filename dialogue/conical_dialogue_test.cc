// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Entries C, G and W run as a user would run them: the conical horn of given
// size, the optimum conical horn for a gain and the W2IMU feedhorn, with the
// templates they write rendered by Ghostscript and measured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/screens.h"

namespace {

// The program's constants, for the expected geometry.
const double kPi = 3.1415927;
const double kCrad = 57.29578;
const double kWavelength10GHz = 299792456.0 / 1e7;  // mm

const char kTemplateQuestion[] =
    "\nDo you want to make a PostScript template [Yes or No]?  ";
const char kNaming[] =
    " Conical Horn description line: "
    "File name for Conical horn template (should be .PS ): ";
const char kCutoff[] = " ERROR - frequency below waveguide cutoff \n";
const char kOverModed[] =
    " WARNING - waveguide can propagate additional modes \n";
const char kLcError[] = "ERROR: excessive phase error in Lc\n\n";

/// `text` cut to the length of `head`, so that a failure shows both.
std::string head_of(const std::string& text, const std::string& head) {
  return text.substr(0, head.size());
}

std::string conhorn_head() {
  return "\n\nCONICAL HORN ANTENNA CALCULATIONS AND CONSTRUCTION TEMPLATE "
         "GENERATION\n\n"
         "\nFrequency in MHz: "
         "\nENTER DESIRED PHYSICAL DIMENSIONS OF CONICAL HORN: \n";
}

std::string diameters(const char* unit = " mm.  ") {
  return std::string("\nEnter input circular waveguide diameter of horn in ") +
         unit + ": " + "\nEnter aperture diameter of conical horn in " + unit +
         ": ";
}

const char kLengthOrAngle[] =
    "\nNow we need either the AXIAL LENGTH or the FLARE ANGLE; \n"
    "Enter L to choose axial Length or F to choose Flare angle: ";

// ------------------------------------------------------------ true size

/// The sector a template should draw, in mm of the page.
struct Sector {
  double apex_x, apex_y;
  double inner, outer;  ///< radii
  double start, end;    ///< degrees
};

/// The cone from waveguide d to aperture D at half-angle theta, placed as
/// the template places it.
Sector cone_sector(double d, double D, double theta) {
  const double sine = std::sin(theta);
  const double rot = 360.0 * sine;
  const double start = rot < 269.0 ? 90.0 : 0.0;
  return {0.5 * D / sine + 25.0, 140.0, 0.5 * d / sine,
          0.5 * D / sine,        start, start + rot};
}

/// Extent of arcs of the given radii over the sector's angles, found by
/// stepping round them (so independent of the program's own bound).
DrawnBox arc_box(const Sector& s, std::initializer_list<double> radii) {
  DrawnBox b{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  const int steps = 20000;
  for (double r : radii) {
    for (int i = 0; i <= steps; ++i) {
      const double a =
          (s.start + (s.end - s.start) * i / steps) * std::acos(-1.0) / 180.0;
      const double x = s.apex_x + r * std::cos(a);
      const double y = s.apex_y + r * std::sin(a);
      b.xmin = std::min(b.xmin, x);
      b.xmax = std::max(b.xmax, x);
      b.ymin = std::min(b.ymin, y);
      b.ymax = std::max(b.ymax, y);
    }
  }
  return b;
}

void expect_box_near(const DrawnBox& got, const DrawnBox& want, double tol,
                     const std::string& what) {
  EXPECT_NEAR(got.xmin, want.xmin, tol) << what << " left";
  EXPECT_NEAR(got.xmax, want.xmax, tol) << what << " right";
  EXPECT_NEAR(got.ymin, want.ymin, tol) << what << " bottom";
  EXPECT_NEAR(got.ymax, want.ymax, tol) << what << " top";
}

/// Renders the template unchanged (no error, one page, holding the whole
/// sector) and measures the sector alone: without the label it is bounded by
/// both arcs, and with the outer arc left out as well by the inner arc. Each
/// edge must be at true size within 0.5 mm plus half the 1-point line (round
/// joins while measuring, so that no miter reaches further).
void expect_true_size(const std::string& ps_file, const Sector& want) {
  SCOPED_TRACE(ps_file);
  const double half_line = 0.5 / kPointsPerMM;
  const double tol = 0.5 + half_line;

  const Rendering whole = render_bbox(ps_file);
  ASSERT_TRUE(whole.ok) << whole.messages;
  ASSERT_EQ(whole.pages.size(), 1u);
  const DrawnBox sector = arc_box(want, {want.inner, want.outer});
  EXPECT_LE(whole.pages[0].xmin, sector.xmin + tol);
  EXPECT_GE(whole.pages[0].xmax, sector.xmax - tol);
  EXPECT_LE(whole.pages[0].ymin, sector.ymin + tol);
  EXPECT_GE(whole.pages[0].ymax, sector.ymax - tol);

  const std::string measuring = std::string("1 setlinejoin\n") + kLabelsLeftOut;
  const Rendering no_label =
      render_bbox(with_prologue(ps_file, "sector", measuring));
  ASSERT_TRUE(no_label.ok) << no_label.messages;
  ASSERT_EQ(no_label.pages.size(), 1u);
  expect_box_near(no_label.pages[0], sector, tol, "both arcs");

  const Rendering inner_only = render_bbox(with_prologue(
      ps_file, "inner", measuring + "/arcn { pop pop pop pop pop } def\n"));
  ASSERT_TRUE(inner_only.ok) << inner_only.messages;
  ASSERT_EQ(inner_only.pages.size(), 1u);
  expect_box_near(inner_only.pages[0], arc_box(want, {want.inner}), tol,
                  "inner arc");
}

// ------------------------------------------------------------ entry C

const char kWorkedTemplate[] =
    "%! PostScript \n"
    "/mm { 2.834646 mul } def\n"
    "/in { 72 mul } def\n"
    "%\n"
    "% 100% scaling factors - change for printer correction\n"
    "1.0 1.0 scale \n"
    "%\n"
    "% Template for 19 dBi conical horn for 10000 MHz\n"
    "% Circular waveguide diameter = 20  mm.   \n"
    "% Conical horn aperture diameter = 100  mm.   \n"
    "% Axial length = 150  mm.   \n"
    "% Flare half-angle = 14.9 degrees  \n"
    "\n"
    "% Dimensions for conical horn template:\n"
    "% Inner radius = 38.8  mm.   \n"
    "% Outer radius = 194  mm.   \n"
    "% Rotation angle = 92.8 degrees \n"
    "% generated by KOVRIS3b4\n"
    "%\n"
    "%Cone (c) 2 mm \\ test%\n"
    "% Print on PostScript or Ghostscript printer\n"
    "% stick to flashing copper% and cut out pieces.\n"
    "% Then roll it up into a funnel and solder the straight edges,"
    "% then solder it to dircular waveguide.\n"
    "% Waveguide diameter is 20  mm.  \n"
    "%\n"
    "%\n"
    "gsave\n"
    "% HORN **********************************************\n"
    "%\n"
    "219.1 mm 140 mm translate\n"
    "%\n"
    "%\n"
    "% HORN\n"
    "%\n"
    "gsave\n"
    "newpath\n"
    "1 setlinewidth\n"
    "0 0 38.81 mm 90 182.8 arc \n"
    "0 0 194.1 mm 182.8 90 arcn \n"
    "closepath\n"
    "stroke\n"
    "grestore\n"
    "/Helvetica-Bold findfont\n"
    "14 scalefont\n"
    "setfont\n"
    "-194.1 mm 214.1 mm moveto\n"
    "(Template for 19 dBi conical horn for 10000 MHz) show\n"
    "% END HORN ***************************************\n"
    "grestore\n"
    "showpage\n";

TEST(ConicalHorn, WorkedExampleWithAxialLengthAndItsTemplate) {
  const std::string dir = make_temp_dir();
  RunResult r = run_kovris(
      script('C', "10000\n20 100\nL\n150\nYes\nCone (c) 2 mm \\ test\ncone.ps"),
      dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(entry_output(r.out),
            conhorn_head() + diameters() + kLengthOrAngle +
                "\nEnter axial length of horn in  mm.  : "
                "\n\nThe Flare half-angle is measured from the axis to one "
                "side."
                "\n     Flare half-angle = 14.9 degrees\n"
                "Simple (uncorrected aperture) gain for conical horn = 17.6 "
                "dBi at 10000 MHz\n\n"
                "Gain for conical horn after phase error correction = 19 dBi "
                "at 10000 MHz\n"
                "\n Phase center is unknown!\n\n" +
                kTemplateQuestion + kNaming +
                "\n\nDimensions for conical horn template:\n\n"
                "Inner radius = 38.8  mm.   \n"
                "Outer radius = 194  mm.   \n"
                "Rotation angle = 92.8 degrees \n");
  EXPECT_EQ(read_file(dir + "/cone.ps"), kWorkedTemplate);
  const double theta = std::atan(0.5 * (100 - 20) / 150.0);
  expect_true_size(dir + "/cone.ps", cone_sector(20, 100, theta));

  // The cone reaches about 334 mm up the page: one line on the error
  // stream says by how much it runs off the sheet, as Ghostscript finds it.
  // (The tests run on A4.) The old advice to print for a higher frequency
  // and scale up is gone: the sheets are the remedy.
  const std::string head =
      "Warning: the drawing runs off A4 paper (210 by 297 mm) by ";
  ASSERT_EQ(r.err.substr(0, head.size()), head);
  EXPECT_EQ(count_of(r.err, "\n"), 1);
  EXPECT_EQ(r.err.find("higher frequency"), std::string::npos);
  EXPECT_NE(r.err.find("The whole drawing is in cone-sheets.ps, tiled at true "
                       "size over 2 sheets"),
            std::string::npos);
  double right = 0, top = 0;
  ASSERT_EQ(
      std::sscanf(r.err.c_str() + head.size(),
                  "%lf mm on the right and %lf mm at the top.", &right, &top),
      2)
      << r.err;
  // The fit counts the labels: the title stands above the sector. Its box
  // is taken from the font's advance widths and its size above the base
  // line, never less than the glyphs Ghostscript draws and at most 1.5 mm
  // more (the height of a capital is 0.72 of the size).
  const Rendering drawn = render_bbox(dir + "/cone.ps");
  ASSERT_EQ(drawn.pages.size(), 1u);
  EXPECT_NEAR(right, drawn.pages[0].xmax - 210.0, 0.1);
  EXPECT_GE(top, drawn.pages[0].ymax - 297.0 - 0.1);
  EXPECT_LE(top, drawn.pages[0].ymax - 297.0 + 1.5);
}

TEST(ConicalHorn, WorkedExampleWithFlareAngle) {
  RunResult r = run_kovris(script('C', "10000\n20 100\nf\n15\nn"));
  EXPECT_EQ(r.status, 0);
  const std::string expected =
      conhorn_head() + diameters() + kLengthOrAngle +
      " \n The Flare half-angle is measured from the axis to one side."
      " \n Enter Flare half-angle in degrees: "
      "\n\n     Axial length = 149  mm.   \n\n"
      "Simple (uncorrected aperture) gain for conical horn = ";
  EXPECT_EQ(head_of(entry_output(r.out), expected), expected);
  EXPECT_EQ(r.err, "");
}

struct GuideCase {
  const char* diameter;
  const char* message;  ///< on standard output after the two diameters
};

TEST(ConicalHorn, CutoffAndOverModingAtTenGigahertz) {
  // 1.706 x 17.5 is just under the wavelength, 1.306 x 23 just over it.
  const GuideCase cases[] = {
      {"17.5", kCutoff}, {"17.6", ""}, {"22.9", ""}, {"23", kOverModed}};
  for (const GuideCase& c : cases) {
    // A refused diameter is followed by a good pair.
    const std::string answers = std::string("10000\n") + c.diameter + " 100\n" +
                                (*c.message ? "20 100\n" : "") + "L 150\nn";
    RunResult r = run_kovris(script('C', answers));
    EXPECT_EQ(r.status, 0) << c.diameter;
    const std::string pair = diameters();
    const std::string expected =
        conhorn_head() + pair +
        (*c.message ? std::string(c.message) + pair : std::string("")) +
        kLengthOrAngle;
    EXPECT_EQ(head_of(entry_output(r.out), expected), expected) << c.diameter;
    EXPECT_EQ(r.err, "") << c.diameter;
  }
}

TEST(ConicalHorn, ExactlyAtEitherCutoffIsNeitherCutOffNorOverModed) {
  // At these frequencies the wavelength, 299792456 / (f x 1000), is the
  // double nearest 1.706 and 1.306 mm: a 1 mm guide stands exactly at the
  // TE11 and the TM01 cutoff, which the checks leave on the good side.
  for (const char* freq : {"175728.286049238", "229550.1194486983"}) {
    RunResult r = run_kovris(script('C', std::string(freq) + "\n1 5\nL 10\nn"));
    EXPECT_EQ(r.status, 0) << freq;
    const std::string expected = conhorn_head() + diameters() + kLengthOrAngle;
    EXPECT_EQ(head_of(entry_output(r.out), expected), expected) << freq;
  }
}

TEST(ConicalHorn, OptimumAndDualModeGuidesExactlyAtTheirCutoffsStand) {
  // As above, the wavelength is the double nearest 1.706, 1.306, 0.82 and
  // 0.589 mm at these frequencies: a 1 mm guide at the TE11 cutoff (entries
  // G and W) and at the TM01 one (G), a 1 mm dual-mode aperture at the 0.82
  // TM11 check and at the 0.589 TE12 cutoff. None is refused or warned about.
  struct Case {
    char key;
    const char* answers;
  };
  const Case cases[] = {
      {'G', "175728.286049238\n20\n1\nn"},
      {'G', "229550.1194486983\n20\n1\nn"},  // and at TM01's 1.306 mm
      {'W', "175728.286049238\nn\n1 2.5\nn"},
      {'W', "365600.556097561\nn\n1 1\nn"},
      {'W', "508985.49405772495\nn\n1 1\nn"},
  };
  for (const Case& c : cases) {
    RunResult r = run_kovris(script(c.key, c.answers));
    EXPECT_EQ(r.status, 0) << c.answers;
    const std::string out = entry_output(r.out);
    EXPECT_EQ(count_of(out, "ERROR"), 0) << c.answers << out;
    EXPECT_EQ(count_of(out, "WARNING"), 0) << c.answers << out;
    EXPECT_EQ(count_of(r.err, "ERROR"), 0) << c.answers << r.err;
    EXPECT_EQ(count_of(out, "half-angle = "), 1) << c.answers << out;
  }
}

TEST(ConicalHorn, ApertureSmallerThanWaveguideGoesToTheErrorStream) {
  RunResult r = run_kovris(script('C', "10000\n20 19.9\n20 100\nl 150\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, " ERROR - aperture smaller than waveguide \n");
  const std::string expected =
      conhorn_head() + diameters() + diameters() + kLengthOrAngle;
  EXPECT_EQ(head_of(entry_output(r.out), expected), expected);
}

TEST(ConicalHorn, ThirdErrorEndsTheQuestionsAndSaysSo) {
  RunResult r = run_kovris(script('C', "10000\n20 10\n10 100\n20 15"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(entry_output(r.out),
            conhorn_head() + diameters() + diameters() + kCutoff + diameters());
  EXPECT_EQ(r.err,
            " ERROR - aperture smaller than waveguide \n"
            " ERROR - aperture smaller than waveguide \n"
            "The diameters were refused three times: no horn is calculated.\n");
  EXPECT_EQ(count_of(r.out, "gain"), 0);
}

TEST(ConicalHorn, LengthOrAngleAskedAgainUntilLOrF) {
  RunResult r = run_kovris(script('C', "10000\n20 100\nx\n7\nL 150\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(count_of(r.out, kLengthOrAngle), 3);
  EXPECT_NE(r.out.find("Flare half-angle = 14.9 degrees"), std::string::npos);
}

TEST(ConicalHorn, LengthAndAngleWithoutAConeAreRefusedAtTheirPrompt) {
  struct Case {
    const char* answers;
    const char* prompt;
    int times;  ///< the prompt is shown this often
  };
  const Case cases[] = {
      {"10000\n20 100.5\nL\n0\n-5\n150\nn",
       "\nEnter axial length of horn in  mm.  : ", 3},
      {"10000\n20 100.5\nF\n0\n90\n-1\n15\nn",
       " \n Enter Flare half-angle in degrees: ", 4},
      // So slight that no double holds the flare (at 1e7 MHz, a guide of
      // 0.02 mm and an aperture one unit in the last place wider), or the
      // axial length (a 1e-323 degree flare is 0; at 1e-306 degrees the
      // length overflows); 1e310 is too large for any answer.
      {"10000000\n0.02 0.020000000000000004\nL\n1e310\n1e306\n150\nn",
       "\nEnter axial length of horn in  mm.  : ", 3},
      {"10000\n20 100.5\nF\n1e-323\n1e-306\n15\nn",
       " \n Enter Flare half-angle in degrees: ", 3},
  };
  for (const Case& c : cases) {
    RunResult r = run_kovris(script('C', c.answers));
    EXPECT_EQ(r.status, 0) << c.answers;
    EXPECT_EQ(count_of(r.out, c.prompt), c.times) << c.answers;
    EXPECT_EQ(count_of(r.err, "\n"), c.times - 1) << c.answers << r.err;
    EXPECT_EQ(count_of(r.out,
                       "Gain for conical horn after phase error "
                       "correction = "),
              1)
        << c.answers;
    EXPECT_FALSE(has_nan_or_inf(entry_output(r.out))) << c.answers;
  }
}

TEST(ConicalHorn, ApertureTooLargeForAGainEndsTheEntry) {
  RunResult r = run_kovris(script('C', "10000\n20 1e200\nL 150\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "An aperture of 1e+200 mm is too large for its gain to be "
            "computed: no gain is given.\n");
  EXPECT_EQ(count_of(entry_output(r.out), "gain for conical horn"), 0);
  EXPECT_EQ(count_of(entry_output(r.out), kTemplateQuestion), 0);
}

TEST(ConicalHorn, TheLargestDrawableTemplateRendersAndALargerOneIsRefused) {
  // Waveguide 18 mm, aperture 24000 mm, axial length 15988 mm: the flare
  // has tan = 0.75, sin = 0.6 exactly, so the outer radius is 0.5 * 24000 /
  // 0.6 = 20000 mm, the largest drawn, the inner radius 15 mm and the sector
  // 216 degrees, from 90 to 306: all written exactly in 4 digits.
  const std::string dir = make_temp_dir();
  RunResult r = run_kovris(
      script('C', "10000\n18 24000\nL 15988\ny\nlargest\nbig.ps"), dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Outer radius = 2e+04  mm.   \n"), std::string::npos);
  const std::string ps = dir + "/big.ps";
  // Drawn unchanged without an error (on a page that clips it)...
  const Rendering whole = render_bbox(ps);
  ASSERT_TRUE(whole.ok) << whole.messages;
  ASSERT_EQ(whole.pages.size(), 1u);
  // ...and measured at half scale, so that all of it lies on a page the
  // bounding-box device can hold (31 m square, origin 10.5 m in), without
  // the label. The sector from 90 to 306 degrees reaches one radius left
  // (180), down (270) and up (90) of the apex, and R cos 306 to its right.
  const Rendering half = render_bbox(
      with_prologue(ps, "half",
                    std::string("0.5 0.5 scale 1 setlinejoin\n") +
                        kLabelsLeftOut),
      31000.0, 10500.0);
  ASSERT_TRUE(half.ok) << half.messages;
  ASSERT_EQ(half.pages.size(), 1u);
  const DrawnBox& b = half.pages[0];
  const double line = 1.0 / kPointsPerMM;
  const double R = 20000.0;
  EXPECT_NEAR(2.0 * (b.xmax - b.xmin),
              R * (1.0 + std::cos(306.0 * std::acos(-1.0) / 180.0)) + line,
              0.2);
  EXPECT_NEAR(2.0 * (b.ymax - b.ymin), 2.0 * R + line, 0.2);

  // A 24024 mm aperture on the same flare: outer radius 20020 mm.
  const std::string over = make_temp_dir();
  RunResult refused = run_kovris(
      script('C', "10000\n18 24024\nL 16004\ny"), over);
  EXPECT_EQ(refused.status, 0);
  EXPECT_NE(refused.err.find(
                "No template: the flat pattern's outer radius of 20020 mm is "
                "more than PostScript interpreters can draw (at most 20000 "
                "mm); no file is written.\n"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(count_of(refused.out, " Conical Horn description line: "), 0);
  EXPECT_EQ(count_of(refused.out, "Huh?"), 0);

  // In inches the refusal names inches.
  RunResult inches = run_kovris(
      "\nU\ny\nc\n" + script('C', "10000\n0.7 1000\nL 666.2\ny"), over);
  EXPECT_NE(inches.err.find("(at most 787.402 inches); no file is written."),
            std::string::npos)
      << inches.err;
}

TEST(ConicalHorn, LengthTooLargeInInchesIsAskedAgain) {
  RunResult r =
      run_kovris("\nU\ny\nc\n" + script('C', "10000\n0.8 4\nL 1e308\n6\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "The length 1e+308 inches is too large to use: enter a smaller "
            "length.\n");
  EXPECT_EQ(count_of(r.out, "\nEnter axial length of horn in  inches : "), 2);
}

TEST(ConicalHorn, StraightTubeHasBothGainsAndNoTemplate) {
  const std::string dir = make_temp_dir();
  for (const char* choice : {"L 150", "F 15"}) {
    RunResult r = run_kovris(
        script('C', std::string("10000\n20 20\n") + choice + "\nYes\n"), dir);
    EXPECT_EQ(r.status, 0) << choice;
    // Simple gain 10 log10(0.52 pi r^2 4 pi / lambda^2); with no phase error
    // the loss is Lc(0) = 0.80375807 dB.
    const double simple =
        10 * std::log10(0.52 * kPi * 100 * 4 * kPi /
                        (kWavelength10GHz * kWavelength10GHz));
    const double corrected =
        20 * std::log10(kPi * 20 / kWavelength10GHz) - 0.80375807;
    const std::string out = entry_output(r.out);
    EXPECT_NE(
        out.find("Simple (uncorrected aperture) gain for conical horn = " +
                 g(simple, 3) + " dBi at 10000 MHz\n\n"),
        std::string::npos)
        << choice;
    EXPECT_NE(out.find("Gain for conical horn after phase error correction = " +
                       g(corrected, 3) + " dBi at 10000 MHz\n" +
                       "\n Phase center is unknown!\n\n" + kTemplateQuestion),
              std::string::npos)
        << choice;
    EXPECT_EQ(out.substr(out.size() - std::string(kTemplateQuestion).size()),
              kTemplateQuestion)
        << choice;
    EXPECT_EQ(r.err,
              "A straight tube (aperture as wide as the waveguide) has no cone "
              "to unroll: no template is written.\n")
        << choice;
    // The rest of "Yes" is discarded: "c" answers the pause, "q" quits.
    EXPECT_EQ(count_of(r.out, "Huh?"), 0) << choice;
  }
}

TEST(ConicalHorn, PhaseErrorBeyondTheLossModelGivesNoCorrectedGain) {
  // 500 mm at 60 degrees: D sin(theta) is over 14 wavelengths, s about 3.6.
  // The sector is 312 degrees wide, so it starts at 0 degrees.
  const std::string dir = make_temp_dir();
  RunResult r =
      run_kovris(script('C', "10000\n20 500\nF 60\ny\n\nwide.ps"), dir);
  EXPECT_EQ(r.status, 0);
  const std::string out = entry_output(r.out);
  // The gain line says in words that there is no corrected gain.
  EXPECT_NE(out.find(" dBi at 10000 MHz\n\n"
                     "Gain for conical horn after phase error correction = "
                     "not estimable for so large a phase error (3.61 "
                     "wavelengths at the aperture rim; the loss model holds "
                     "up to 1 wavelength) at 10000 MHz\n"
                     "\n Phase center is unknown!\n\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(r.err.substr(0, std::string(kLcError).size()), kLcError);
  EXPECT_EQ(count_of(out, "999"), 0);

  const std::string ps = read_file(dir + "/wide.ps");
  ASSERT_EQ(split_lines(ps).size(), 50u);
  EXPECT_EQ(line_with(ps, "% Template for "),
            "% Template for conical horn for 10000 MHz (gain not estimable)");
  EXPECT_EQ(line_with(ps, " arc \n"), "0 0 11.55 mm 0 311.8 arc ");
  EXPECT_EQ(line_with(ps, " arcn "), "0 0 288.7 mm 311.8 0 arcn ");
  EXPECT_EQ(line_with(ps, "(Template for "),
            "(Template for conical horn for 10000 MHz \\(gain not "
            "estimable\\)) show");
  expect_true_size(dir + "/wide.ps", cone_sector(20, 500, 60 / kCrad));
}

TEST(ConicalHorn, SectorsFrom269DegreesStartAtZero) {
  // 360 sin(48 deg) = 267.5 degrees, 360 sin(50 deg) = 275.8 degrees.
  struct Case {
    const char* angle;
    const char* inner_arc;
    const char* outer_arc;
  };
  const Case cases[] = {
      {"48", "0 0 13.46 mm 90 357.5 arc ", "0 0 67.28 mm 357.5 90 arcn "},
      {"50", "0 0 13.05 mm 0 275.8 arc ", "0 0 65.27 mm 275.8 0 arcn "},
      // The angle whose 360 sin is the double 269 exactly: radii 10 and 50
      // over 269 / 360 are 13.38 and 66.91 mm.
      {"48.350328137029585", "0 0 13.38 mm 0 269 arc ",
       "0 0 66.91 mm 269 0 arcn "},
  };
  const std::string dir = make_temp_dir();
  for (const Case& c : cases) {
    RunResult r = run_kovris(
        script('C', std::string("10000\n20 100\nF ") + c.angle + "\ny\n\nt.ps"),
        dir);
    EXPECT_EQ(r.status, 0) << c.angle;
    const std::string ps = read_file(dir + "/t.ps");
    ASSERT_EQ(split_lines(ps).size(), 50u) << c.angle;
    EXPECT_EQ(description_line(ps), "%%");  // an empty description line
    EXPECT_EQ(line_with(ps, " arc \n"), c.inner_arc);
    EXPECT_EQ(line_with(ps, " arcn "), c.outer_arc);
    expect_true_size(dir + "/t.ps",
                     cone_sector(20, 100, std::atof(c.angle) / kCrad));
  }
}

TEST(ConicalHorn, TemplateCommentsKeepTheirDigitCounts) {
  // 10000.7 MHz with 5 digits is 10001; the diameters and the length with
  // 3 digits are 20.1, 100 and 151 mm, the waveguide line's 4 give 20.12.
  struct Case {
    const char* answers;
    const char* title;
    const char* aperture;  ///< "" when not checked
    int gain_lines;        ///< simple and corrected, or the words alone
  };
  const Case cases[] = {
      {"10000.7\n20.123 100.456\nL 150.789\ny\n\nt.ps",
       " dBi conical horn for 10001 MHz", "100  mm.   ", 2},
      {"10000.7\n20.123 500\nF 60\ny\n\nt.ps",
       "% Template for conical horn for 10001 MHz (gain not estimable)", "", 2},
  };
  for (const Case& c : cases) {
    const std::string dir = make_temp_dir();
    RunResult r = run_kovris(script('C', c.answers), dir);
    EXPECT_EQ(r.status, 0) << c.answers;
    const std::string ps = read_file(dir + "/t.ps");
    EXPECT_EQ(count_of(line_with(ps, "% Template for "), c.title), 1)
        << line_with(ps, "% Template for ");
    // The gain lines on the console give the frequency with 5 digits too.
    EXPECT_EQ(count_of(entry_output(r.out), " at 10001 MHz\n"), c.gain_lines)
        << entry_output(r.out);
    EXPECT_EQ(line_with(ps, "% Circular waveguide diameter = "),
              "% Circular waveguide diameter = 20.1  mm.   ");
    EXPECT_EQ(line_with(ps, "% Waveguide diameter is "),
              "% Waveguide diameter is 20.12  mm.  ");
    if (*c.aperture) {
      EXPECT_EQ(line_with(ps, "% Conical horn aperture diameter = "),
                std::string("% Conical horn aperture diameter = ") + c.aperture);
      EXPECT_EQ(line_with(ps, "% Axial length = "), "% Axial length = 151  mm.   ");
    }
  }
}

TEST(ConicalHorn, EnglishUnitsInCommentsMillimetresInDrawing) {
  // 0.8, 4 and 6 inches: the worked example's horn, near enough.
  const std::string dir = make_temp_dir();
  RunResult r = run_kovris(
      "\nU\ny\nc\n" + script('C', "10000\n0.8 4\nL 6\ny\n\ninch.ps"), dir);
  EXPECT_EQ(r.status, 0);
  const float inch = 25.4f;
  const double d = 0.8 * inch, D = 4 * inch, L = 6 * inch;
  const double theta = std::atan(0.5 * (D - d) / L);
  const double sine = std::sin(theta);
  EXPECT_NE(r.out.find("Inner radius = " + g(0.5 * d / sine / inch, 3) +
                       "  inches  \n"),
            std::string::npos);
  const std::string ps = read_file(dir + "/inch.ps");
  ASSERT_EQ(split_lines(ps).size(), 50u);
  EXPECT_EQ(line_with(ps, "% Circular waveguide diameter = "), "% Circular waveguide diameter = 0.8  inches  ");
  EXPECT_EQ(line_with(ps, "% Conical horn aperture diameter = "), "% Conical horn aperture diameter = 4  inches  ");
  EXPECT_EQ(line_with(ps, "% Axial length = "), "% Axial length = 6  inches  ");
  EXPECT_EQ(line_with(ps, "% Inner radius = "),
            "% Inner radius = " + g(0.5 * d / sine / inch, 3) + "  inches  ");
  EXPECT_EQ(line_with(ps, "% Waveguide diameter is "), "% Waveguide diameter is 0.8  inches ");
  EXPECT_EQ(line_with(ps, " mm 140 mm translate"), g(0.5 * D / sine + 25, 4) + " mm 140 mm translate");
  EXPECT_EQ(line_with(ps, " arc \n"), "0 0 " + g(0.5 * d / sine, 4) + " mm 90 " +
                           g(90 + 360 * sine, 4) + " arc ");
  expect_true_size(dir + "/inch.ps", cone_sector(d, D, theta));
}

TEST(ConicalHorn, FileThatCannotBeOpenedStillShowsTheDimensions) {
  RunResult r = run_kovris(
      script('C', "10000\n20 100\nL 150\ny\n\n/nonexistent-kovris-dir/x.ps"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "Cannot open output file for output: /nonexistent-kovris-dir/x.ps: "
            "No such file or directory");
  EXPECT_NE(r.out.find("Outer radius = 194  mm.   \n"), std::string::npos);
}

TEST(ConicalHorn, InputRulesHoldInTheLoops) {
  // A non-number is refused and asked again; the end of the input inside
  // the over-moding loop or at the L/F question ends with status 1.
  RunResult r = run_kovris(script('C', "10000\ntwenty\n20 100\nL 150\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("twenty"), std::string::npos);
  for (const char* answers :
       {"\nC\n10000\n23 100\n23 100\n", "\nC\n10000\n20 100\nx y z\n"}) {
    RunResult e = run_kovris(answers, "", 10);
    EXPECT_FALSE(e.timed_out) << answers;
    EXPECT_EQ(e.status, 1) << answers;
  }
}

// ------------------------------------------------------------ entry G

std::string con_opt_head() {
  return "\n\nOPTIMAL CONICAL HORN ANTENNA DESIGN AND CONSTRUCTION TEMPLATE "
         "GENERATION\n\n"
         "\nFrequency in MHz: ";
}

const char kGainPrompt[] = "\nEnter desired gain of conical horn in dBi: ";
const char kGuidePrompt[] =
    "\nEnter input circular waveguide diameter of horn in  mm.  : ";

TEST(OptimumConicalHorn, TwentyDbiOnATwentyMillimetreGuide) {
  const std::string dir = make_temp_dir();
  RunResult r = run_kovris(script('G', "10000\n20\n20\ny\n20 dBi\ng.ps"), dir);
  EXPECT_EQ(r.status, 0);
  const double D = kWavelength10GHz * std::pow(10.0, 22.82 / 20) / kPi;
  const double theta = std::asin(1.5 * kWavelength10GHz / D);
  const double sine = std::sin(theta);
  EXPECT_EQ(entry_output(r.out),
            con_opt_head() + kGainPrompt + kGuidePrompt +
                "\n\n     The optimum conical horn for has an aperture "
                "diameter = 132  mm.   \n"
                "with a flare half-angle = 19.9 degrees\n"
                "and an axial length = 155  mm.   \n\n"
                "The Flare half-angle is measured from the axis to one side.\n"
                "Gain for conical horn after phase error correction = 20 dBi "
                "at 10000 MHz\n"
                "\n Phase center is unknown!\n\n" +
                kTemplateQuestion + kNaming +
                "\n\nDimensions for conical horn template:\n\n"
                "Inner radius = " +
                g(10 / sine, 3) +
                "  mm.   \n"
                "Outer radius = " +
                g(0.5 * D / sine, 3) +
                "  mm.   \n"
                "Rotation angle = " +
                g(360 * sine, 3) + " degrees \n");
  const std::string ps = read_file(dir + "/g.ps");
  ASSERT_EQ(split_lines(ps).size(), 50u);
  EXPECT_EQ(line_with(ps, "% Template for "), "% Template for 20 dBi conical horn for 10000 MHz");
  EXPECT_EQ(line_with(ps, "% Conical horn aperture diameter = "), "% Conical horn aperture diameter = 132  mm.   ");
  EXPECT_EQ(line_with(ps, "% Axial length = "), "% Axial length = 155  mm.   ");
  EXPECT_EQ(description_line(ps), "%20 dBi%");
  expect_true_size(dir + "/g.ps", cone_sector(20, D, theta));
  // Its slant length D^2 / (3 lambda) is about 194 mm: off the A4 page.
  EXPECT_EQ(count_of(r.err, "Warning: the drawing runs off A4 paper"), 1);
}

TEST(OptimumConicalHorn, GainLimitsOfTheDesign) {
  struct Case {
    const char* gain;
    const char* aperture;  ///< printed with 4 digits
  };
  const Case cases[] = {{"10.65", "45"}, {"25", "234.8"}};
  for (const Case& c : cases) {
    RunResult r =
        run_kovris(script('G', std::string("10000\n") + c.gain + "\n20\nn"));
    EXPECT_EQ(r.status, 0) << c.gain;
    EXPECT_NE(r.out.find("aperture diameter = " + std::string(c.aperture) +
                         "  mm.   \n"),
              std::string::npos)
        << c.gain;
    EXPECT_EQ(r.err, "") << c.gain;
  }
}

TEST(OptimumConicalHorn, GainWithoutAFlareAngleIsAskedAgainAtOnce) {
  RunResult r = run_kovris(script('G', "10000\n10\n10.6\n20\n20\nn"));
  EXPECT_EQ(r.status, 0);
  const std::string expected = con_opt_head() + kGainPrompt + kGainPrompt +
                               kGainPrompt + kGuidePrompt +
                               "\n\n     The optimum conical horn";
  EXPECT_EQ(head_of(entry_output(r.out), expected), expected);
  EXPECT_EQ(r.err,
            "A gain of 10 dBi needs an aperture under 1.5 wavelengths, which "
            "has no flare angle: enter a gain from 10.645 to 25 dBi.\n"
            "A gain of 10.6 dBi needs an aperture under 1.5 wavelengths, which "
            "has no flare angle: enter a gain from 10.645 to 25 dBi.\n");
}

TEST(OptimumConicalHorn, GainOutOfRangeKeepsItsMessageAndItsPass) {
  for (const char* gain : {"9.99", "25.01", "25.5"}) {
    RunResult r = run_kovris(
        script('G', std::string("10000\n") + gain + "\n20\n20\n20\nn"));
    EXPECT_EQ(r.status, 0) << gain;
    const std::string expected = con_opt_head() + kGainPrompt +
                                 "Gain must be between 10 and 25 dB" +
                                 kGuidePrompt + kGainPrompt + kGuidePrompt +
                                 "\n\n     The optimum conical horn for has an "
                                 "aperture diameter = 132  mm.   \n";
    EXPECT_EQ(head_of(entry_output(r.out), expected), expected) << gain;
    EXPECT_EQ(r.err, "") << gain;
  }
}

TEST(OptimumConicalHorn, ThirdCountedErrorAtTheGuideStillAsksAgain) {
  // Pass 1: gain out of range (2), guide below cutoff (3): the limit is
  // passed only above 3, so pass 2 designs the 20 dBi horn.
  RunResult r = run_kovris(script('G', "10000\n9\n10\n20\n20\nn"));
  EXPECT_EQ(r.status, 0);
  const std::string expected =
      con_opt_head() + kGainPrompt + "Gain must be between 10 and 25 dB" +
      kGuidePrompt + kCutoff + kGainPrompt + kGuidePrompt +
      "\n\n     The optimum conical horn for has an aperture diameter = 132  "
      "mm.   \n";
  EXPECT_EQ(head_of(entry_output(r.out), expected), expected);
  EXPECT_EQ(r.err, "");
}

TEST(OptimumConicalHorn, LimitReachedWithAGainBelowTenDesignsNothing) {
  // Pass 1: gain out of range (2). Pass 2: out of range (3) and below
  // cutoff (4): the questions end.
  RunResult r = run_kovris(script('G', "10000\n9\n20\n9\n10\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(entry_output(r.out),
            con_opt_head() + kGainPrompt + "Gain must be between 10 and 25 dB" +
                kGuidePrompt + kGainPrompt +
                "Gain must be between 10 and 25 dB" + kGuidePrompt + kCutoff);
  EXPECT_EQ(r.err,
            "The questions ended with a gain of 9 dBi, below the 10 dBi this "
            "design starts at: no horn is designed.\n");
}

TEST(OptimumConicalHorn, LimitReachedWithAGainAboveTwentyFiveStillDesigns) {
  RunResult r = run_kovris(script('G', "10000\n30\n20\n30\n10\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Gain for conical horn after phase error correction = "
                       "30 dBi at 10000 MHz"),
            std::string::npos);
  RunResult huge = run_kovris(script('G', "10000\n1e300\n20\n1e300\n10\n"));
  EXPECT_EQ(huge.status, 0);
  EXPECT_EQ(
      huge.err,
      "A gain of 1e+300 dBi gives a horn too large to compute: no horn is "
      "designed.\n");
}

TEST(OptimumConicalHorn, WaveguideWiderThanTheApertureIsAnErrorAskedAgain) {
  // 20 dBi at 10 GHz has a 132 mm aperture: a 200 mm guide is refused and
  // both questions come again, as after a guide below cutoff.
  RunResult r = run_kovris(script('G', "10000\n20\n200\n20\n20\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, " ERROR - waveguide wider than the aperture of 132.029 mm \n");
  const std::string expected = con_opt_head() + kGainPrompt + kGuidePrompt +
                               kGainPrompt + kGuidePrompt +
                               "\n\n     The optimum conical horn for has an "
                               "aperture diameter = 132  mm.   \n";
  EXPECT_EQ(head_of(entry_output(r.out), expected), expected);
  EXPECT_NE(r.out.find("and an axial length = 155  mm.   \n"),
            std::string::npos);

  // With gains out of range the errors reach the limit (2, 3; 4, 5): the
  // questions end, and nothing is designed from a guide wider than the horn.
  RunResult limit =
      run_kovris(script('G', "10000\n30\n1000000\n30\n1000000\n"));
  EXPECT_EQ(limit.status, 0);
  EXPECT_EQ(limit.err,
            " ERROR - waveguide wider than the aperture of 417.514 mm \n"
            " ERROR - waveguide wider than the aperture of 417.514 mm \n"
            "The questions ended with a waveguide of 1e+06 mm, wider than the "
            "aperture of 417.514 mm: no horn is designed.\n");
  EXPECT_EQ(count_of(limit.out, "axial length"), 0);
  EXPECT_EQ(count_of(limit.out, kTemplateQuestion), 0);
  // D = lambda 10^(32.82 / 20) / pi for the 30 dBi of the last pass.
  EXPECT_NEAR(kWavelength10GHz * std::pow(10.0, 32.82 / 20) / kPi, 417.514,
              0.001);
}

// ------------------------------------------------------------ entry W

std::string imu_head() {
  return "\n\nW2IMU Dual-mode FEEDHORN CALCULATIONS AND CONSTRUCTION TEMPLATE "
         "GENERATION\n\n"
         "\nFrequency in MHz: "
         "\nWould you like a suggestion for the aperture diameter [Yes or "
         "No]?  ";
}

const char kImuDimensions[] =
    "\nENTER DESIRED PHYSICAL DIMENSIONS OF W2IMU Dual-Mode FEEDHORN: \n";
const char kImuPair[] =
    "\nEnter input circular waveguide diameter of horn in  mm.  : "
    "\nEnter aperture diameter of dual-mode horn in  mm.  : ";
const char kImuTemplateQuestion[] =
    "\nDo you want to make a PostScript template for the flare section[Yes or "
    "No]?  ";
const char kTM11Error[] = " ERROR - aperture too small for TM11 mode \n";

TEST(W2IMUFeedhorn, WorkedExampleWithSuggestionAndTemplate) {
  const std::string dir = make_temp_dir();
  RunResult r =
      run_kovris(script('W', "10000\ny\n0.6\n20 42\ny\n\nw2imu.ps"), dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(entry_output(r.out),
            imu_head() + " \n Enter f/D ratio: " +
                "\n    Estimated aperture diameter = 1.41 wavelengths = 42.3  "
                "mm.   \n\n" +
                kImuDimensions + kImuPair +
                "\n     Flare half-angle = 31.8 degrees\n"
                "\n\n    Output phasing section length = 54  mm.   \n\n" +
                kImuTemplateQuestion + kNaming +
                "\n\nDimensions for conical horn template:\n\n"
                "Inner radius = 19  mm.   \n"
                "Outer radius = 39.8  mm.   \n"
                "Rotation angle = 190 degrees \n");
  EXPECT_EQ(r.err, "");  // the flare section fits the sheet
  const std::string ps = read_file(dir + "/w2imu.ps");
  ASSERT_EQ(split_lines(ps).size(), 50u);
  EXPECT_EQ(line_with(ps, "% Template for "),
            "% Template for W2IMU feedhorn flare section for 10000 MHz");
  // The flare's own length: 0.5 (42 - 20) / tan(31.835 degrees) = 17.717 mm
  // (worked with python3 from the half-angle 44.6 lambda / D).
  EXPECT_EQ(line_with(ps, "% Axial length = "), "% Axial length = 17.7  mm.   ");
  EXPECT_EQ(line_with(ps, "% Flare half-angle = "), "% Flare half-angle = 31.8 degrees  ");
  EXPECT_EQ(line_with(ps, "(Template for "),
            "(Template for W2IMU feedhorn flare section for 10000 MHz) show");
  const double theta = 44.6 / kCrad * kWavelength10GHz / 42;
  expect_true_size(dir + "/w2imu.ps", cone_sector(20, 42, theta));
}

TEST(W2IMUFeedhorn, ApertureLimitsAtTenGigahertz) {
  // Accepted from lambda / 0.82 = 36.56 mm to lambda / 0.589 = 50.8985 mm.
  struct Case {
    const char* aperture;
    const char* out;  ///< after the first pair, on standard output
    const char* err;
  };
  const Case cases[] = {
      {"36.5", "", kTM11Error},
      {"36.6", "", ""},
      {"50.89", "", ""},
      {"50.9", " WARNING - output section can propagate additional modes \n",
       ""},
  };
  for (const Case& c : cases) {
    const bool again = *c.out || *c.err;
    RunResult r =
        run_kovris(script('W', std::string("10000\nn\n20 ") + c.aperture +
                                   "\n" + (again ? "20 42\n" : "") + "n"));
    EXPECT_EQ(r.status, 0) << c.aperture;
    const std::string expected = imu_head() + kImuDimensions + kImuPair +
                                 c.out + (again ? kImuPair : "") +
                                 "\n     Flare half-angle = ";
    EXPECT_EQ(head_of(entry_output(r.out), expected), expected) << c.aperture;
    EXPECT_EQ(r.err, c.err) << c.aperture;
  }
}

TEST(W2IMUFeedhorn, FOverDUpToOneHundred) {
  // 100.01 is refused and asked again; 100 gives 2.35 x 100 = 235
  // wavelengths, 235 x 29.979 = 7045 mm.
  RunResult r = run_kovris(script('W', "10000\ny\n100.01\n100\n20 42\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "The answer 100.01 is not accepted here: enter a number greater "
            "than 0 and at most 100.\n");
  EXPECT_NE(entry_output(r.out).find(
                "Estimated aperture diameter = 235 wavelengths = 7.05e+03  mm."),
            std::string::npos)
      << entry_output(r.out);
  // 2.35 x 0.65 = 1.5275 wavelengths, 45.793 mm: 3 digits of each.
  r = run_kovris(script('W', "10000\ny\n0.65\n20 42\nn"));
  EXPECT_NE(entry_output(r.out).find(
                "Estimated aperture diameter = 1.53 wavelengths = 45.8  mm."),
            std::string::npos)
      << entry_output(r.out);
}

TEST(W2IMUFeedhorn, ASuggestionBelowTheSmallestApertureIsSaidInWords) {
  // The smallest aperture the TM11 test passes is lambda / 0.82: at 10368
  // MHz 28.915160 / 0.82 = 35.2624 mm, at 10000 MHz 36.5601 mm; it is
  // 1 / 0.82 = 1.22 wavelengths, which f/D 1 / (0.82 x 2.35) = 0.519
  // suggests (by hand). f/D 0.4 gives 0.94 wavelengths, 0.5 gives 1.175:
  // both below. 0.52 gives 1.222 wavelengths, 36.63 mm, and 1.222 x 0.82 =
  // 1.002 passes the test: a suggestion.
  struct Case {
    const char* freq;
    const char* f_over_d;
    const char* shown;
  };
  const Case cases[] = {
      {"10368", "0.4",
       "none: f/D 0.4 gives 0.94 wavelengths, below the smallest aperture "
       "that carries the TM11 mode, 35.2624 mm (1.22 wavelengths, from f/D "
       "0.519)"},
      {"10000", "0.5",
       "none: f/D 0.5 gives 1.18 wavelengths, below the smallest aperture "
       "that carries the TM11 mode, 36.5601 mm (1.22 wavelengths, from f/D "
       "0.519)"},
      {"10000", "0.52", "1.22 wavelengths = 36.6  mm.  "},
  };
  for (const Case& c : cases) {
    RunResult r = run_kovris(script(
        'W', std::string(c.freq) + "\ny\n" + c.f_over_d + "\n20 42\nn"));
    EXPECT_EQ(r.status, 0) << c.f_over_d;
    EXPECT_EQ(r.err, "") << c.f_over_d;
    const std::string expected =
        imu_head() + " \n Enter f/D ratio: " +
        "\n    Estimated aperture diameter = " + c.shown + " \n\n" +
        kImuDimensions + kImuPair + "\n     Flare half-angle = ";
    EXPECT_EQ(head_of(entry_output(r.out), expected), expected) << c.f_over_d;
  }
}

TEST(W2IMUFeedhorn, TM11BelowCutoffHasNoPhasingSection) {
  // Three apertures too small end the questions; the flare angle is still
  // given, the phasing section is not, and the template is still offered.
  RunResult r = run_kovris(script('W', "10000\nn\n20 30\n20 30\n20 30\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(
      entry_output(r.out),
      imu_head() + kImuDimensions + kImuPair + kImuPair + kImuPair +
          "\n     Flare half-angle = " + g(44.6 * kWavelength10GHz / 30, 3) +
          " degrees\n" +
          "\n\n    Output phasing section length = no value (the TM11 mode "
          "does not propagate in an aperture of 30 mm; it needs more than " +
          g(kWavelength10GHz / 0.81983, 6) + " mm) \n\n" +
          kImuTemplateQuestion);
  EXPECT_EQ(r.err, std::string(kTM11Error) + kTM11Error + kTM11Error);

  // 36.565 mm passes the 0.82 check but is under the TM11 cutoff of the
  // guide wavelength: no length rather than a NaN.
  RunResult gap = run_kovris(script('W', "10000\nn\n20 36.565\nn"));
  EXPECT_EQ(gap.status, 0);
  EXPECT_EQ(count_of(gap.out, "Output phasing section length = no value"), 1);
  EXPECT_FALSE(has_nan_or_inf(gap.out));
}

TEST(W2IMUFeedhorn, FlareOfHalfATurnOrMoreHasNoTemplate) {
  // Three apertures of 1 mm end the questions: 44.6 degrees x 30 is a flare
  // of 1338 degrees, whose sine is negative, so there is no cone to unroll.
  // No naming dialogue follows: "c" answers the pause.
  RunResult r = run_kovris(script('W', "10000\nn\n20 1\n20 1\n20 1\ny\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(count_of(r.out, "Huh?"), 0);
  EXPECT_EQ(count_of(r.out, " Conical Horn description line: "), 0);
  EXPECT_NE(r.out.find("\n     Flare half-angle = 1.34e+03 degrees\n"),
            std::string::npos);
  const std::string says =
      "A flare half-angle of 1.34e+03 degrees makes no cone: no template is "
      "written.\n";
  ASSERT_GE(r.err.size(), says.size());
  EXPECT_EQ(r.err.substr(r.err.size() - says.size()), says);
}

TEST(W2IMUFeedhorn, NoApertureHasNoFlareAndNoTemplateQuestion) {
  for (const char* last : {"0", "-1", "1e-310"}) {
    RunResult r = run_kovris(script(
        'W', std::string("10000\nn\n20 0\n20 -1\n20 ") + last + "\n"));
    EXPECT_EQ(r.status, 0) << last;
    EXPECT_EQ(entry_output(r.out),
              imu_head() + kImuDimensions + kImuPair + kImuPair + kImuPair)
        << last;
    EXPECT_EQ(r.err, std::string(kTM11Error) + kTM11Error + kTM11Error +
                         "An aperture of " + g(std::atof(last), 6) +
                         " mm has no flare half-angle: no feedhorn is "
                         "designed.\n")
        << last;
  }
}

TEST(W2IMUFeedhorn, ApertureTooWideForThePhasingSection) {
  // Three guides below cutoff end the questions with an aperture of a
  // few hundred million wavelengths: in a double both modes travel at the
  // speed of light there.
  RunResult r =
      run_kovris(script('W', "10000\nn\n10 1e10\n10 1e10\n10 1e10\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(
      count_of(r.out, " ERROR - frequency below input waveguide cutoff \n"), 3);
  EXPECT_NE(r.out.find("\n\n    Output phasing section length = too large to "
                       "compute (in an aperture of 1e+10 mm both modes travel "
                       "at the same speed) \n\n"),
            std::string::npos);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find(kImuTemplateQuestion), std::string::npos);
}

TEST(W2IMUFeedhorn, AFlareSectionLargerThanInterpretersDrawIsRefused) {
  // At 1 MHz (299792.458 mm waves) a 400000 mm aperture lies in the
  // accepted range (0.82 and 0.589 times it bracket the wavelength): flare
  // half-angle 44.6 x 299792.458 / 400000 = 33.43 degrees, outer radius
  // 200000 / sin(33.43 degrees) = 363061 mm, refused as the cone template
  // refuses it, before the naming dialogue.
  const std::string dir = make_temp_dir();
  RunResult r = run_kovris(script('W', "1\nn\n200000 400000\ny"), dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\n     Flare half-angle = 33.4 degrees\n"),
            std::string::npos);
  EXPECT_EQ(r.err,
            "No template: the flat pattern's outer radius of 363061 mm is "
            "more than PostScript interpreters can draw (at most 20000 mm); "
            "no file is written.\n");
  EXPECT_EQ(count_of(r.out, "description line: "), 0);
  EXPECT_EQ(count_of(r.out, "Huh?"), 0);
}

TEST(W2IMUFeedhorn, InputWaveguideWiderThanTheApertureIsAnError) {
  // A 45 mm guide into a 42 mm aperture: refused, counted, asked again.
  RunResult r = run_kovris(script('W', "10000\nn\n45 42\n20 42\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, " ERROR - aperture smaller than input waveguide \n");
  const std::string expected = imu_head() + kImuDimensions + kImuPair +
                               kImuPair + "\n     Flare half-angle = 31.8";
  EXPECT_EQ(head_of(entry_output(r.out), expected), expected);

  // Three such errors end the questions; the design of the aperture goes
  // on, but no template is drawn of a cone that narrows.
  RunResult limit =
      run_kovris(script('W', "10000\nn\n45 42\n45 42\n45 42\ny\n"));
  EXPECT_EQ(limit.status, 0);
  EXPECT_EQ(limit.err,
            " ERROR - aperture smaller than input waveguide \n"
            " ERROR - aperture smaller than input waveguide \n"
            " ERROR - aperture smaller than input waveguide \n"
            "A waveguide of 45 mm is wider than the aperture of 42 mm: the "
            "cone narrows instead of flaring; no template is written.\n");
  EXPECT_EQ(count_of(limit.out, " Conical Horn description line: "), 0);
  EXPECT_EQ(count_of(limit.out, "Huh?"), 0);
  EXPECT_EQ(count_of(limit.out, "radius = -"), 0);
}

TEST(W2IMUFeedhorn, AnyOtherAnswerSkipsTheSuggestion) {
  RunResult r = run_kovris(script('W', "10000\nx\n20 42\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(count_of(r.out, "f/D"), 0);
  EXPECT_NE(r.out.find("Output phasing section length = 54  mm.   "),
            std::string::npos);
}

}  // namespace
