// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Entries D, O and T run as a user would run them, and the dish templates
// they write rendered by Ghostscript.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/screens.h"

namespace {

// Typed ahead of an entry's own script: menu letter u, answer y, then c for the pause that ends
// that entry. It already begins with the newline a session opens with, so tests that append
// script() drop that string's first character with substr(1).
const char kUnitsToInches[] = "\nu\ny\nc\n";

bool has(const std::string& hay, const std::string& needle) {
  return hay.find(needle) != std::string::npos;
}

/// No number printed as NaN or infinity.
void expect_no_undefined_numbers(const std::string& out) {
  EXPECT_FALSE(has_nan_or_inf(out)) << out;
}

// ---------------------------------------------------------------- entry D

const char kDishHead[] =
    "\n\nPARABOLIC DISH ANTENNA CALCULATIONS AND TEMPLATE GENERATION\n\n"
    "\nFrequency in MHz: "
    "\nDiameter of dish in  mm.  : "
    "\nDo you know the f/D ratio [Yes or No]?  ";
// Kept apart from the entry heading because the template tests and the end-of-input test look for
// this question alone, directly followed by what the answer leads to.
const char kTemplateQuestion[] =
    "\nDo you want to make a PostScript template [Yes or No]?  ";

// With a depth given, f = D^2 / (16 x depth) = 360000 / 1200 = 300 mm, so f/D = 0.5. The feed
// angle is 4 atan(1 / (4 x 0.5)) = 106.3 degrees, space attenuation 20 log10(1.25) = 1.94 dB, and
// the taper is what remains of 10 dB, 8.06. Attenuation and taper are expected at two digits, the
// gain at three, so a changed output precision fails here too.
TEST(DishEntry, WorkedExampleByteForByte) {
  const RunResult r = run_kovris(script('d', "10000\n600\nn\n75\nn"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(entry_output(r.out),
            std::string(kDishHead) +
                " \n Enter Depth of dish in  mm.  : "
                "\n\n     f/D = 0.5\n"
                "\nFocal length = 300  mm.  \n"
                "\n\n  Illumination angle for feed = 106 degrees"
                "\n  Space attenuation = 1.9 dB "
                "\n  Desired taper = 8.1 db for 10 dB edge illumination"
                "\n\nA simple feed horn would have a diameter of 1 wavelengths"
                "\n   for a 3 dB beamwidth of 64.8 degrees\n"
                "\nGain at 50% efficiency = 33 dBi \n" +
                kTemplateQuestion);
}

// The expected figures follow from x = 1 / (4 f/D). For 0.25, x = 1 gives 4 x 45 = 180 degrees and
// 20 log10(2) = 6.02 dB, shown as 6. For 1, x = 0.25 gives 56.1 degrees and 20 log10(1.0625) =
// 0.53 dB, which leaves a taper of 9.47, shown as 9.5.
TEST(DishEntry, KnownRatios) {
  struct Case {
    const char* f_over_D;
    const char* focal;
    const char* angle;
    const char* space;
    const char* taper;
  };
  const Case cases[] = {
      {"0.25", "150", "180", "6", "4"},
      {"1", "600", "56.1", "0.53", "9.5"},
  };
  for (const Case& c : cases) {
    const RunResult r =
        run_kovris(script('d', std::string("10000 600 y ") + c.f_over_D + " n"));
    const std::string out = entry_output(r.out);
    EXPECT_EQ(r.err, "") << c.f_over_D;
    // Focal length is the ratio times the 600 mm diameter: 150 mm and 600 mm. Matching from the
    // heading on also proves that nothing is printed between the ratio prompt and the result.
    EXPECT_TRUE(has(out, std::string(kDishHead) + " \n Enter f/D ratio: " +
                             "\nFocal length = " + c.focal + "  mm.  \n"))
        << out;
    EXPECT_FALSE(has(out, "f/D = ")) << "no f/D line when f/D is given";
    EXPECT_TRUE(has(out, std::string("\n  Illumination angle for feed = ") +
                             c.angle + " degrees\n  Space attenuation = " +
                             c.space + " dB \n  Desired taper = " + c.taper +
                             " db for 10 dB edge illumination"))
        << out;
  }
}

TEST(DishEntry, InchesTypedAndShown) {
  const RunResult r = run_kovris(std::string(kUnitsToInches) +
                                 script('d', "10000 24 n 3 n").substr(1));
  // The output up to the first pause belongs to the units entry; cutting it off leaves
  // entry_output with the part that entry D wrote.
  const std::string out = entry_output(r.out.substr(r.out.find(kPause)));
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(has(out, "\nDiameter of dish in  inches : "));
  EXPECT_TRUE(has(out, " \n Enter Depth of dish in  inches : "));
  // In inches throughout: 24^2 / (16 x 3) = 12, and 12 / 24 = 0.5. The ratio must come out as it
  // does in millimetres, while lengths carry the chosen unit.
  EXPECT_TRUE(has(out, "\n\n     f/D = 0.5\n\nFocal length = 12  inches \n"));
  // 609.6 mm at 10 GHz, 50 %: the gain of a 24-inch dish.
  EXPECT_TRUE(has(out, "\nGain at 50% efficiency = 33.1 dBi \n"));
}

// The answers split as 0 and -5 refused, then 600 for the diameter, n, then 0 refused and 75 for
// the depth. The valid answers are those of the worked example, so the 300 mm focal length shows
// that no refused value was kept.
TEST(DishEntry, SizesOfZeroOrLessAreRefusedAndAskedAgain) {
  const RunResult r = run_kovris(script('d', "10000 0 -5 600 n 0 75 n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "The answer 0 is not accepted here: enter a number greater than 0.\n"
            "The answer -5 is not accepted here: enter a number greater than 0.\n"
            "The answer 0 is not accepted here: enter a number greater than 0.\n");
  const std::string out = entry_output(r.out);
  // Each refusal goes to the error stream and repeats the prompt on the output, so two refusals
  // make three prompts in a row before the next question.
  EXPECT_TRUE(has(out, "\nDiameter of dish in  mm.  : "
                       "\nDiameter of dish in  mm.  : "
                       "\nDiameter of dish in  mm.  : "
                       "\nDo you know"));
  EXPECT_TRUE(has(out, "\nFocal length = 300  mm.  \n"));
}

// At f/D 0.15, x = 1 / 0.6 and the attenuation is 20 log10(3.78) = 11.5 dB, shown as 12. That is
// already past the 10 dB wanted at the rim, so the taper is -1.5 dB and no horn gives it. The
// report must then use words where a number would be undefined, and still give the figures that
// exist.
TEST(DishEntry, RatiosWithoutARealFeedAreSaidInWords) {
  struct Case {
    const char* f_over_D;
    const char* words;
    const char* shown;  // still on the output
  };
  const Case cases[] = {
      // f/D below about 0.17: 10 dB or more of space attenuation.
      {"0.15", "A simple feed horn would have a diameter of no real value",
       "Space attenuation = 12 dB \n  Desired taper = -1.5 db"},
      // The rim almost straight behind the focus.
      {"1e-12", "Space attenuation = too large to compute",
       "Illumination angle for feed = 360 degrees"},
  };
  for (const Case& c : cases) {
    const RunResult r =
        run_kovris(script('d', std::string("10000 600 y ") + c.f_over_D + " n"));
    const std::string out = entry_output(r.out);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(has(out, c.words)) << out;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(has(out, c.shown)) << out;
    EXPECT_TRUE(has(out, "\n   for a 3 dB beamwidth of no ")) << out;
    // Gain depends on diameter and frequency, not on the ratio, so it stays at the worked
    // example's 33 dBi in both cases.
    EXPECT_TRUE(has(out, "\nGain at 50% efficiency = 33 dBi \n")) << out;
    expect_no_undefined_numbers(out);
  }
}

// The session is typed out here instead of through script(), so that input stops right after the
// depth, without even a newline. The question then has nothing to read, and the entry must go on
// to its pause and end normally instead of asking again.
TEST(DishEntry, EndOfInputAtTheTemplateQuestionIsNo) {
  const std::string dir = make_temp_dir();
  const RunResult r = run_kovris("\nd\n10000 600 n 75", dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string tail = std::string(kTemplateQuestion) + kPause;
  // Only the very end of the output is compared: the question must be followed directly by the
  // pause, with nothing after it.
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  EXPECT_FALSE(has(r.out, "description"));
}

// ---------------------------------------------------------------- template

/// Runs entry D for a dish of `diameter` and `depth` (metric) and writes the
/// template `name` in `dir` with the description "Test dish".
RunResult make_template(const std::string& dir, const std::string& dims,
                        const std::string& name, const std::string& yes = "y") {
  // Despite the comment above, `dims` is the run of typed answers after the frequency: diameter,
  // the yes or no about f/D, then depth or ratio, as in "600 n 75". The description is read as a
  // whole line, so it must begin after a newline, and the file name follows on the next.
  return run_kovris(
      script('d', "10000 " + dims + " " + yes + "\nTest dish\n" + name), dir);
}

TEST(DishTemplate, DrawnUpTo20000MillimetresAcrossAndDeep) {
  // The rim is drawn 28346 points (int(20000 x 2.834636 / 2)) = 9999.87 mm
  // from the axis: an f/D of 0.0624 (focal length 1248 mm) puts it
  // 9999.87^2 / (4 x 1248) = 20031 mm deep, 0.0626 19967 mm.
  struct Case {
    const char* dims;
    const char* refusal;  ///< "" when the template is written
  };
  const Case cases[] = {
      {"20000 y 0.5", ""},
      {"20000.1 y 0.5", "drawn for diameters up to 20000 mm"},
      {"20000 y 0.0626", ""},
      {"20000 y 0.0624", "drawn for depths up to 20000 mm"},
  };
  for (const Case& c : cases) {
    const std::string dir = make_temp_dir();
    // An empty refusal text marks a case that must produce a file. It chooses both the input to
    // type and the outcome to expect.
    const bool written = *c.refusal == '\0';
    // A refusal asks neither the description nor the file name.
    const RunResult r =
        written ? make_template(dir, c.dims, "big.ps")
                : run_kovris(script('d', std::string("10000 ") + c.dims + " y"), dir);
    EXPECT_EQ(r.status, 0) << c.dims;
    // The written cases leave the error stream unchecked, since a drawing this large is bound to
    // run off the paper and be warned about.
    EXPECT_EQ(file_exists(dir + "/big.ps"), written) << c.dims;
    if (!written) {
      EXPECT_TRUE(has(r.err, c.refusal)) << c.dims << r.err;
    }
    std::remove((dir + "/big.ps").c_str());
  }
}

/// The template without its label, to measure the profile alone.
std::string without_label(const std::string& dir, const std::string& file) {
  // The label is the text drawn by lines holding ") show". Left in, its extent could widen the
  // measured box and hide an error in the curve.
  std::string kept;
  for (const std::string& line : split_lines(read_file(dir + "/" + file)))
    if (!has(line, ") show")) kept += line + "\n";
  const std::string path = dir + "/profile-only.ps";
  // The unnamed stream is closed at the end of this statement, so the copy is complete on disk
  // before the returned path goes to Ghostscript.
  std::ofstream(path) << kept;
  return path;
}

/// The default line width of 1 point, half of it beyond the path.
constexpr double kHalfLine = 0.5 / kPointsPerMM;

// Checks one template three ways: the prompts that lead to it, the text of the file, and its size
// once rendered. The paper warning is then compared with the rendered size, so the program's own
// estimate is held to what Ghostscript draws.
TEST(DishTemplate, WorkedExampleFileAndTrueSize) {
  const std::string dir = make_temp_dir();
  const RunResult r = make_template(dir, "600 n 75", "dish.ps", "Yes");
  EXPECT_EQ(r.status, 0);
  const std::string out = entry_output(r.out);
  // "es" and the line end are thrown away: the description is the next line.
  EXPECT_TRUE(has(out, std::string(kTemplateQuestion) +
                           " Dish description line: "
                           "File name for dish template (should be .PS ): "))
      << out;
  const std::string ps = read_file(dir + "/dish.ps");
  const std::vector<std::string> l = split_lines(ps);
  // The profile has one line per point of radius: int(600 x 2.834636 / 2) = 850, so 0 to 850 makes
  // 851 lines, with 25 before them and 18 after. This is an ASSERT because the lines below index
  // into the list.
  ASSERT_EQ(l.size(), 25u + 851u + 18u);
  EXPECT_EQ(l[0], "%! PostScript");
  EXPECT_EQ(line_with(ps, "% with f/d = "),
            "% with f/d = 0.5 and focal length = 300  mm.  ");
  EXPECT_EQ(description_line(ps), "%Test dish%");
  // The profile: its first and last points, then the frame from the last.
  EXPECT_EQ(line_with(after(ps, "0 mm 0 mm moveto\n"), "lineto"), "0 0 lineto");
  // At 850 points from the axis the depth is y^2 / (4f) = 722500 / (4 x 850.39) = 212.402 points,
  // with the 300 mm focal length also in points. Y is negative because the curve is drawn
  // downwards from the vertex.
  EXPECT_EQ(line_with(ps, "lineto\nstroke \n"), "212.402 -850 lineto");
  EXPECT_EQ(line_with(after(ps, "stroke \n"), "moveto"), "212.402 -850 moveto");
  EXPECT_EQ(line_with(ps, "(Template for "),
            "(Template for 600mm dish with f/d = 0.5 ) show");
  EXPECT_EQ(l.back(), "%");

  // The complete file only has to render without error onto one page; sizes are taken from the
  // copy without the label.
  const Rendering whole = render_bbox(dir + "/dish.ps");
  EXPECT_TRUE(whole.ok) << whole.messages;
  EXPECT_EQ(whole.pages.size(), 1u);

  // The profile at true size: vertex at (50, 260) mm, 75 mm deep, 300 mm
  // of radius, to half a millimetre plus half the line.
  const Rendering profile = render_bbox(without_label(dir, "dish.ps"));
  ASSERT_TRUE(profile.ok) << profile.messages;
  ASSERT_EQ(profile.pages.size(), 1u);
  const DrawnBox& b = profile.pages[0];
  const double tolerance = 0.5 + kHalfLine;
  EXPECT_NEAR(b.xmin, 50, tolerance);
  EXPECT_NEAR(b.xmax, 50 + 75, tolerance);
  EXPECT_NEAR(b.ymax, 260, tolerance);
  EXPECT_NEAR(b.ymin, 260 - 300, tolerance);

  // It runs 40 mm past the bottom of the page, and says so once the file
  // is written.
  char amount[32];
  // The curve ends at 260 - 300 = -40 mm, so -ymin is the overhang, a little over 40 mm with half
  // the line width. The expected text is built from the measured box, so the warning must agree to
  // a tenth of a millimetre.
  std::snprintf(amount, sizeof amount, "%.1f mm at the bottom", -b.ymin);
  // The profile, 300 mm tall with its label, takes two rows of A4 windows
  // (277 mm tall, stepping 267 mm) in one column (75 mm of depth and the
  // label are narrower than 190 mm).
  EXPECT_EQ(r.err,
            std::string("Warning: the drawing runs off A4 paper (210 by 297 "
                        "mm) by ") +
                amount +
                ". The whole drawing is in dish-sheets.ps, tiled at true size "
                "over 2 sheets of that paper to trim and tape together as that "
                "file says.\n");
  EXPECT_EQ(count_of(read_file(dir + "/dish-sheets.ps"), "\n% sheet "), 2);
}

TEST(DishTemplate, ADeepLargeDishRunsOffTwoSides) {
  // 1000 mm at f/D 0.3: 208 mm deep, 500 mm of radius.
  const std::string dir = make_temp_dir();
  const RunResult r = make_template(dir, "1000 y 0.3 ", "big.ps");
  const Rendering g = render_bbox(dir + "/big.ps");
  ASSERT_TRUE(g.ok) << g.messages;
  ASSERT_EQ(g.pages.size(), 1u);
  const DrawnBox& b = g.pages[0];
  // Depth is D^2 / (16 f) = 1000000 / 4800 = 208.3 mm with f = 300 mm. The label is still in this
  // file, so the test also needs it to stay inside the edges of the curve.
  EXPECT_NEAR(b.xmax - 50, 1000 * 1000 / (16 * 300.0), 0.5 + kHalfLine);
  EXPECT_NEAR(260 - b.ymin, 500, 0.5 + kHalfLine);
  char text[400];
  // 208 mm deep and 500 mm tall: two columns and two rows of A4 windows
  // (190 by 277 mm, stepping 180 by 267 mm).
  std::snprintf(text, sizeof text,
                "by %.1f mm on the right and %.1f mm at the bottom. The whole "
                "drawing is in big-sheets.ps, tiled at true size over 4 sheets "
                "of that paper to trim and tape together as that file says.\n",
                b.xmax - 210, -b.ymin);
  EXPECT_TRUE(has(r.err, text)) << r.err;
  // One line end in all: two overrun sides still give a single warning.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

// The curve spans x from 50 to 80 mm and y from 260 down to 110 mm, well inside the page, so
// neither the warning nor anything else may reach the error stream.
TEST(DishTemplate, ASmallDishFitsTheSheetSilently) {
  const std::string dir = make_temp_dir();
  const RunResult r = make_template(dir, "300 n 30", "small.ps");
  EXPECT_EQ(r.err, "");
  const Rendering g = render_bbox(dir + "/small.ps");
  ASSERT_TRUE(g.ok) << g.messages;
  const DrawnBox& b = g.pages.at(0);
  EXPECT_GE(b.xmin, 0);
  // 210 mm is the width of A4 and 279.4 mm the height of US Letter, the smaller of the two papers
  // in each direction, so passing here means fitting on both.
  EXPECT_LE(b.xmax, 210);
  EXPECT_GE(b.ymin, 0);
  EXPECT_LE(b.ymax, 279.4);
}

// The unit setting may change only the comment lines. The label and the drawing stay in
// millimetres: 12 inches is labelled 304.8mm.
TEST(DishTemplate, InchesInTheCommentsMillimetresInTheDrawing) {
  const std::string dir = make_temp_dir();
  // The two newlines after y give an empty description, which the file must still show as its pair
  // of percent signs.
  const RunResult r = run_kovris(
      std::string(kUnitsToInches) +
          script('d', "10000 12 n 1.5 y\n\ninch.ps").substr(1),
      dir);
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> l = split_lines(read_file(dir + "/inch.ps"));
  ASSERT_GT(l.size(), 30u);
  const std::string ps = read_file(dir + "/inch.ps");
  EXPECT_EQ(line_with(ps, "% template for "),
            "% template for 12  inches  parabolic dish");
  EXPECT_EQ(line_with(ps, "% with f/d = "),
            "% with f/d = 0.5 and focal length = 6  inches ");
  EXPECT_EQ(description_line(ps), "%%");
  EXPECT_EQ(line_with(ps, "(Template for "),
            "(Template for 304.8mm dish with f/d = 0.5 ) show");
  const Rendering g = render_bbox(without_label(dir, "inch.ps"));
  ASSERT_TRUE(g.ok) << g.messages;
  const DrawnBox& b = g.pages.at(0);
  // Both edges of the box are measured here, so the line adds half its width twice. The 1.5 is the
  // depth; the 6 below is the radius, which equals the focal length only because f/D is 0.5.
  EXPECT_NEAR(b.xmax - b.xmin, 1.5 * 25.4 + 2 * kHalfLine, 0.5 + kHalfLine);
  EXPECT_NEAR(b.ymax - b.ymin, 6 * 25.4 + 2 * kHalfLine, 0.5 + kHalfLine);
}

TEST(DishTemplate, RefusedBeyondTwentyMetres) {
  const std::string dir = make_temp_dir();
  const RunResult r = run_kovris(script('d', "10000 20001 y 0.5 yes"), dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "No template: the dish template is drawn for diameters up to "
            "20000 mm; no file is written.\n");
  EXPECT_FALSE(has(r.out, "description line"));
  // The rest of the "yes" line is thrown away: the pause takes "c", Q ends.
  EXPECT_FALSE(has(r.out, "Huh?"));
}

TEST(DishTemplate, AFileThatCannotBeOpenedIsReportedOnly) {
  const std::string dir = make_temp_dir();
  const RunResult r = make_template(dir, "600 n 75", "no-such-dir/dish.ps");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "Cannot open output file for output: no-such-dir/dish.ps: No such "
            "file or directory");
  EXPECT_FALSE(file_exists(dir + "/no-such-dir"));
}

// ---------------------------------------------------------------- entry O

const char kOffsetHead[] =
    "\n\nOFFSET PARABOLIC DISH ANTENNA CALCULATIONS \n\n"
    "\nFrequency in MHz: ";
// The heading belongs to the first prompt, so it comes again when the large axis is refused or
// both axes are asked again, but not when only the small axis is refused.
const char kAxes[] =
    "\nPLEASE ENTER:\n"
    "\nDiameter of large axis of dish in mm.  : "
    "\nDiameter of small axis of dish in mm.  : ";
const char kDeepest[] =
    "\nDepth of dish at deepest point in mm.  : "
    "\nDistance of deepest point from bottom edge along large axis  in mm.  : ";

// The figures can be checked against each other. With f = 314.69 mm and a top edge 549.85 mm from
// the axis, that edge lies 549.85^2 / (4f) = 240.2 mm deep. Then f + 240.2 gives the 554.86 mm to
// the focus, atan(549.85 / 240.2) the 66.4 degrees, and the chord comes back to 600 mm. The gain
// is that of a round dish as wide as the small axis, 540 mm.
TEST(OffsetEntry, WorkedExampleByteForByte) {
  const RunResult r = run_kovris(script('o', "10000\n600\n540\n55\n270"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(
      entry_output(r.out),
      std::string(kOffsetHead) + kAxes + kDeepest +
          "\nFocal length = 314.7  mm.  \n"
          "\nThis offset reflector is a section of a full parabola with a "
          "diameter \nof 1099.7  mm.  "
          "whose vertex is at the bottom edge of the offset reflector.\n"
          "The full parabola has an f/D = 0.29, which determines "
          "criticality of focal \nlength."
          "\n\nThe focal point of the dish is 314.69  mm.  from the bottom "
          "edge of the \nreflector and 554.86  mm.  from the top edge of the "
          "reflector.\n"
          " \nFor operation with the main beam on the horizon with the feed "
          "at the bottom, \nthe dish must be tilted forward so that the large "
          "axis is 66.4 degrees \nabove horizontal."
          "\n\nIllumination angle for feed = 82.3 degrees on the large axis "
          "and 83.2 degrees \non the small axis.  "
          "A feedhorn with a 3 dB beamwidth of 48.5 degrees is \nneeded,"
          "equivalent to the feed for a conventional dish with f/D = 0.66"
          "\n\nGain at 50% efficiency = 32 dBi "
          "\nIf you do really well, you might get 60% efficiency for a gain "
          "= 32.8 dBi "
          "\n\nTo design a feedhorn, use f/D = 0.66 in Menu option F");
}

// Goes to the error stream while the question after it goes to the output, so tests check the two
// separately. Entries O and T share both texts.
const char kWarning[] =
    " WARNING - Large diameter smaller than small diameter\n\n";
const char kRetry[] = " Enter 0 to continue, 1 to try again: ";

TEST(OffsetEntry, AxesTheWrongWayRound) {
  // 1 asks both again.
  RunResult r = run_kovris(script('o', "10000 540 600 1 600 540 55 270"));
  EXPECT_EQ(r.err, kWarning);
  EXPECT_TRUE(has(entry_output(r.out),
                  std::string(kAxes) + kRetry + kAxes + kDeepest +
                      "\nFocal length = 314.7  mm.  \n"));
  // 5 goes on like 0, and entry O then has no tilt: it says so and ends.
  for (const char* go_on : {"5", "0"}) {
    // Input for the entry stops at this answer: entry O must end before asking for the depth. Had
    // it asked, the prompt would show in the exact output comparison below.
    r = run_kovris(script('o', std::string("10000 540 600 ") + go_on));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, std::string(kWarning) +
                         "The small axis is longer than the large axis, so "
                         "the tilt of the dish is undefined (no angle has a "
                         "sine above 1); no results are given.\n");
    EXPECT_EQ(entry_output(r.out),
              std::string(kOffsetHead) + kAxes + kRetry);
    EXPECT_FALSE(has(r.out, "Huh?"));
  }
}

TEST(OffsetEntry, SearchFailureKeepsItsMessageAndGivesNoResults) {
  // The search gives up after 500 trials: its last trial found nothing, so
  // after the message the entry ends without figures.
  const RunResult r = run_kovris(script('o', "10000 600 360 42 450"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "\n\n\nCurve fitting for offset reflector failed - send input data "
            "to ZEMLAK\n");
  EXPECT_EQ(entry_output(r.out), std::string(kOffsetHead) + kAxes + kDeepest);
  EXPECT_FALSE(has(r.out, "Huh?"));
}

TEST(OffsetEntry, NoPositiveTaperIsSaidInWords) {
  // A very deep small dish: the feed would see the small axis over 254
  // degrees.
  const RunResult r = run_kovris(script('o', "10000 100 5 2 10"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string out = entry_output(r.out);
  EXPECT_TRUE(has(out, " degrees \non the small axis.  A feedhorn with a 3 dB "
                       "beamwidth of no real value (the space attenuation to "
                       "the rim across the small axis is already 10 dB or "
                       "more) is \nneeded,equivalent to the feed for a "
                       "conventional dish with f/D = 0.022\n\nGain at 50% "))
      << out;
  expect_no_undefined_numbers(out);
}

// Two ways to fail before any result. 1e-20 vanishes when added to sizes in the hundreds, which
// leaves no curve to fit. 1e200 squared is 1e400, above the largest double of about 1.8e308. The
// axes are equal in that case, so the warning about their order stays out of the way.
TEST(OffsetEntry, MeasurementsWithoutAParabolaEndTheEntry) {
  // A depth lost against the axes: the three points on one line.
  RunResult r = run_kovris(script('o', "10000 600 540 1e-20 270"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "These measurements give no parabola through the bottom edge, the "
            "deepest point and the top edge; no results are given.\n");
  EXPECT_EQ(entry_output(r.out), std::string(kOffsetHead) + kAxes + kDeepest);
  // Sizes whose products leave the range of a double.
  r = run_kovris(script('o', "10000 1e200 1e200 1e200 1e200"));
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(has(r.err, "beyond the numbers the program can hold")) << r.err;
  EXPECT_EQ(entry_output(r.out), std::string(kOffsetHead) + kAxes + kDeepest);
}

// Typed as 0 then 600, -1 then 540, 0 then 55, and 270 accepted at once. The valid values are the
// worked example's, so its 314.7 mm focal length must still come out.
TEST(OffsetEntry, SizesOfZeroOrLessAreRefused) {
  const RunResult r =
      run_kovris(script('o', "10000 0 600 -1 540 0 55 270"));
  EXPECT_EQ(r.err,
            "The answer 0 is not accepted here: enter a number greater than 0.\n"
            "The answer -1 is not accepted here: enter a number greater than 0.\n"
            "The answer 0 is not accepted here: enter a number greater than 0.\n");
  // A refused answer asks its whole prompt again, heading and all.
  EXPECT_EQ(entry_output(r.out).find(
                std::string(kOffsetHead) +
                "\nPLEASE ENTER:\n\nDiameter of large axis of dish in mm.  : "
                "\nPLEASE ENTER:\n\nDiameter of large axis of dish in mm.  : "
                "\nDiameter of small axis of dish in mm.  : "
                "\nDiameter of small axis of dish in mm.  : "
                "\nDepth of dish at deepest point in mm.  : "
                "\nDepth of dish at deepest point in mm.  : "
                "\nDistance of deepest point from bottom edge along large "
                "axis  in mm.  : "
                "\nFocal length = "),
            0u)
      << entry_output(r.out);
  EXPECT_TRUE(has(r.out, "\nFocal length = 314.7  mm.  \n"));
}

// ---------------------------------------------------------------- entry T

const char kFitHead[] =
    "\n\nTRIAL CURVE_FITTING FOR OFFSET PARABOLIC DISH ANTENNA \n\n"
    "\nFrequency in MHz: ";
const char kCount[] = "\nNumber of additional points for curve fitting: ";
const char kProgress[] = " Curve fitting, error = ";

/// The progress lines; the first follows the count prompt on its line.
std::vector<std::string> progress_lines(const std::string& out) {
  std::vector<std::string> lines;
  // Searching on from one past the last match steps to the next progress line. If the last line
  // has no line end, the length becomes huge and substr stops at the end of the text.
  for (std::size_t at = out.find(kProgress); at != std::string::npos;
       at = out.find(kProgress, at + 1))
    lines.push_back(out.substr(at, out.find('\n', at) - at));
  return lines;
}

/// The report lines from "Focal length" on (the same for O and T).
std::string report(const std::string& out) {
  const std::size_t at = out.find("\nFocal length = ");
  return at == std::string::npos ? "" : out.substr(at);
}

// Entry T searches for a focal length where entry O solves the same three points, so the two must
// agree on the same dish. With no further points the deepest point is the only one counted, hence
// "1 points".
TEST(FitEntry, WorkedExampleWithoutFurtherPoints) {
  const RunResult r = run_kovris(script('t', "10000 600 540 55 270 0"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string out = entry_output(r.out);
  EXPECT_EQ(out.find(std::string(kFitHead) + kAxes + kDeepest + kCount +
                     kProgress),
            0u);
  // One line per focal length, 240 to 600 mm by 0.1 mm, at the start-up
  // precision of 6 digits.
  const std::vector<std::string> lines = progress_lines(out);
  // (600 - 240) / 0.1 = 3600 trials. One more or less is allowed because 0.1 has no exact binary
  // value, so repeated steps can fall on either side of the end.
  EXPECT_NEAR(static_cast<double>(lines.size()), 3600, 1);
  EXPECT_EQ(lines.front(),
            " Curve fitting, error = 151.302,  minimum error = 87.8839");
  EXPECT_TRUE(has(out, "\nAverage surface error for 1 points on surface = "));
  // The same dish as entry O: vertex at the bottom edge, f/D 0.29, 66.4
  // degrees, the same feed and gains.
  const std::string fit = report(out);
  EXPECT_TRUE(has(fit, "\nFocal length = 314.7  mm.  \n"));
  EXPECT_TRUE(has(fit, "whose vertex is at the bottom edge of the offset "
                       "reflector.\nThe full parabola has an f/D = 0.29,"));
  EXPECT_TRUE(has(fit, "the large axis is 66.4 degrees \nabove horizontal."));
  const RunResult o = run_kovris(script('o', "10000 600 540 55 270"));
  const std::string three = report(entry_output(o.out));
  const std::string from = "\n\nIllumination angle";
  // From the feed angle on the two reports must be identical. The lines before it are compared
  // only through the rounded figures above.
  EXPECT_EQ(fit.substr(fit.find(from)), three.substr(three.find(from)));
}

// Both entries must run in one process, since the precision lives in the output stream. The
// session is therefore typed out in full, with c at each pause and q at the end. The figures are
// those of the previous test, 151.302 and 87.8839, cut to three digits.
TEST(FitEntry, ProgressKeepsThePrecisionEarlierOutputLeft) {
  // Entry D leaves 3 digits on the console; T's progress lines use them.
  const RunResult r = run_kovris(
      "\nd\n10000 600 n 75 n\nc\nt\n10000 600 540 55 270 0\nc\nq\n");
  const std::vector<std::string> lines = progress_lines(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), " Curve fitting, error = 151,  minimum error = 87.9");
}

// In order: 10001 refused and 600 taken, then 540, 55 and 270; counts -1 and 21 refused and 2
// taken; depth 601 refused and 100 taken at 30; depth -1 refused and 30 taken at 500. The two
// further points and the deepest one make the 3 in the report.
TEST(FitEntry, CountAndMeasurementsOutsideTheirRangesAreRefused) {
  const RunResult r = run_kovris(script(
      't', "10000 10001 600 540 55 270 -1 21 2 601 100 30 -1 30 500"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "The answer 10001 is not accepted here: enter a number greater "
            "than 0 and at most 10000.\n"
            "The answer -1 is not accepted here: enter a whole number from 0 "
            "to 20.\n"
            "The answer 21 is not accepted here: enter a whole number from 0 "
            "to 20.\n"
            "The answer 601 is not accepted here: enter a number from 0 to "
            "600.\n"
            "The answer -1 is not accepted here: enter a number from 0 to "
            "600.\n");
  EXPECT_TRUE(has(r.out, "\nAverage surface error for 3 points on surface = "));
}

// 393.701 inches is 10000.005 mm, just over the limit. A strict comparison in millimetres would
// refuse the very number the message offers, so the limit has to allow for its rounded form.
TEST(FitEntry, TheLargeAxisLimitInInchesIsShownAsTypedAndAccepted) {
  // 10000 mm is 393.7007874 inches: the refusal names 393.701, and 393.701
  // itself is accepted.
  const RunResult r = run_kovris(std::string(kUnitsToInches) +
                                 script('t', "10000 400 393.701 300 20 150 0"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "The answer 400 is not accepted here: enter a number greater than "
            "0 and at most 393.701.\n");
  EXPECT_NE(r.out.find("\nFocal length = "), std::string::npos);
}

// Each further point asks its depth first and then its distance, the order of the deepest point.
// The search output must follow the last prompt directly.
TEST(FitEntry, FurtherPointsAskedInOrder) {
  const RunResult r = run_kovris(script('t', "10000 600 540 55 270 2 30 100 40 500"));
  const std::string out = entry_output(r.out);
  const std::string ask =
      std::string(kCount) +
      "\nDepth of dish at next point in mm.  : "
      "\nDistance of next point from bottom edge along large axis  in mm.  : "
      "\nDepth of dish at next point in mm.  : "
      "\nDistance of next point from bottom edge along large axis  in mm.  : " +
      kProgress;
  EXPECT_TRUE(has(out, ask)) << out.substr(0, 600);
  EXPECT_TRUE(has(out, "Average surface error for 3 points on surface = "));
}

TEST(FitEntry, InchesForThePointsAndTheAverageError) {
  // The same dish typed in inches and in millimetres (25.4 mm each).
  const std::string inches = "10000 24 21 2.2 10.5 2 1.5 5 1.8 15";
  const std::string mm = "10000 609.6 533.4 55.88 266.7 2 38.1 127 45.72 381";
  const RunResult e =
      run_kovris(std::string(kUnitsToInches) + script('t', inches).substr(1));
  const RunResult m = run_kovris(script('t', mm));
  EXPECT_EQ(e.err, "");
  EXPECT_EQ(m.err, "");
  EXPECT_TRUE(has(e.out, "\nDepth of dish at next point in inches : "));
  EXPECT_TRUE(has(e.out, "\nDistance of next point from bottom edge along "
                         "large axis  in inches : "));
  // Reads the number that follows a piece of text; atof stops at the unit behind it. A missing
  // text gives NAN, which fails every EXPECT_NEAR instead of passing as zero.
  auto number_after = [](const std::string& out, const std::string& key) {
    const std::size_t at = out.find(key);
    return at == std::string::npos ? NAN
                                   : std::atof(out.c_str() + at + key.size());
  };
  const std::string avg = "Average surface error for 3 points on surface = ";
  const double avg_in = number_after(e.out, avg);
  const double avg_mm = number_after(m.out, avg);
  EXPECT_TRUE(has(e.out.substr(e.out.find(avg)), " inches \nFocal length = "));
  // Inch results are converted back before comparing. The average error may differ by 1 percent
  // and the focal length by 0.2 mm, since the two runs work from separately converted and rounded
  // numbers.
  EXPECT_NEAR(avg_in * 25.4, avg_mm, 0.01 * avg_mm);
  EXPECT_NEAR(number_after(e.out, "\nFocal length = ") * 25.4,
              number_after(m.out, "\nFocal length = "), 0.2);
}

TEST(FitEntry, NoTrialBelowTheStartingMinimumIsSaid) {
  // Twenty points 600 mm deep on a 600 mm dish.
  std::string points = "10000 600 540 55 270 20";
  // Distances run from 15 to 585 mm in steps of 30, and 600 mm is the greatest depth accepted on
  // this dish. All the answers therefore pass the range checks and the search itself has to fail.
  for (int i = 1; i <= 20; ++i) points += " 600 " + std::to_string(30 * i - 15);
  const RunResult r = run_kovris(script('t', points));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "No fit was found: every trial of the search left a squared error of "
            "1000000 mm^2 or more over these points; no results are given.\n");
  EXPECT_FALSE(has(r.out, "Average surface error"));
  EXPECT_FALSE(has(r.out, "Focal length"));
}

TEST(FitEntry, VertexBelowTheBottomEdgeAndNoTaper) {
  // A deep narrow dish: the best parabola has its vertex 136 mm below the
  // bottom edge, and the small axis seen over 335 degrees has no taper.
  const RunResult r = run_kovris(script('t', "10000 600 60 500 300 0"));
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(has(r.out, "A feedhorn with a 3 dB beamwidth of no real value"))
      << r.out;
  const std::string out = entry_output(r.out);
  EXPECT_TRUE(has(out, "  mm.  below\nthe bottom edge of the offset "
                       "reflector.  The full parabola has \nan f/D = "))
      << out;
  // Covers the wording for a vertex off the reflector, which gives both offsets, behind and below.
  // The worked example only reaches the sentence for a vertex at the bottom edge.
  EXPECT_TRUE(has(out, "whose vertex is 16.74  mm.  behind and 136  mm.  "
                       "below"))
      << report(out);
  expect_no_undefined_numbers(out);
}

// The same wrong order of axes ends entry O, whose tilt needs a sine of small over large axis.
// Entry T must warn in the same words, take 5 as consent to go on, and still deliver a fit without
// undefined numbers.
TEST(FitEntry, SmallAxisLongerThanTheLargeGoesOn) {
  const RunResult r = run_kovris(script('t', "10000 540 600 5 55 270 0"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, kWarning);
  EXPECT_TRUE(has(r.out, "Average surface error for 1 points on surface = "));
  expect_no_undefined_numbers(entry_output(r.out));
}

}  // namespace
