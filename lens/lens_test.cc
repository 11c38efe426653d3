// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "lens/lens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "lens/lens_design.h"
#include "console/test_support.h"
#include "console/console.h"
#include "console/units.h"

namespace {

// Exercises the metal plate lens design from typed answers to printed report. Scripted dialogues
// feed the size questions and their output is compared in full. A shared worked lens, with its
// fields filled directly, then goes through the calculation, the phase check and the report.
// Reports are split into wording and numbers so that layout is matched exactly and values within
// tolerances. The unit in force is global state shared by the tests, so those that depend on it
// reset it first or restore it afterwards. The wavelength must be set before the size questions,
// and the calculation must run before a report.
const double kWavelength10GHz = 299792456.0 / 1e7;  // mm

// The unit word brings its own padding blanks, hence the doubled blanks around "mm."; the prompts
// must match to the blank because whole console texts are compared.
const char kDiameterPrompt[] = "Enter approximate lens diameter in  mm.  : ";
const char kSpacingPrompt[] = "Enter EXACT lens plate spacing in  mm.  : ";
const char kCutoff[] = " ERROR - lens plate spacing below cutoff \n";
const char kTooWide[] = " ERROR - lens plate spacing greater than wavelength \n";

// ------------------------------------------------------------- dimension

struct DimensionCase {
  const char* answers;
  std::string out;  // the whole console text
  // 3 once the second wrong spacing ends the questions, otherwise 0, even when one spacing was
  // refused on the way.
  short bad;
  int err_lines;    // refusals on the error stream
};

// Both kinds of spacing error share one count: 10 mm (cut off) followed by 30 mm (too wide) gives
// up just as two errors of one kind do. After a refused spacing both questions return, but a
// diameter refused once the spacing stands brings back the diameter prompt alone, as in "10 20",
// "5", "300".
TEST(Dimension, SpacingLoopGivesUpAtTheSecondError) {
  // The unit is global, so a value left by another test would change both the prompts and the
  // conversion to millimetres.
  reset_units();
  const std::string ask = std::string(kDiameterPrompt) + kSpacingPrompt;
  const DimensionCase cases[] = {
      {"300 20\n", ask, 0, 0},
      {"300 10\n300 20\n", ask + kCutoff + ask, 0, 0},
      {"300 10\n300 30\n", ask + kCutoff + ask + kTooWide, 3, 0},
      {"300 40\n300 -5\n", ask + kTooWide + ask + kCutoff, 3, 0},
      {"300 0\n300 0\n", ask + kCutoff + ask + kCutoff, 3, 0},
      // Half the wavelength is 14.98962 mm: just above it is a spacing, just
      // below it is cut off; just under a wavelength is one too.
      {"300 14.99\n", ask, 0, 0},
      {"300 14.98\n300 20\n", ask + kCutoff + ask, 0, 0},
      {"300 29.97\n", ask, 0, 0},
      // A wavelength exactly is refused.
      {"300 29.9792456\n300 29.9792456\n", ask + kTooWide + ask + kTooWide, 3,
       0},
      // Refused diameters do not count towards the limit.
      {"0 -3 300 10\n300 30\n", std::string(kDiameterPrompt) +
                                    kDiameterPrompt + ask + kCutoff + ask +
                                    kTooWide,
       3, 2},
      {"10 20\n5\n300\n", ask + kDiameterPrompt + kDiameterPrompt, 0, 2},
      {"300 10\n2e6 20\n300\n", ask + kCutoff + ask + kDiameterPrompt, 0, 1},
  };
  for (const DimensionCase& k : cases) {
    // A new dialogue and a new lens for each case start the error count afresh, so no refusal
    // carries over to the next case.
    Dialogue d(k.answers);
    Lens lens;
    // The spacing limits come from the wavelength, so it must stand before the questions: half of
    // 29.9792456 mm is the cutoff and the full length is the first value refused as too wide.
    lens.wavelength = kWavelength10GHz;
    lens.dimension(d.con);
    EXPECT_EQ(d.out.str(), k.out) << k.answers;
    EXPECT_EQ(lens.bad, k.bad) << k.answers;
    const std::string err = d.err.str();
    // Spacing errors go to the console text, while diameter refusals go to the error stream at one
    // line each, so counting newlines counts refused diameters.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), k.err_lines)
        << k.answers << "\n" << err;
    // The answers must be used up, though the newline after the last number may still be waiting
    // in the input.
    EXPECT_TRUE(d.all_read() || d.in.peek() == '\n') << k.answers;
    if (k.bad == 0) {
      // An accepted size must leave at least one plate a side. After a give-up the stored size has
      // no such guarantee, so it is not checked.
      EXPECT_GT(plate_count(lens.Lens_diam, lens.spacing), 0) << k.answers;
    }
  }
}

TEST(Dimension, SmallDiameterIsAskedAgainKeepingTheSpacing) {
  reset_units();
  // 10 mm is exactly half the 20 mm spacing and is refused, since the diameter must be more than
  // half; 10.5 mm passes, and the spacing is not asked for again.
  Dialogue d("10 20\n10.5\n");
  Lens lens;
  lens.wavelength = kWavelength10GHz;
  lens.dimension(d.con);
  EXPECT_EQ(lens.bad, 0);
  EXPECT_EQ(lens.spacing, 20.0);
  EXPECT_EQ(lens.Lens_diam, 10.5);
  EXPECT_EQ(d.err.str(),
            "The lens diameter must be more than half the plate spacing "
            "(more than 10 mm.); enter the diameter again.\n");
}

TEST(Dimension, HugeDiameterIsRefusedWithItsLimit) {
  reset_units();
  Dialogue d("2e6 20\n1310690\n");  // 65534.5 spacings is the largest
  Lens lens;
  lens.wavelength = kWavelength10GHz;
  lens.dimension(d.con);
  EXPECT_EQ(lens.bad, 0);
  EXPECT_EQ(lens.Lens_diam, 1310690.0);
  EXPECT_EQ(d.err.str(),
            "The lens diameter must give at most 32767 plates on each side "
            "of the centre plate (at most about 1.31069e+06 mm.); enter the "
            "diameter again.\n");
  // The calculation derives the horn's beamwidth, and from it the focal length, from this
  // aperture, so it must be set before calculate() runs.
  lens.E_aperture = 60.0;
  lens.calculate();
  // 65534.5 spacings still yields 32767 plates a side, the very limit named in the refusal, so the
  // largest accepted diameter does not run past the count.
  EXPECT_EQ(lens.N, 32767);
}

TEST(Dimension, HalfAWavelengthIsAccepted) {
  reset_units();
  std::ostringstream half;
  // 17 significant digits bring a double back unchanged from text. With fewer, the typed value
  // could land just below half a wavelength and be refused as cut off.
  half.precision(17);
  half << kWavelength10GHz / 2.0;
  Dialogue d("300 " + half.str() + "\n");
  Lens lens;
  lens.wavelength = kWavelength10GHz;
  lens.dimension(d.con);
  EXPECT_EQ(lens.bad, 0);
  lens.E_aperture = 60.0;
  lens.calculate();
  // At the cutoff spacing the wavelength over twice the spacing is exactly 1, so the index is the
  // root of 1 - 1, with no rounding residue and no NaN.
  EXPECT_EQ(lens.index, 0.0);
}

TEST(Dimension, InchesAreStoredAsMillimetres) {
  reset_units();
  // 1 inch is held as a float, so 12 inches comes out very slightly off 304.8 mm; that is why the
  // stored lengths are compared with a tolerance.
  metric = 25.4f;
  units = " inches ";
  Dialogue d("12 0.8\n");
  Lens lens;
  lens.wavelength = kWavelength10GHz;
  lens.dimension(d.con);
  EXPECT_EQ(d.out.str(),
            "Enter approximate lens diameter in  inches : "
            "Enter EXACT lens plate spacing in  inches : ");
  EXPECT_NEAR(lens.Lens_diam, 304.8, 1e-4);
  EXPECT_NEAR(lens.spacing, 20.32, 1e-5);
  // Puts millimetres back for the tests that follow, since the unit outlives this one.
  reset_units();
}

// ------------------------------------------------------------- calculate

/// The worked lens: 10 GHz, 300 mm asked at 20 mm, horn E-plane aperture
/// 60 mm.
Lens worked_lens() {
  Lens lens;
  lens.wavelength = kWavelength10GHz;
  lens.Lens_diam = 300.0;
  lens.spacing = 20.0;
  lens.axial_length = 100.0;
  lens.H_aperture = 80.0;
  lens.E_aperture = 60.0;
  lens.horn_gain = 17.25;
  lens.E_phase_center = 0.5;
  lens.H_phase_center = 0.45;
  // Must come after the fields above, which it reads. It also replaces the approximate diameter:
  // 300 mm goes in and 320 mm is stored.
  lens.calculate();
  return lens;
}

TEST(Calculate, WorkedExample) {
  const Lens lens = worked_lens();
  EXPECT_EQ(lens.N, 8);
  EXPECT_EQ(lens.Lens_diam, 320.0);
  EXPECT_NEAR(lens.Gain_lens, 14.5, 0.05);
  // Agrees with sqrt(1 - (29.979 / 40)^2), about 0.662, where 40 mm is twice the plate spacing.
  EXPECT_NEAR(lens.index, 0.66, 0.005);
  // The beamwidth is held in radians; 57.29578 turns it into degrees for the comparison.
  EXPECT_NEAR(lens.BW_E_horn * 57.29578, 28.0, 0.05);
  // Half the final diameter over the tangent of half the beamwidth: 160 / tan(14 degrees) is about
  // 642 mm. The rounded 320 mm counts here, not the 300 mm asked for.
  EXPECT_NEAR(lens.lens_focal_length, 642.0, 0.5);
  EXPECT_NEAR(lens.lens_focal_length / lens.Lens_diam, 2.01, 0.005);
}

// The final diameter is twice the plates a side times the spacing. 290 mm is 14.5 spacings and
// gives 7 a side, 2 * 7 * 20 = 280 mm; 300 mm is 15 spacings and gives 8, 320 mm. So the result
// may be smaller or larger than what was typed.
TEST(Calculate, PlateCountsAtTwentyMillimetres) {
  for (const auto& [typed, n, d] : {std::tuple{290.0, 7, 280.0},
                                    std::tuple{300.0, 8, 320.0}}) {
    Lens lens = worked_lens();
    lens.Lens_diam = typed;
    lens.calculate();
    EXPECT_EQ(lens.N, n) << typed;
    EXPECT_EQ(lens.Lens_diam, d) << typed;
  }
}

// ------------------------------------------------------------- phasecheck

TEST(Phasecheck, CompensateBeyondAFewHundredthsOfAWavelength) {
  struct Case {
    double e, h;
    short compensate;
  };
  // 0.0625 - 0.0005 is exactly 0.062 in binary: the limit itself.
  const Case cases[] = {{0.5, 0.6, 1},     {0.6, 0.5, 1},     {0.0, 0.062, 0},
                        {0.062, 0.0, 0},   {0.5, 0.55, 0},    {0.0, 0.0625, 1}};
  for (const Case& k : cases) {
    Dialogue d("");
    Lens lens;
    lens.E_phase_center = k.e;
    lens.H_phase_center = k.h;
    // A value that phasecheck never stores, so a result of 0 proves that it clears the flag rather
    // than leaving it alone.
    lens.compensate = 7;
    lens.phasecheck(d.con);
    EXPECT_EQ(lens.compensate, k.compensate) << k.e << " " << k.h;
    std::ostringstream want;
    want << "E-Plane phase center is " << k.e
         << " wavelengths inside horn mouth\n"
         << "H-Plane phase center is " << k.h
         << " wavelengths inside horn mouth\n\n";
    // The advice is printed exactly when the flag is set, and the size of the difference counts,
    // not its sign: 0.5 against 0.6 and 0.6 against 0.5 both bring it.
    if (k.compensate)
      want << "     Phase correction may be in order,\n "
           << "     or you might want a different horn\n\n";
    EXPECT_EQ(d.out.str(), want.str());
  }
}

TEST(Phasecheck, UsesTheConsolePrecisionInForce) {
  Dialogue d("");
  // The check must print with the precision it finds on the stream: 0.512345 shows as 0.512 here,
  // where the default of 6 digits would show it whole.
  d.out.precision(3);
  Lens lens;
  lens.E_phase_center = 0.512345;
  lens.H_phase_center = 0.25;
  lens.phasecheck(d.con);
  EXPECT_EQ(d.out.str(),
            "E-Plane phase center is 0.512 wavelengths inside horn mouth\n"
            "H-Plane phase center is 0.25 wavelengths inside horn mouth\n\n"
            "     Phase correction may be in order,\n "
            "     or you might want a different horn\n\n");
}

// ------------------------------------------------------------- report

/// The report with every number replaced by '#', and the numbers.
struct Numbers {
  std::string skeleton;
  std::vector<std::string> texts;
};

// A plain comparison accepts any char, including negative ones, which std::isdigit must not be
// given.
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// Scans once from left to right. "f/2 lens" gives the skeleton "f/# lens" and the text "2", so the
// wording can be matched exactly while the numbers are checked apart, in printing order.
Numbers split_numbers(const std::string& report) {
  Numbers n;
  std::size_t i = 0;
  while (i < report.size()) {
    // A minus belongs to a number only when a digit follows, so table rules such as "-----" and
    // words such as "H-plane" stay in the skeleton.
    const bool starts = is_digit(report[i]) ||
                        (report[i] == '-' && i + 1 < report.size() &&
                         is_digit(report[i + 1]));
    if (!starts) {
      n.skeleton += report[i++];
      continue;
    }
    const std::size_t from = i++;
    while (i < report.size() && is_digit(report[i])) ++i;
    // A point is taken in only when a digit follows; a full stop after a number stays in the
    // skeleton.
    if (i + 1 < report.size() && report[i] == '.' && is_digit(report[i + 1])) {
      ++i;
      while (i < report.size() && is_digit(report[i])) ++i;
    }
    // An exponent needs its sign and a digit, so "1.31069e+06" is one number, while an ordinary
    // letter e after a number remains text.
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

// Leading zeros do not count: "0.9234" has 4. Digits of an exponent would count too, and trailing
// zeros that the stream drops are missing, so a value such as 217 has to be expected as exact text
// instead.
int significant_digits(const std::string& text) {
  std::string digits;
  for (char ch : text)
    if (ch >= '0' && ch <= '9') digits += ch;
  // For a text of zeros alone the search finds nothing and the erase empties the string, giving 0.
  digits.erase(0, digits.find_first_not_of('0'));
  return static_cast<int>(digits.size());
}

// Holds 13 numbers, at positions 0 to 12 of the split texts; position 8, for example, is the
// H-plane phase center.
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

const char kPausePrompt[] = "\n\nEnter D to display lens design dimensions: ";

// The centre row adds two numbers, positions 13 and 14, so the first plate row starts at 15 in
// both table forms.
const char kTable[] =
    "\n  Radius of Curvature of lens plates starting from center plate\n\n"
    "   Plate  Single radius   double radius   plate width \n"
    "   -----    -------         ---------      -------- \n\n"
    "   ctr     # mm.     # mm.    min \n";

const char kCompensatedTable[] =
    "\n  Radius of Curvature of lens plates starting from center plate\n"
    "  with H-Plane phase compensation by shifting plate centers\n"
    "  of double-curved lens; positive shift is toward horn.\n\n"
    "   Plate  Single radius   Double Radius   Plate Width      Shift\n"
    "   -----    -------         ---------     -----------      ----- \n\n"
    "   ctr     # mm.     # mm.       min \n";

// A plain row holds 4 numbers and a compensated one 5, the shift coming last; the index sums in
// the report tests rest on these widths.
std::string rows(int n, bool compensated) {
  std::string s;
  for (int i = 1; i <= n; ++i)
    s += compensated ? "    #      # mm.     # mm.       min + #   #\n"
                     : "    #      # mm.     # mm.    min + #\n";
  return s;
}

/// Checks printed numbers: exact texts, or near a value with 4 digits.
struct Expect {
  const char* text;  // exact text, or nullptr
  double value;
  double tolerance;
};

void check_numbers(const std::vector<std::string>& got,
                   const std::vector<Expect>& want, std::size_t from) {
  // Keeps the indexing below within the list. A failed ASSERT leaves only this function, so the
  // calling test carries on.
  ASSERT_GE(got.size(), from + want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const std::string& t = got[from + i];
    if (want[i].text) {
      EXPECT_EQ(t, want[i].text) << "number " << from + i;
    } else {
      EXPECT_NEAR(std::stod(t), want[i].value, want[i].tolerance)
          << "number " << from + i << ": " << t;
      // Ties the check to the report's 4-digit precision: a value close enough but printed with
      // more or fewer digits fails.
      EXPECT_EQ(significant_digits(t), 4) << "number " << from + i << ": " << t;
    }
  }
}

TEST(WriteData, WorkedExampleWithoutCompensation) {
  Lens lens = worked_lens();
  lens.compensate = 0;
  // No answers are supplied, because a report that is not interactive must ask nothing; the
  // console text is checked to be empty as well.
  Dialogue d("");
  std::ostringstream file;
  lens.write_data(d.con, file, false);
  const Numbers n = split_numbers(file.str());
  EXPECT_EQ(n.skeleton, std::string(kHead) + kTable + rows(8, false));
  EXPECT_EQ(d.out.str(), "");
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
  // Row 8 starts at 15 + 7 * 4 = 43. With a curve radius of about 217 mm and the plate 160 mm from
  // the axis, the single radius is sqrt(217^2 - 160^2), about 147 mm, and the plate is wider by
  // the difference, about 70.4 mm.
  check_numbers(n.texts,
                {{"8", 0, 0},
                 {nullptr, 147.0, 0.5},
                 {nullptr, 404.0, 0.5},
                 {nullptr, 70.4, 0.05}},
                15 + 7 * 4);
  EXPECT_EQ(n.texts.size(), 15u + 8 * 4);  // no zoned-lens step
  // The step is the wavelength over 1 - index, 29.979 / 0.338. It is stored although not printed,
  // since the widest plate, 70.4 mm, does not exceed it.
  EXPECT_NEAR(lens.step, 88.7, 0.05);
  // The focal length less the E-plane phase center's depth in the horn: 642.2 - 0.5 * 29.979 is
  // about 627.2 mm.
  EXPECT_NEAR(lens.lens_to_horn, 627.2, 0.05);
  EXPECT_NEAR(lens.width_increase, 70.4, 0.05);
  EXPECT_EQ(lens.N, 8);
  EXPECT_EQ(file.precision(), 4);
}

TEST(WriteData, WorkedExampleWithCompensation) {
  Lens lens = worked_lens();
  lens.H_phase_center = 0.6;
  // The report follows this flag and does not judge the phase centers itself, so the test sets it
  // by hand as phasecheck would.
  lens.compensate = 1;
  Dialogue d("");
  std::ostringstream file;
  lens.write_data(d.con, file, false);
  const Numbers n = split_numbers(file.str());
  EXPECT_EQ(n.skeleton, std::string(kHead) + kCompensatedTable + rows(8, true));
  // Must stop the test on a mismatch, because the lines below index up to position 54.
  ASSERT_EQ(n.texts.size(), 15u + 8 * 5);
  EXPECT_EQ(n.texts[8], "0.6");
  double previous = 0.0;
  for (int i = 1; i <= 8; ++i) {
    // Skips the 15 leading numbers and the earlier rows, then takes the fifth number of row i: row
    // 8 gives 15 + 35 + 4 = 54, the last one.
    const std::string& shift = n.texts[15 + (i - 1) * 5 + 4];
    EXPECT_GT(std::stod(shift), previous) << i;
    previous = std::stod(shift);
  }
  EXPECT_NEAR(std::stod(n.texts[15 + 4]), 0.002, 0.0005);
  // After the loop this holds row 8's shift, half of the difference between widths of about 70.39
  // mm and 69.91 mm for the two foci.
  EXPECT_NEAR(previous, 0.24, 0.005);
  // The radius and width columns stay those of the E-plane focus.
  check_numbers(n.texts,
                {{"8", 0, 0},
                 {nullptr, 147.0, 0.5},
                 {nullptr, 404.0, 0.5},
                 {nullptr, 70.4, 0.05}},
                15 + 7 * 5);
}

TEST(WriteData, InteractiveReportPausesBeforeTheTable) {
  Lens lens = worked_lens();
  Dialogue d("d\nrest");
  // Report and prompts share one stream here, so the position of the pause within the report can
  // be checked.
  lens.write_data(d.con, d.out, true);
  const std::string out = d.out.str();
  const std::size_t pause = out.find(kPausePrompt);
  ASSERT_NE(pause, std::string::npos);
  EXPECT_EQ(split_numbers(out.substr(0, pause)).skeleton, kHead);
  // sizeof counts the terminating null, hence the - 1; the table must follow the prompt directly.
  EXPECT_EQ(out.compare(pause + sizeof kPausePrompt - 1, 20,
                        "\n  Radius of Curvatu"),
            0);
  std::string left;
  // Reads the rest of the "d" line. Had the pause consumed the newline too, this would return
  // "rest".
  std::getline(d.in, left);
  EXPECT_EQ(left, "");  // only "d" was taken
}

TEST(WriteData, InchesDoNotChangeTheReport) {
  Lens lens = worked_lens();
  std::ostringstream metric_report, inch_report;
  Dialogue d("");
  lens.write_data(d.con, metric_report, false);
  // Changed only between the two reports, so the same lens is written under both units and only
  // the unit could cause a difference.
  metric = 25.4f;
  units = " inches ";
  lens.write_data(d.con, inch_report, false);
  reset_units();
  EXPECT_EQ(inch_report.str(), metric_report.str());
}

TEST(WriteData, BigLensShowsTwentyFourPlatesAndKeepsItsCount) {
  Lens lens = worked_lens();
  lens.Lens_diam = 1200.0;
  lens.calculate();
  ASSERT_EQ(lens.N, 30);
  Dialogue d("");
  std::ostringstream file;
  lens.write_data(d.con, file, false);
  const Numbers n = split_numbers(file.str());
  EXPECT_EQ(n.skeleton,
            std::string(kHead) +
                "This is a pretty big lens, so only # plates calculated\n" +
                kTable + rows(24, false) +
                "\nFor a Zoned lens plate, step distance = # mm.\n\n");
  // The cut to 24 rows must not be written back to the lens: a changed count would drop the
  // "pretty big lens" line from the second report.
  EXPECT_EQ(lens.N, 30);
  std::ostringstream again;
  lens.write_data(d.con, again, false);
  EXPECT_EQ(again.str(), file.str());
}

TEST(WriteData, NoPlatesGivesOnlyTheCentreRow) {
  // 0, 100 mm, and a width equal to the zone step itself, which is not
  // wider than the step.
  const Lens worked = worked_lens();
  const double step = zone_step(worked.wavelength, worked.index);
  for (double left : {0.0, 100.0, step}) {
    Lens lens = worked_lens();
    lens.N = 0;
    // With no plate rows nothing replaces this value, so it alone decides whether the zone step
    // line appears: 100 mm exceeds the 88.7 mm step, while 0 and the step itself do not.
    lens.width_increase = left;  // what an earlier report left
    Dialogue d("");
    std::ostringstream file;
    lens.write_data(d.con, file, false);
    std::string want = std::string(kHead) + kTable;
    // The zone step, 88.7 mm, is compared with what the record holds.
    if (left > step) want += "\nFor a Zoned lens plate, step distance = # mm.\n\n";
    EXPECT_EQ(split_numbers(file.str()).skeleton, want) << left;
    EXPECT_EQ(lens.width_increase, left);
  }
}

TEST(WriteData, ZonedLensStepWhenThePlatesGrowWide) {
  // 24 plates at 20 mm on a 642 mm focal length: the outer plate is wider
  // than the zone step.
  Lens lens = worked_lens();
  lens.Lens_diam = 960.0;
  // Works the focal length out again for the new diameter: 480 / tan(14 degrees) is about 1927 mm,
  // giving a curve radius of about 651 mm and an outer plate some 211 mm wider than the centre
  // one.
  lens.calculate();
  ASSERT_EQ(lens.N, 24);
  Dialogue d("");
  std::ostringstream file;
  lens.write_data(d.con, file, false);
  const Numbers n = split_numbers(file.str());
  EXPECT_GT(lens.width_increase, lens.step);
  // 24 plates are all tabled: no word of a big lens.
  EXPECT_EQ(file.str().find("pretty big"), std::string::npos);
  const std::string tail = "\nFor a Zoned lens plate, step distance = # mm.\n\n";
  // Without this a short report would make the unsigned subtraction below wrap round, and substr
  // would throw.
  ASSERT_GE(n.skeleton.size(), tail.size());
  EXPECT_EQ(n.skeleton.substr(n.skeleton.size() - tail.size()), tail);
}

TEST(WriteData, PlatesBeyondTheCurveAreNamedNotNumbered) {
  // A wide-beam horn (E-plane aperture 0.5 wavelength, 112 degrees): the
  // focal length is short and the single-curve radius falls inside the lens.
  Lens lens = worked_lens();
  lens.E_aperture = 0.5 * kWavelength10GHz;
  lens.calculate();
  Dialogue d("");
  std::ostringstream file;
  lens.write_data(d.con, file, false);
  const std::string report = file.str();
  EXPECT_EQ(report.find("nan"), std::string::npos);
  EXPECT_EQ(report.find("inf"), std::string::npos);
  const double radius0 = curve_radius(lens.index, lens.lens_focal_length);
  // These two bounds make sure that both kinds of row occur: plate 1 lies on the single curve and
  // plate 8 beyond it. The radius is about 36.5 mm here, so plate 2, at 40 mm, is the first one
  // beyond.
  ASSERT_LT(radius0, 8 * 20.0);
  ASSERT_GT(radius0, 20.0);
  // Each row: the single radius goes once the plate is beyond it.
  for (int i = 1; i <= 8; ++i) {
    const std::string head = "    " + std::to_string(i) + "      ";
    // The leading newline ties the match to the start of a row, so the same digits elsewhere in
    // the report cannot match.
    const std::size_t at = report.find("\n" + head);
    ASSERT_NE(at, std::string::npos) << i;
    const std::string row = report.substr(at + 1, report.find('\n', at + 1) - at - 1);
    const bool beyond = i * 20.0 > radius0;
    EXPECT_EQ(row.compare(head.size(), 12, "beyond curve") == 0, beyond) << row;
    // The row ends with the width, which is worked from the single radius and so goes missing at
    // the same plate.
    EXPECT_EQ(row.size() >= 12 && row.substr(row.size() - 12) == "beyond curve",
              beyond) << row;
  }
  EXPECT_NE(report.find("\n  A plate marked beyond curve lies farther"),
            std::string::npos);
  // The zoned-lens test used the outermost plate that has a width.
  const int last = static_cast<int>(radius0 / 20.0);
  // Here the last plate with a width is plate 1, wider by about 36.5 - 30.5 = 6 mm; plates without
  // a width must leave the stored value alone.
  EXPECT_NEAR(lens.width_increase, radius0 - curve(radius0, last, 20.0), 1e-9);
}

TEST(WriteData, PhaseCentreTheHornModelCouldNotComputeIsSaidInWords) {
  Lens lens = worked_lens();
  lens.E_phase_center = std::nan("");
  // A known value, so the final check can show that the report stores no NaN distance in the lens.
  lens.lens_to_horn = 0.0;
  Dialogue d("");
  lens.phasecheck(d.con);
  EXPECT_EQ(d.out.str(),
            "E-Plane phase center cannot be computed for this horn\n"
            "H-Plane phase center is 0.45 wavelengths inside horn mouth\n\n"
            "     Phase correction cannot be judged without both phase "
            "centers\n\n");
  // Without both phase centers no correction can be worked out, so the flag must be off and the
  // report uses the plain table.
  EXPECT_EQ(lens.compensate, 0);
  std::ostringstream file;
  lens.write_data(d.con, file, false);
  const std::string report = file.str();
  EXPECT_NE(report.find("   E-Plane phase center cannot be computed for this "
                        "horn\n   H-Plane phase center is 0.45 wavelengths"),
            std::string::npos);
  EXPECT_NE(report.find("  Distance from horn mouth to center of lens curve is "
                        "unknown without the E-plane phase center.\n"),
            std::string::npos);
  EXPECT_EQ(report.find("nan"), std::string::npos);
  EXPECT_EQ(lens.lens_to_horn, 0.0);
}

// ------------------------------------------------------------- sketch

TEST(CrudeGraphics, TwentyFiveLinesWithBackslashes) {
  std::ostringstream sketch;
  // Drawn by a new lens with nothing entered: the sketch needs no wavelength, size or earlier
  // calculation.
  Lens().crude_graphics(sketch);
  const std::string s = sketch.str();
  EXPECT_EQ(s.substr(0, 53),
            "\n\n\n       ****** UNBELIEVABLY CRUDE GRAPHICS ******\n\n");
  EXPECT_NE(s.find("                        \\  LENS  |         \\   LENS    /\n"),
            std::string::npos);
  EXPECT_NE(s.find("       |     | <           )<--->|   E|       )<-+->(  \n"),
            std::string::npos);
  EXPECT_EQ(s.substr(s.size() - 53),
            "                   Radius of curvature            \n\n\n");
  // Counts newlines, blank lines included: 5 around the title and 3 at the end are those pinned by
  // the two 53-character comparisons.
  EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 5 + 2 + 22 + 3);
  // Each backslash of the drawing must be doubled in a C++ literal; a single one would be lost or
  // change the character after it, and this count would show it.
  EXPECT_EQ(std::count(s.begin(), s.end(), '\\'), 9);
}

}  // namespace
