// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The cone commands (cone, optimum-cone, w2imu) against their entries: for
// each design the built program runs both ways, as a command and as the
// dialogue answering the same values, and the two must agree byte for
// byte: the result lines, the messages, the template files. The --json
// object is read back by Python's json module and each figure, shown with
// the digits the dialogue uses, must be the figure the dialogue printed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/support/command_pairs.h"
#include "dialogue/support/commands.h"
#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/pipe.h"

namespace {

// Checks the three cone commands by running the built program and comparing it with the dialogue
// given the same answers. Tables of designs, templates and refusals pair a command line with a
// scripted session, and shared helpers run both and compare them. Segments mark which stretch of
// the dialogue's text holds the results, and figures tie a JSON key to the words around the same
// number in that text. The remaining tests measure a drawn template and check failures, usage
// errors and help directly.
const char kFlareTemplateQuestion[] =
    "\nDo you want to make a PostScript template for the flare section[Yes "
    "or No]?  ";

// The entries' result lines, as the segments that hold them.

/// From the end of `question`, which names the unit of its answer, asked
/// in the metric or the inch setting.
std::string asked_in(const char* question, bool inches) {
  // The marker takes in the unit and the colon, so the segment begins where the whole question
  // ends and the unit's name is not taken for part of the results.
  return std::string(question) + unit_text(inches) + ": ";
}

// The results stand between the last question of the design and the offer of a template, so these
// two texts bound the segment.
std::vector<Segment> cone_length_results(bool inches) {
  return {{asked_in("\nEnter axial length of horn in ", inches),
           kTemplateQuestion}};
}
// A constant serves here because the question asks for degrees and reads the same in the metric
// and the inch setting.
const std::vector<Segment> kConeFlareResults = {
    {" \n Enter Flare half-angle in degrees: ", kTemplateQuestion}};
std::vector<Segment> optimum_results(bool inches) {
  return {{asked_in("\nEnter input circular waveguide diameter of horn in ",
                    inches),
           kTemplateQuestion}};
}
std::vector<Segment> w2imu_results(bool inches) {
  return {{asked_in("\nEnter aperture diameter of dual-mode horn in ", inches),
           kFlareTemplateQuestion}};
}
// Two segments are needed because the results come in two places: the suggested aperture follows
// the f/D answer, and the horn's figures follow the aperture answer. The questions between them
// are left out, since a command asks none.
std::vector<Segment> w2imu_suggested_results(bool inches) {
  return {{" \n Enter f/D ratio: ", "\nENTER DESIRED PHYSICAL DIMENSIONS"},
          {asked_in("\nEnter aperture diameter of dual-mode horn in ", inches),
           kFlareTemplateQuestion}};
}

// A figure holds its JSON key, the number of digits, the words before and after the number in the
// dialogue's text, and a flag that is true for lengths, whose keys end in _mm. The words must
// match the dialogue's text exactly, blanks included.
const Figure kConeSimpleGain = {"simple_gain_dbi", 3,
                                "gain for conical horn = ", " dBi at ", false};
const Figure kConeGain = {"gain_dbi", 3, "after phase error correction = ",
                          " dBi at ", false};
// Five digits keep a frequency such as 10368 whole; with three, "%g" would show it as 1.04e+04.
const Figure kConeFreq = {"input.freq_mhz", 5, " dBi at ", " MHz", false};
// Entry G words the same angle as "with a flare half-angle", with a small f, so kOptimumFigures
// has its own row for this key.
const Figure kFlare = {"flare_half_angle_deg", 3, "Flare half-angle = ",
                       " degrees\n", false};

// The mouth diameter is compared at four digits and the other lengths at three; a changed count
// here would no longer match the number as the dialogue prints it.
const std::vector<Figure> kOptimumFigures = {
    {"mouth_diameter_mm", 4, "has an aperture diameter = ", " ", true},
    {"flare_half_angle_deg", 3, "with a flare half-angle = ", " degrees",
     false},
    {"axial_length_mm", 3, "and an axial length = ", " ", true},
    kConeGain,
    kConeFreq};

const std::vector<Figure> kW2imuFigures = {
    kFlare,
    {"phasing_section_length_mm", 3, "Output phasing section length = ", " ",
     true}};

// These figures are printed after the file name has been answered, so a design that lists them
// also needs the segment that starts at kFileQuestion.
const std::vector<Figure> kTemplateFigures = {
    {"inner_radius_mm", 3, "Inner radius = ", " ", true},
    {"outer_radius_mm", 3, "Outer radius = ", " ", true},
    {"rotation_angle_deg", 3, "Rotation angle = ", " degrees", false}};

/// A cone's phase centre, which the entry does not compute.
const std::pair<const char*, const char*> kUnknownCentre = {
    "phase_centre_wavelengths", "phase_centre_words"};

/// The question after the template's description, and the template's
/// dimensions after it.
const char kFileQuestion[] =
    "File name for Conical horn template (should be .PS ): ";

// The first list is taken by value and extended as a copy, so shared lists stay as they are for
// the other designs.
std::vector<Segment> plus(std::vector<Segment> a,
                          const std::vector<Segment>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The same for figures. Calls can be nested, as the w2imu design with a template does to join the
// suggestion, the horn's figures and the template's.
std::vector<Figure> plus(std::vector<Figure> a, const std::vector<Figure>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The numbers can be checked by hand. For the first cone the flare is atan((100 - 20) / 2 / 150) =
// 14.9 degrees, and a flare of 15 degrees gives 40 / tan(15) = 149 mm. At 10000 MHz the wavelength
// is 29.98 mm. A round waveguide then carries its second mode, TM01, from a diameter of 22.95 mm,
// which is why 24 mm draws a warning in optimum-cone. The TM11 window runs from 29.98 / 0.82 =
// 36.560 to 29.98 / 0.81983 = 36.568 mm, and 36.562 lies inside it.
std::vector<Design> designs() {
  // Each row gives a name, the command's arguments, the session, the result segments, the figures,
  // pairs of keys for a figure that is missing and the words explaining it, the expected warnings
  // and, for some, the typed value under its JSON key. Typed values stay in the user's unit: the
  // cone in inches has 6 for axial_length_mm. In a session blanks part the answers, but the
  // description and the file name follow line feeds because each is a line of its own. A closing n
  // declines the template.
  return {
      // ---- kovris cone: entry C. The worked example: 14.9 degrees,
      // 17.6 and 19 dBi; with 15 degrees, 149 mm.
      {"cone by its length",
       {"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
        "--length", "150"},
       session('c', "10000 20 100 L 150 n", false),
       cone_length_results(false),
       {kFlare, kConeSimpleGain, kConeGain, kConeFreq},
       {kUnknownCentre}, {}, {{"axial_length_mm", 150, true}}},
      {"cone with its template",
       {"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
        "--length", "150", "--template", "t.ps", "--description", "t"},
       session('c', "10000 20 100 L 150 y\nt\nt.ps", false),
       plus(cone_length_results(false), {{kFileQuestion, ""}}),
       plus({kFlare, kConeSimpleGain, kConeGain, kConeFreq}, kTemplateFigures),
       {kUnknownCentre}, {}, {{"axial_length_mm", 150, true}}},
      {"cone by its flare",
       {"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
        "--flare", "15"},
       session('c', "10000 20 100 F 15 n", false),
       kConeFlareResults,
       {{"axial_length_mm", 3, "Axial length = ", " ", true}, kConeSimpleGain,
        kConeGain, kConeFreq},
       {kUnknownCentre}, {}, {{"flare_half_angle_deg", 15, false}}},
      {"cone whose phase error is beyond the loss model",
       {"cone", "--freq", "10000", "--guide", "20", "--aperture", "300",
        "--length", "20"},
       session('c', "10000 20 300 l 20 n", false),
       cone_length_results(false), {kFlare, kConeSimpleGain},
       {{"gain_dbi", "gain_words"}, kUnknownCentre}, {},
       {{"axial_length_mm", 20, true}}},
      {"cone in inches",
       {"cone", "--freq", "10368", "--guide", "0.8", "--aperture", "4",
        "--length", "6", "--inches"},
       session('c', "10368 0.8 4 L 6 n", true),
       cone_length_results(true),
       {kFlare, kConeSimpleGain, kConeGain, kConeFreq}, {kUnknownCentre}, {},
       {{"axial_length_mm", 6, true}}},
      // ---- kovris optimum-cone: entry G. The worked example: 132 mm,
      // 19.9 degrees, 155 mm, 20 dBi.
      {"optimum-cone 20 dBi",
       {"optimum-cone", "--freq", "10000", "--gain", "20", "--guide", "20"},
       session('g', "10000 20 20 n", false),
       optimum_results(false), kOptimumFigures, {kUnknownCentre}, {}},
      {"optimum-cone on an over-moded waveguide, a warning only",
       {"optimum-cone", "--freq", "10000", "--gain", "20", "--guide", "24"},
       session('g', "10000 20 24 n", false),
       optimum_results(false), kOptimumFigures, {kUnknownCentre},
       {"WARNING - waveguide can propagate additional modes"}},
      {"optimum-cone in inches",
       {"optimum-cone", "--freq", "24048", "--gain", "17.5", "--guide",
        "0.35", "--inches"},
       session('g', "24048 17.5 0.35 n", true),
       optimum_results(true), kOptimumFigures, {kUnknownCentre}, {}},
      {"optimum-cone with its template, in inches",
       {"optimum-cone", "--freq", "24048", "--gain", "17.5", "--guide",
        "0.35", "--inches", "--template", "t.ps", "--description", "t"},
       session('g', "24048 17.5 0.35 y\nt\nt.ps", true),
       plus(optimum_results(true), {{kFileQuestion, ""}}),
       plus(kOptimumFigures, kTemplateFigures), {kUnknownCentre}, {}},
      // ---- kovris w2imu: entry W. The worked example: 1.41 wavelengths
      // and 42.3 mm suggested; 31.8 degrees and 54 mm.
      {"w2imu with a suggestion",
       {"w2imu", "--freq", "10000", "--fd", "0.6", "--guide", "20",
        "--aperture", "42"},
       session('w', "10000 y 0.6 20 42 n", false),
       w2imu_suggested_results(false),
       plus({{"suggested_mouth_diameter_wavelengths", 3,
              "Estimated aperture diameter = ", " wavelengths", false},
             {"suggested_mouth_diameter_mm", 3, " wavelengths = ", " ", true}},
            kW2imuFigures),
       {}, {}},
      // f/D 0.4 suggests 0.94 wavelengths, below the 35.26 mm that carries
      // the TM11 mode at 10368 MHz: no suggestion, in words.
      {"w2imu whose suggestion is too small for TM11",
       {"w2imu", "--freq", "10368", "--fd", "0.4", "--guide", "20",
        "--aperture", "42"},
       session('w', "10368 y 0.4 20 42 n", false),
       w2imu_suggested_results(false), kW2imuFigures,
       {{"suggested_mouth_diameter_wavelengths", "suggested_mouth_diameter_words"},
        {"suggested_mouth_diameter_mm", "suggested_mouth_diameter_words"}},
       {}},
      {"w2imu without",
       {"w2imu", "--freq", "10368", "--guide", "21", "--aperture", "45"},
       session('w', "10368 n 21 45 n", false),
       w2imu_results(false), kW2imuFigures, {}, {}},
      // An aperture between wavelength / 0.82 (the TM11 test) and
      // wavelength / 0.81983 (the TM11 cutoff): no phasing length.
      {"w2imu whose TM11 mode does not propagate",
       {"w2imu", "--freq", "10000", "--guide", "20", "--aperture", "36.562"},
       session('w', "10000 n 20 36.562 n", false),
       w2imu_results(false), {kFlare},
       {{"phasing_section_length_mm", "phasing_section_length_words"}}, {}},
      {"w2imu with its flare's template",
       {"w2imu", "--freq", "10000", "--fd", "0.6", "--guide", "20",
        "--aperture", "42", "--template", "t.ps", "--description", "t"},
       session('w', "10000 y 0.6 20 42 y\nt\nt.ps", false),
       plus(w2imu_suggested_results(false), {{kFileQuestion, ""}}),
       plus({{"suggested_mouth_diameter_wavelengths", 3,
              "Estimated aperture diameter = ", " wavelengths", false},
             {"suggested_mouth_diameter_mm", 3, " wavelengths = ", " ", true}},
            plus(kW2imuFigures, kTemplateFigures)),
       {}, {}},
      {"w2imu in inches",
       {"w2imu", "--freq", "10368", "--fd", "0.65", "--guide", "0.8",
        "--aperture", "1.8", "--inches"},
       session('w', "10368 y 0.65 0.8 1.8 n", true),
       w2imu_suggested_results(true),
       plus({{"suggested_mouth_diameter_wavelengths", 3,
              "Estimated aperture diameter = ", " wavelengths", false},
             {"suggested_mouth_diameter_mm", 3, " wavelengths = ", " ", true}},
            kW2imuFigures),
       {}, {}},
  };
}

TEST(ConeCommands, TextAsTheDialoguesResultLinesAndItsMessages) {
  // Every design runs here, those with a template too, so a message or result line that only a
  // template brings is compared as well.
  for (const Design& d : designs()) expect_text_as_the_dialogues(d);
}

TEST(ConeCommands, JsonFiguresAreTheDialoguesAtItsDigits) {
  // The same table serves both tests, so a new row is checked as text and as JSON without further
  // code.
  expect_json_figures_of_every_design(designs());
}

// ------------------------------------------------------------- templates

std::vector<TemplateDesign> template_designs() {
  // The arguments carry no --template and the answers stop before the template question, because
  // the file names stand apart at the end of each row. Their endings cover the DXF, PostScript and
  // PDF forms, and the 5760 MHz cone also expects a second PDF with its sheets. In the inch row
  // 0.8 and 1.65 inches are 20.32 and 41.91 mm, so the waveguide stays between 17.57 and 22.95 mm
  // and the aperture above the 36.56 mm that TM11 needs.
  return {
      {"cone as DXF",
       {"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
        "--length", "150"},
       'c', "10000 20 100 L 150", "", false, {"t.dxf"}},
      {"optimum-cone, PostScript",
       {"optimum-cone", "--freq", "10000", "--gain", "20", "--guide", "20"},
       'g', "10000 20 20", "", false, {"t.ps"}},
      {"optimum-cone off the sheet, PDF and its sheets",
       {"optimum-cone", "--freq", "5760", "--gain", "22", "--guide", "36"},
       'g', "5760 22 36", "", false, {"t.pdf", "t-sheets.pdf"}},
      {"w2imu flare, PostScript, inches",
       {"w2imu", "--freq", "10000", "--fd", "0.6", "--guide", "0.8",
        "--aperture", "1.65", "--inches"},
       'w', "10000 y 0.6 0.8 1.65", "", true, {"t.ps"}},
  };
}

TEST(ConeCommands, TemplatesAreTheDialoguesByteForByte) {
  // Comparing bytes catches differences that a rendering would hide, such as a changed comment or
  // number format.
  expect_templates_as_the_dialogues(template_designs());
}

TEST(ConeCommands, TheConeTemplateIsTrueToSize) {
  // The worked example's flat pattern, worked here from the cone itself:
  // flare half-angle atan(40 / 150); radii 10 and 50 mm over its sine; a
  // sector of 360 sin(angle) degrees from 90 degrees, its apex at (outer +
  // 25, 140) mm, here from 90 to 182.8 degrees. Ghostscript measures the lines (labels left out), half
  // the 1 pt line width (0.176 mm) beyond them.
  const std::string dir = make_temp_dir();
  // The template is named without a folder, so it lands in the temporary folder passed as the last
  // argument, where the rendering below looks for it.
  const RunResult r = run_kovris_with(
      {"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
       "--length", "150", "--template", "c.ps"},
      "", dir);
  // A failed run leaves no file worth measuring, so the test stops here and shows the program's
  // message.
  ASSERT_EQ(r.status, 0) << r.err;
  // 40 mm is the difference of the radii, (100 - 20) / 2, over the axial length of 150 mm, which
  // gives 14.93 degrees.
  const double theta = std::atan(40.0 / 150.0);
  // Unrolled, the mouth's edge lies at the slant distance from the cone's tip: 50 / 0.25766 =
  // 194.05 mm.
  const double outer = 50.0 / std::sin(theta);
  // The mouth's circumference, 2 pi x 50 mm, becomes an arc of radius 50 / sin(theta), so the
  // sector spans 360 sin(theta) = 92.76 degrees. M_PI / 180 turns the sum into radians for
  // std::sin below.
  const double end = (90.0 + 360.0 * std::sin(theta)) * M_PI / 180.0;
  const double apex_x = outer + 25.0, apex_y = 140.0;
  // A point is 1/72 inch and the stroke is centred on its path, so half of its width lies outside
  // the outline.
  const double half_line = 0.5 * 25.4 / 72.0;
  // Labels have to go because the box encloses everything drawn, and text beyond the outline would
  // widen it.
  const Rendering bbox = render_bbox(
      with_prologue(dir + "/c.ps", "lines", kLabelsLeftOut));
  ASSERT_TRUE(bbox.ok) << bbox.messages;
  // Checked before pages[0] is used, since an empty list would make that access invalid.
  ASSERT_EQ(bbox.pages.size(), 1u);
  const DrawnBox& b = bbox.pages[0];
  // The outer arc passes through 180 degrees: its leftmost point.
  EXPECT_NEAR(b.xmin, apex_x - outer - half_line, 0.2);
  // The sector starts at 90 degrees, straight above the apex, and opens to the left, so nothing
  // reaches further right than the apex: 219.05 + 0.18 = 219.23 mm.
  EXPECT_NEAR(b.xmax, apex_x + half_line, 0.2);
  // The top is the outer end of that first edge, 140 + 194.05 + 0.18 = 334.23 mm.
  EXPECT_NEAR(b.ymax, apex_y + outer + half_line, 0.2);
  // Past 180 degrees the arc drops below the apex, so its far end is the lowest point: sin(182.76
  // degrees) is -0.0481, which gives 140 - 9.34 - 0.18 = 130.48 mm.
  EXPECT_NEAR(b.ymin, apex_y + outer * std::sin(end) - half_line, 0.2);
}

TEST(ConeCommands, ATemplateThatCannotBeWrittenFailsWithStatus1) {
  // Both forms run because they report differently: the message goes to the error stream either
  // way, and --json adds an error object on the output.
  for (bool json : {false, true}) {
    std::vector<std::string> args = {"cone", "--freq", "10000", "--guide",
                                     "20", "--aperture", "100", "--length",
                                     "150", "--template", "/no/such/dir/c.ps"};
    if (json) args.push_back("--json");
    const RunResult r = run_kovris_with(args);
    // A file that cannot be written is status 1, apart from the status 2 of refused values and
    // usage errors.
    EXPECT_EQ(r.status, 1);
    const std::string said =
        "Cannot open output file for output: /no/such/dir/c.ps: No such "
        "file or directory";
    EXPECT_EQ(r.err, "kovris cone: " + said + "\n");
    // Without --json the output must be empty: the design itself is valid, yet its result lines
    // are not printed when the template fails.
    EXPECT_EQ(r.out, json ? "{\"error\": \"" + said + "\"}\n" : "");
  }
}

// ------------------------------------------------------------- refusals

std::vector<Refusal> refusals() {
  // Each row has the arguments, the option named before the message, the message, and a session
  // that gives the bad value and then good ones. The limits at 10000 MHz follow from the 29.98 mm
  // wavelength: a round waveguide carries TE11 from 17.57 mm and TM01 from 22.95 mm, so guides of
  // 17 and 17.5 mm are below cutoff and 23 mm has one mode too many. TM11 needs about 36.56 mm, so
  // a 30 mm aperture is too small.
  return {
      {{"cone", "--freq", "10000", "--guide", "17.5", "--aperture", "100",
        "--length", "150"},
       "--guide and --aperture: ",
       "ERROR - frequency below waveguide cutoff",
       session('c', "10000 17.5 100 20 100 L 150 n", false)},
      {{"cone", "--freq", "10000", "--guide", "20", "--aperture", "19",
        "--length", "150"},
       "--guide and --aperture: ",
       "ERROR - aperture smaller than waveguide",
       session('c', "10000 20 19 20 100 L 150 n", false)},
      {{"cone", "--freq", "10000", "--guide", "23", "--aperture", "100",
        "--length", "150"},
       "--guide and --aperture: ",
       "WARNING - waveguide can propagate additional modes",
       session('c', "10000 23 100 20 100 L 150 n", false)},
      {{"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
        "--flare", "90"},
       "--flare: ",
       "The answer 90 is not accepted here: enter a number greater than 0 and "
       "less than 90.",
       session('c', "10000 20 100 F 90 15 n", false)},
      {{"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
        "--length", "0"},
       "--length: ",
       "The answer 0 is not accepted here: enter a number greater than 0.",
       session('c', "10000 20 100 L 0 150 n", false)},
      // atan(15 / 1e300) = 8.59e-298 degrees: no horn; nor the 8.59e+302 mm
      // that 1e-300 degrees would take (15 x 57.29578 / 1e-300).
      {{"cone", "--freq", "10000", "--guide", "20", "--aperture", "50",
        "--length", "1e300"},
       "--length: ",
       "An axial length of 1e+300 mm is too long for a horn: the flare "
       "half-angle would be 8.59e-298 degrees. Enter a length of at most "
       "1e+06 mm.",
       session('c', "10000 20 50 L 1e300 150 n", false)},
      {{"cone", "--freq", "10000", "--guide", "20", "--aperture", "50",
        "--flare", "1e-300"},
       "--flare: ",
       "A flare half-angle of 1e-300 degrees is too small for a horn: the "
       "axial length would be 8.59437e+302 mm. Enter a larger angle, for a "
       "length of at most 1e+06 mm.",
       session('c', "10000 20 50 F 1e-300 15 n", false)},
      {{"cone", "--freq", "10000", "--guide", "20", "--aperture", "20",
        "--length", "150", "--template", "c.ps"},
       "",
       "A straight tube (aperture as wide as the waveguide) has no cone to "
       "unroll: no template is written.",
       session('c', "10000 20 20 L 150 y", false)},
      {{"optimum-cone", "--freq", "10000", "--gain", "25.5", "--guide", "20"},
       "--gain: ",
       "Gain must be between 10 and 25 dB",
       session('g', "10000 25.5 20 20 20 n", false)},
      {{"optimum-cone", "--freq", "10000", "--gain", "10.2", "--guide", "20"},
       "--gain: ",
       "A gain of 10.2 dBi needs an aperture under 1.5 wavelengths, which has "
       "no flare angle: enter a gain from 10.645 to 25 dBi.",
       session('g', "10000 10.2 20 20 n", false)},
      {{"optimum-cone", "--freq", "10000", "--gain", "20", "--guide", "17"},
       "--guide: ",
       "ERROR - frequency below waveguide cutoff",
       session('g', "10000 20 17 20 20 n", false)},
      {{"w2imu", "--freq", "10000", "--guide", "20", "--aperture", "30"},
       "--guide and --aperture: ",
       "ERROR - aperture too small for TM11 mode",
       session('w', "10000 n 20 30 20 42 n", false)},
      {{"w2imu", "--freq", "10000", "--guide", "20", "--aperture", "52"},
       "--guide and --aperture: ",
       "WARNING - output section can propagate additional modes",
       session('w', "10000 n 20 52 20 42 n", false)},
      {{"w2imu", "--freq", "10000", "--guide", "17", "--aperture", "42"},
       "--guide and --aperture: ",
       "ERROR - frequency below input waveguide cutoff",
       session('w', "10000 n 17 42 20 42 n", false)},
      {{"w2imu", "--freq", "10000", "--fd", "0", "--guide", "20",
        "--aperture", "42"},
       "--fd: ",
       "The answer 0 is not accepted here: enter a number greater than 0 and "
       "at most 100.",
       session('w', "10000 y 0 0.6 20 42 n", false)},
  };
}

TEST(ConeCommands, RefusalsInTheDialoguesWordsWithStatus2) {
  // The sessions depend on what the dialogue asks again. After a bad guide or aperture the cone's
  // entry takes both anew, hence an option prefix naming both. A gain of 25.5 is followed by a
  // guide before the gain is given again, while 10.2 is followed directly by a new gain. The
  // straight tube has no second try: its session ends at the yes to a template.
  expect_refusals_as_the_dialogues(refusals());
}

TEST(ConeCommands, UsageErrorsAreOneLineWithStatus2) {
  struct Case {
    std::vector<std::string> args;
    const char* line;
  };
  // The rows cover a missing choice, two options that exclude each other, a value given to a
  // switch and a stray word. The --json=yes row also shows that this error stays plain text, with
  // no JSON object on the output.
  const Case cases[] = {
      {{"cone", "--freq", "10000", "--guide", "20", "--aperture", "100"},
       "kovris cone: give the axial length (--length) or the flare "
       "half-angle (--flare)\n"},
      {{"cone", "--freq", "10000", "--guide", "20", "--aperture", "100",
        "--length", "150", "--flare", "15"},
       "kovris cone: --length and --flare each set the other; give one\n"},
      {{"optimum-cone", "--freq", "10000", "--gain", "20", "--guide", "20",
        "--json=yes"},
       "kovris optimum-cone: --json takes no value\n"},
      {{"w2imu", "--freq", "10000", "--guide", "20", "42"},
       "kovris w2imu: unexpected argument '42' (kovris w2imu --help lists "
       "the options)\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = run_kovris_with(c.args);
    EXPECT_EQ(r.status, 2) << c.line;
    // Comparing the whole stream also proves that the message is a single line and that nothing
    // follows it.
    EXPECT_EQ(r.err, c.line);
    EXPECT_EQ(r.out, "") << c.line;
  }
}

TEST(ConeCommands, HelpListsEveryOption) {
  struct Case {
    const char* command;
    std::vector<const char*> options;
  };
  // Options shared by the three commands stand here once and are joined to each command's own list
  // below.
  const std::vector<const char*> common = {"--template", "--description",
                                           "--inches", "--json", "--help"};
  const Case cases[] = {
      {"cone", {"--freq", "--guide", "--aperture", "--length", "--flare"}},
      {"optimum-cone", {"--freq", "--gain", "--guide"}},
      {"w2imu", {"--freq", "--guide", "--aperture", "--fd"}},
  };
  const RunResult top = run_kovris_with({"--help"});
  for (const Case& c : cases) {
    // --help wins over anything else on the line.
    const RunResult r = run_kovris_with({c.command, "--bogus", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Searching with start position 0 accepts a match only at the very beginning, so the usage
    // line must come first.
    EXPECT_EQ(r.out.rfind(std::string("Usage: kovris ") + c.command + " ", 0),
              0u)
        << r.out;
    std::vector<const char*> all = c.options;
    all.insert(all.end(), common.begin(), common.end());
    for (const char* o : all)
      EXPECT_NE(r.out.find(o), std::string::npos) << c.command << " " << o;
    // At most 79 characters keeps a line from wrapping on a terminal of 80 columns.
    for (const std::string& line : split_lines(r.out))
      EXPECT_LE(line.size(), 79u) << line;
    // The program's own help lists the command.
    EXPECT_NE(top.out.find(std::string("\n  ") + c.command + " "),
              std::string::npos)
        << c.command;
  }
}

}  // namespace
