// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "lens/lens_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <cstdio>

#include "console/banner.h"
#include "console/console.h"
#include "console/test_support.h"
#include "console/units.h"
#include "lens/lens_design.h"
#include "lens/test_lens.h"

namespace {


// ------------------------------------------------------------- design


Lens worked_lens() { return design_lens(worked_lens_input()); }

// ------------------------------------------------------------- phase check

TEST(PhaseCheck, CompensateBeyondAFewHundredthsOfAWavelength) {
  // The unequal pairs appear both ways round because the size of the difference counts, not its
  // sign: 0.5 and 0.6 call for compensation in either order. A difference of exactly 0.062 does
  // not, while 0.0625 does.
  struct Case {
    double e, h;
    bool compensate;
  };
  // 0.0625 - 0.0005 is exactly 0.062 in binary: the limit itself.
  const Case cases[] = {{0.5, 0.6, true},   {0.6, 0.5, true},
                        {0.0, 0.062, false}, {0.062, 0.0, false},
                        {0.5, 0.55, false},  {0.0, 0.0625, true}};
  for (const Case& k : cases) {
    LensInput in = worked_lens_input();
    // The phase centres must be set before design_lens, which decides on compensation from them.
    in.feed.E_phase_center = k.e;
    in.feed.H_phase_center = k.h;
    const Lens lens = design_lens(in);
    EXPECT_EQ(lens.compensate, k.compensate) << k.e << " " << k.h;
    std::ostringstream out;
    write_lens_phase_check(out, lens);
    // The expected text streams the same doubles at the same default precision as the output, so
    // the numbers agree character for character.
    std::ostringstream want;
    want << "E-Plane phase center is " << k.e
         << " wavelengths inside horn mouth\n"
         << "H-Plane phase center is " << k.h
         << " wavelengths inside horn mouth\n\n";
    if (k.compensate)
      want << "     Phase correction may be in order,\n "
           << "     or you might want a different horn\n\n";
    EXPECT_EQ(out.str(), want.str());
  }
}

TEST(PhaseCheck, UsesTheConsolePrecisionInForce) {
  LensInput in = worked_lens_input();
  in.feed.E_phase_center = 0.512345;
  in.feed.H_phase_center = 0.25;
  std::ostringstream out;
  // At three digits 0.512345 must shorten to 0.512, while 0.25 is not padded to 0.250. The centres
  // lie about 0.26 wavelengths apart, well over the limit, so the advice follows as well.
  out.precision(3);
  write_lens_phase_check(out, design_lens(in));
  EXPECT_EQ(out.str(),
            "E-Plane phase center is 0.512 wavelengths inside horn mouth\n"
            "H-Plane phase center is 0.25 wavelengths inside horn mouth\n\n"
            "     Phase correction may be in order,\n "
            "     or you might want a different horn\n\n");
}

// ------------------------------------------------------------- report

/// The report with every number replaced by '#', and the numbers.
struct Numbers {
  // The fixed wording and spacing can be compared exactly through this text, without tying the
  // test to every computed digit.
  std::string skeleton;
  // The numbers stay as printed, in reading order, so a test can find one by its index and check
  // its digits as well as its value.
  std::vector<std::string> texts;
};

// A plain range comparison does not depend on the locale and takes any char value, negative ones
// included.
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// One pass over the text either copies a character to the skeleton or takes a whole number and
// leaves one '#'. For example "    1      216.1 mm." becomes "    #      # mm." with the texts "1"
// and "216.1".
Numbers split_numbers(const std::string& report) {
  Numbers n;
  std::size_t i = 0;
  while (i < report.size()) {
    // A minus belongs to a number only when a digit follows at once. The hyphen of "E-Plane" and
    // the ruled lines therefore stay in the skeleton, and so does the plus of "min + ".
    const bool starts = is_digit(report[i]) ||
                        (report[i] == '-' && i + 1 < report.size() &&
                         is_digit(report[i + 1]));
    if (!starts) {
      n.skeleton += report[i++];
      continue;
    }
    // This steps over the sign or the first digit, so the loop below needs to look for digits
    // only.
    const std::size_t from = i++;
    while (i < report.size() && is_digit(report[i])) ++i;
    // A point is taken only with a digit after it, so a full stop that ends a sentence is not
    // swallowed.
    if (i + 1 < report.size() && report[i] == '.' && is_digit(report[i + 1])) {
      ++i;
      while (i < report.size() && is_digit(report[i])) ++i;
    }
    // An exponent such as the one in 6.4e+02 is part of the same number. Without this step it
    // would split into two numbers and shift every later index.
    if (i + 2 < report.size() && report[i] == 'e' &&
        (report[i + 1] == '-' || report[i + 1] == '+') &&
        is_digit(report[i + 2])) {
      i += 2;
      while (i < report.size() && is_digit(report[i])) ++i;
    }
    n.texts.push_back(report.substr(from, i - from));
    n.skeleton += '#';
  }
  return n;
}

// The point and the leading zeros do not count: "0.9214" gives the digits 09214 and then 9214,
// which is 4. A text of zeros gives 0. Exponent digits would be counted too, so this suits numbers
// printed without one.
int significant_digits(const std::string& text) {
  std::string digits;
  for (char ch : text)
    if (ch >= '0' && ch <= '9') digits += ch;
  digits.erase(0, digits.find_first_not_of('0'));
  return static_cast<int>(digits.size());
}

// This is the skeleton for a horn with both phase centres known. It holds 13 numbers, from the
// frequency at index 0 to the horn distance at index 12.
const char kHead[] =
    "      Metal plate lens antenna for microwaves  \n\n"
    "        ALL dimensions are in millimeters! \n\n"
    "           ____________     \n"
    "          |     E      |    \n"
    "          |     ^ -->H |   waveguide  \n"
    "          |     |      |    \n"
    "           ------------     \n\n"
    "  At a center frequency of # GHz\n\n"
    "  For a lens with a diameter of # mm. and a plate spacing of # mm. \n\n"
    "  Fed by a horn of axial length = # mm, \n"
    "      H-plane aperture = # mm \n"
    "      E-plane aperture = # mm \n "
    "      and a Gain of # dB over isotropic \n\n"
    "   E-Plane phase center is # wavelengths inside horn mouth\n"
    "   H-Plane phase center is # wavelengths inside horn mouth\n"
    "  Calculations for an f/# lens with a focal length of # mm. \n"
    "      providing an estimated gain of # db over the horn\n\n"
    "  Distance from horn mouth to center of lens curve is # mm.\n";

// The centre row adds two numbers to the 13 of the head, so the first plate row starts at index
// 15.
const char kTable[] =
    "\n  Radius of Curvature of lens plates starting from center plate\n\n"
    "   Plate  Single radius   double radius   plate width \n"
    "   -----    -------         ---------      -------- \n\n"
    "   ctr     # mm.     # mm.    min \n";

// The centre row again has two numbers and no shift, so plate rows start at index 15 here too, but
// each then holds five numbers instead of four.
const char kCompensatedTable[] =
    "\n  Radius of Curvature of lens plates starting from center plate\n"
    "  with H-Plane phase compensation by shifting plate centers\n"
    "  of double-curved lens; positive shift is toward horn.\n\n"
    "   Plate  Single radius   Double Radius   Plate Width      Shift\n"
    "   -----    -------         ---------     -----------      ----- \n\n"
    "   ctr     # mm.     # mm.       min \n";

// These rows expect a number in every cell, so they do not fit a lens with plates beyond a curve
// radius.
std::string rows(int n, bool compensated) {
  std::string s;
  for (int i = 1; i <= n; ++i)
    s += compensated ? "    #      # mm.     # mm.       min + #   #\n"
                     : "    #      # mm.     # mm.    min + #\n";
  return s;
}

/// Checks printed numbers: exact texts, or near a value with 4 digits.
struct Expect {
  // When this is set, value and tolerance are ignored, which is why such entries carry zeros.
  const char* text;  // exact text, or nullptr
  double value;
  double tolerance;
};

void check_numbers(const std::vector<std::string>& got,
                   const std::vector<Expect>& want, std::size_t from) {
  // A failed assertion leaves only this helper, not the test that called it. It keeps the indexing
  // below within the vector.
  ASSERT_GE(got.size(), from + want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const std::string& t = got[from + i];
    if (want[i].text) {
      EXPECT_EQ(t, want[i].text) << "number " << from + i;
    } else {
      EXPECT_NEAR(std::stod(t), want[i].value, want[i].tolerance)
          << "number " << from + i << ": " << t;
      // Printing drops trailing zeros, so a value that rounds to 14.50 would show three digits and
      // fail here. Such values have to be given as exact text instead.
      EXPECT_EQ(significant_digits(t), 4) << "number " << from + i << ": " << t;
    }
  }
}

TEST(WriteData, WorkedExampleWithoutCompensation) {
  const Lens lens = worked_lens();
  ASSERT_FALSE(lens.compensate);
  std::ostringstream file;
  write_lens_report(file, lens);
  const Numbers n = split_numbers(file.str());
  EXPECT_EQ(n.skeleton, std::string(kHead) + kTable + rows(8, false));
  // The list follows the order of the head and then the centre row. The last two entries show the
  // doubling before rounding: 217 and 434.1 both come from a radius slightly above 217.
  check_numbers(n.texts,
                {{"10", 0, 0},
                 {"320", 0, 0},
                 {"20", 0, 0},
                 {"100", 0, 0},
                 {"80", 0, 0},
                 {"60", 0, 0},
                 {"17.25", 0, 0},
                 {"0.5", 0, 0},
                 {"0.45", 0, 0},
                 {"2", 0, 0},
                 {nullptr, 642.2, 0.3},  // just above 642
                 {nullptr, 14.55, 0.05},  // just above 14.5
                 {"627.2", 0, 0},
                 {"217", 0, 0},
                 {"434.1", 0, 0}},
                0);
  // Row 1 and row 8: plate number, radii, width.
  check_numbers(n.texts,
                {{"1", 0, 0},
                 {nullptr, 216.0, 0.5},
                 {nullptr, 434.0, 0.5},
                 {nullptr, 0.92, 0.005}},
                15);
  // Plate 8 sits 8 * 20 = 160 mm off centre. The root of 217 squared less 160 squared is about
  // 146.6, and 217 - 146.6 gives the width of 70.4. The same sum with 434.1 gives about 403.5 for
  // the double curve. The index is 15 + 7 * 4 = 43.
  check_numbers(n.texts,
                {{"8", 0, 0},
                 {nullptr, 147.0, 0.5},
                 {nullptr, 404.0, 0.5},
                 {nullptr, 70.4, 0.05}},
                15 + 7 * 4);
  EXPECT_EQ(n.texts.size(), 15u + 8 * 4);  // no zoned-lens step
  // The width increase of 70.4 mm stays below this step of 88.7 mm, so the lens is not zoned.
  EXPECT_NEAR(lens.step, 88.7, 0.05);
  ASSERT_TRUE(lens.horn_to_curve_centre);
  EXPECT_NEAR(*lens.horn_to_curve_centre, 627.2, 0.05);
  EXPECT_NEAR(lens.width_increase, 70.4, 0.05);
  // Half the diameter, 160 mm, divided by the spacing of 20 mm gives 8 plates on one side of the
  // centre.
  EXPECT_EQ(lens.plates, 8);
  EXPECT_FALSE(lens.zoned());
  EXPECT_TRUE(lens.warnings.empty());
  EXPECT_EQ(file.precision(), 4);
}

TEST(WriteData, WorkedExampleWithCompensation) {
  LensInput in = worked_lens_input();
  // Against the E-plane centre at 0.5 the difference is now 0.1 wavelengths, over the 0.062 limit.
  in.feed.H_phase_center = 0.6;
  const Lens lens = design_lens(in);
  ASSERT_TRUE(lens.compensate);
  EXPECT_EQ(lens.warnings,
            std::vector<std::string>{kPhaseCorrectionAdvised});
  std::ostringstream file;
  write_lens_report(file, lens);
  const Numbers n = split_numbers(file.str());
  EXPECT_EQ(n.skeleton, std::string(kHead) + kCompensatedTable + rows(8, true));
  // Eight rows of five numbers after the first 15 make 55. The count is asserted because the code
  // below indexes straight into the vector.
  ASSERT_EQ(n.texts.size(), 15u + 8 * 5);
  EXPECT_EQ(n.texts[8], "0.6");
  double previous = 0.0;
  for (int i = 1; i <= 8; ++i) {
    // The shift is the fifth number of its row: index 19 for plate 1 and index 54, the last one,
    // for plate 8.
    const std::string& shift = n.texts[15 + (i - 1) * 5 + 4];
    // Starting from 0, this demands a positive shift for the first plate and a larger one for each
    // plate further out. After the loop, previous holds the shift of plate 8.
    EXPECT_GT(std::stod(shift), previous) << i;
    previous = std::stod(shift);
  }
  EXPECT_NEAR(std::stod(n.texts[15 + 4]), 0.002, 0.0005);
  EXPECT_NEAR(previous, 0.24, 0.005);
  // The radius and width columns stay those of the E-plane focus.
  check_numbers(n.texts,
                {{"8", 0, 0},
                 {nullptr, 147.0, 0.5},
                 {nullptr, 404.0, 0.5},
                 {nullptr, 70.4, 0.05}},
                15 + 7 * 5);
}

TEST(WriteData, HeadEndsWhereTheDialoguePausesBeforeTheTable) {
  const Lens lens = worked_lens();
  std::ostringstream head, table, whole;
  write_lens_head(head, lens);
  EXPECT_EQ(head.precision(), 4);
  // The dialogue prints both parts on one stream, but here they go to two. The table's stream has
  // to be given the head's precision, since a new stream would print six digits and the joined
  // text would differ from the whole report.
  table.precision(head.precision());
  write_lens_table(table, lens);
  write_lens_report(whole, lens);
  EXPECT_EQ(split_numbers(head.str()).skeleton, kHead);
  EXPECT_EQ(table.str().compare(0, 20, "\n  Radius of Curvatu"), 0);
  EXPECT_EQ(head.str() + table.str(), whole.str());
}

TEST(WriteData, InchesDoNotChangeTheReport) {
  // The lens is designed once, before the units change, so a difference could come only from the
  // writing.
  const Lens lens = worked_lens();
  std::ostringstream metric_report, inch_report;
  write_lens_report(metric_report, lens);
  metric = 25.4f;
  units = " inches ";
  write_lens_report(inch_report, lens);
  // The unit setting is global. It is put back at once so that later tests in the same process do
  // not run in inches.
  reset_units();
  EXPECT_EQ(inch_report.str(), metric_report.str());
}

TEST(WriteData, BigLensShowsTwentyFourPlatesAndKeepsItsCount) {
  LensInput in = worked_lens_input();
  in.diameter = 1200.0;
  const Lens lens = design_lens(in);
  // Half of 1200 mm at 20 mm spacing gives 30 plates. The count keeps that figure, while the rows
  // stop at 24.
  ASSERT_EQ(lens.plates, 30);
  EXPECT_EQ(lens.rows.size(), 24u);
  EXPECT_EQ(lens.warnings, std::vector<std::string>{kBigLens});
  std::ostringstream file;
  write_lens_report(file, lens);
  const Numbers n = split_numbers(file.str());
  // The big-lens line stands between head and table and brings a number of its own, so row numbers
  // would start at index 16 here. A lens this wide also passes the zone step, hence the closing
  // line.
  EXPECT_EQ(n.skeleton,
            std::string(kHead) +
                "This is a pretty big lens, so only # plates calculated\n" +
                kTable + rows(24, false) +
                "\nFor a Zoned lens plate, step distance = # mm.\n\n");
  EXPECT_EQ(lens.plates, 30);
  // A second pass must give the same text, which shows that the output depends on the lens alone
  // and not on an earlier call.
  std::ostringstream again;
  write_lens_report(again, lens);
  EXPECT_EQ(again.str(), file.str());
}

TEST(WriteData, NoPlatesGivesOnlyTheCentreRow) {
  // 0, 100 mm, and a width equal to the zone step itself, which is not
  // wider than the step.
  const Lens worked = worked_lens();
  // The step is computed by calling zone_step rather than typed as 88.7, because the limit case
  // needs a width exactly equal to the step and not merely close to it.
  const double step = zone_step(worked.wavelength, worked.index);
  for (double left : {0.0, 100.0, step}) {
    Lens lens = worked_lens();
    // The finished design is altered directly, leaving its radii and step as they were. The centre
    // row must still appear, since it does not come from lens.rows.
    lens.plates = 0;
    lens.rows.clear();
    lens.width_increase = left;
    std::ostringstream file;
    write_lens_report(file, lens);
    std::string want = std::string(kHead) + kTable;
    // The zone step, 88.7 mm, is compared with what the record holds.
    if (left > step) want += "\nFor a Zoned lens plate, step distance = # mm.\n\n";
    EXPECT_EQ(split_numbers(file.str()).skeleton, want) << left;
  }
}

TEST(WriteData, ZonedLensStepWhenThePlatesGrowWide) {
  // 24 plates at 20 mm on a 642 mm focal length: the outer plate is wider
  // than the zone step.
  LensInput in = worked_lens_input();
  // Half of 960 mm at 20 mm spacing gives exactly 24 plates, the largest count that is still
  // tabled in full. That separates the zone line from the big-lens line.
  in.diameter = 960.0;
  const Lens lens = design_lens(in);
  ASSERT_EQ(lens.plates, 24);
  EXPECT_TRUE(lens.zoned());
  std::ostringstream file;
  write_lens_report(file, lens);
  const Numbers n = split_numbers(file.str());
  EXPECT_GT(lens.width_increase, lens.step);
  // 24 plates are all tabled: no word of a big lens.
  EXPECT_EQ(file.str().find("pretty big"), std::string::npos);
  const std::string tail = "\nFor a Zoned lens plate, step distance = # mm.\n\n";
  // The length is asserted first because the subtraction below is unsigned and would wrap round on
  // a shorter text.
  ASSERT_GE(n.skeleton.size(), tail.size());
  EXPECT_EQ(n.skeleton.substr(n.skeleton.size() - tail.size()), tail);
}

TEST(WriteData, PlatesBeyondTheCurveAreNamedNotNumbered) {
  // A wide-beam horn (E-plane aperture 0.5 wavelength, 112 degrees): the
  // focal length is short and the single-curve radius falls inside the lens.
  LensInput in = worked_lens_input();
  in.feed.E_aperture = 0.5 * kWavelength10GHz;
  const Lens lens = design_lens(in);
  EXPECT_TRUE(lens.beyond_curve);
  EXPECT_EQ(lens.warnings, std::vector<std::string>{kBeyondCurveNote});
  std::ostringstream file;
  write_lens_report(file, lens);
  const std::string report = file.str();
  // A value the plate lacks must come out as words and never as the stream's own text for a number
  // that is not finite.
  EXPECT_EQ(report.find("nan"), std::string::npos);
  EXPECT_EQ(report.find("inf"), std::string::npos);
  const double radius0 = curve_radius(lens.index, lens.focal_length);
  // These two bounds give the loop both kinds of row: plate 1 at 20 mm lies inside the radius and
  // plate 8 at 160 mm lies beyond it.
  ASSERT_LT(radius0, 8 * 20.0);
  ASSERT_GT(radius0, 20.0);
  // Each row: the single radius goes once the plate is beyond it.
  for (int i = 1; i <= 8; ++i) {
    // The leading newline in the search ties the plate number to the start of a line. These 11
    // characters are followed directly by the single-radius cell.
    const std::string head = "    " + std::to_string(i) + "      ";
    const std::size_t at = report.find("\n" + head);
    ASSERT_NE(at, std::string::npos) << i;
    const std::string row = report.substr(at + 1, report.find('\n', at + 1) - at - 1);
    // A plate's distance from the centre is its number times the 20 mm spacing. The comparison is
    // strict, so a plate exactly at the radius would still count as having a value.
    const bool beyond = i * 20.0 > radius0;
    EXPECT_EQ(row.compare(head.size(), 12, "beyond curve") == 0, beyond) << row;
    // Without a shift column the width is the last cell, so the row ends in the same 12
    // characters. Radius and width must be missing together.
    EXPECT_EQ(row.size() >= 12 && row.substr(row.size() - 12) == "beyond curve",
              beyond) << row;
  }
  EXPECT_NE(report.find("\n  A plate marked beyond curve lies farther"),
            std::string::npos);
  // The zoned-lens test used the outermost plate that has a width.
  const int last = static_cast<int>(radius0 / 20.0);
  EXPECT_NEAR(lens.width_increase, radius0 - curve(radius0, last, 20.0), 1e-9);
}

TEST(WriteData, PhaseCentreTheHornModelCouldNotComputeIsSaidInWords) {
  LensInput in = worked_lens_input();
  // Not-a-number is how an unknown phase centre is held in the feed. Only the E-plane is made
  // unknown, so the H-plane line must still show its number.
  in.feed.E_phase_center = std::nan("");
  const Lens lens = design_lens(in);
  std::ostringstream check;
  write_lens_phase_check(check, lens);
  EXPECT_EQ(check.str(),
            "E-Plane phase center cannot be computed for this horn\n"
            "H-Plane phase center is 0.45 wavelengths inside horn mouth\n\n"
            "     Phase correction cannot be judged without both phase "
            "centers\n\n");
  // The flag is false here because nothing could be compared, not because the centres agree. The
  // warning below is what tells the two cases apart.
  EXPECT_FALSE(lens.compensate);
  EXPECT_EQ(lens.warnings,
            std::vector<std::string>{kPhaseCorrectionUnjudged});
  std::ostringstream file;
  write_lens_report(file, lens);
  const std::string report = file.str();
  EXPECT_NE(report.find("   E-Plane phase center cannot be computed for this "
                        "horn\n   H-Plane phase center is 0.45 wavelengths"),
            std::string::npos);
  EXPECT_NE(report.find("  Distance from horn mouth to center of lens curve is "
                        "unknown without the E-plane phase center.\n"),
            std::string::npos);
  EXPECT_EQ(report.find("nan"), std::string::npos);
  EXPECT_FALSE(lens.horn_to_curve_centre);
}

// ------------------------------------------------------------- sketch

TEST(Sketch, TwentyFiveLinesWithBackslashes) {
  std::ostringstream sketch;
  write_lens_sketch(sketch);
  const std::string s = sketch.str();
  // The title with its newlines is 53 characters long: 3 newlines, 7 spaces, 41 of text and 2
  // newlines.
  EXPECT_EQ(s.substr(0, 53),
            "\n\n\n       ****** UNBELIEVABLY CRUDE GRAPHICS ******\n\n");
  EXPECT_NE(s.find("                        \\  LENS  |         \\   LENS    /\n"),
            std::string::npos);
  EXPECT_NE(s.find("       |     | <           )<--->|   E|       )<-+->(  \n"),
            std::string::npos);
  EXPECT_EQ(s.substr(s.size() - 53),
            "                   Radius of curvature            \n\n\n");
  // The sum follows the parts of the sketch: 5 newlines around the title, 2 after the column
  // heads, 22 lines of drawing and 3 newlines at the end.
  EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 5 + 2 + 22 + 3);
  // These are the printed backslashes. In the source each one is written twice, and a lost escape
  // would change this count.
  EXPECT_EQ(std::count(s.begin(), s.end(), '\\'), 9);
}

// ------------------------------------------------------------- saved file

TEST(SaveLensReport, TheFileIsTheBannerTheReportAndTheSketch) {
  const Lens lens = worked_lens();
  const std::string name = temp_file();
  const TextFileResult saved = save_lens_report(lens, name);
  EXPECT_EQ(saved.kind, TextFileResult::Kind::kWritten);
  EXPECT_EQ(saved.words, "");
  // The three parts go to one stream in the order save_lens_report uses, so any setting one part
  // leaves for the next is the same on both sides.
  std::ostringstream want;
  banner(want);
  write_lens_report(want, lens);
  write_lens_sketch(want);
  EXPECT_EQ(read_file(name), want.str());
  std::remove(name.c_str());
}

TEST(SaveLensReport, AFileNotWrittenReturnsTheWordsItSaid) {
  const Lens lens = worked_lens();
  // The first name points into a folder that does not exist. The second is empty, the form of a
  // refused name. Both must end in the same kind of result.
  for (const std::optional<std::string>& name :
       {std::optional<std::string>("/nonexistent-kovris-folder/lens.txt"),
        std::optional<std::string>()}) {
    const TextFileResult saved = save_lens_report(lens, name);
    EXPECT_EQ(saved.kind, TextFileResult::Kind::kNotOpened);
    const std::string& words = saved.words;
    // Position 0 means the words begin with this phrase. What follows it may differ between the
    // two cases.
    EXPECT_EQ(words.find("Cannot open output file for output"), 0u) << words;
    // The dialogue says them as they are, with no line end after them.
    Dialogue d("");
    // Saving only returns the words, and this separate call prints them. They must reach the error
    // stream unchanged and leave the normal output empty.
    say_text_file_result(d.con, saved);
    EXPECT_EQ(d.err.str(), words);
    EXPECT_EQ(d.out.str(), "");
    // Only the first case has a name that the words can repeat.
    if (name) {
      EXPECT_NE(words.find(*name), std::string::npos) << words;
    }
  }
}

}  // namespace
