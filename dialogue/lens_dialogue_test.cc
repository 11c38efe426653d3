// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Entry L, metal-plate lens design, run as a user would run it: the
// dialogue, its refusals, the report with its pause and plate table, and the
// saved design file.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/screens.h"

namespace {

// 299792456 / 1e7 gives 29.9792456 mm. The spacing refusal test types those same digits to hit a
// spacing of exactly one wavelength, so the two must stay in step.
const double kWavelength10GHz = 299792456.0 / 1e7;  // mm


// The newcomer test expects this drawing at the end of the saved file and not on the console. It
// is compared byte for byte, so the blanks at the line ends count.
const char kSketch[] =
    "\n\n\n       ****** UNBELIEVABLY CRUDE GRAPHICS ******\n\n"
    "               Single Curve        Double Curve \n\n"
    "                       -----------         -------------\n"
    "                        ----------          ----------- \n"
    "        __               ---------    ^      --------- \n"
    "       |  |               --------    |       -------  \n"
    "       |  |    <          --------   H|       ---+---  \n"
    "       |  |    horn       --------    |       -------  \n"
    "        --               ---------           --------- \n"
    "       waveguide        ----------          -----------\n"
    "                       -----------         -------------\n"
    "                                                 +\n"
    "                                    centerline   + \n"
    "                                                 +\n"
    "                       -----------         -------------\n"
    "                        \\  LENS  |         \\   LENS    /\n"
    "       waveguide         \\ PLATE |    ^     \\  PLATE  /\n"
    "        _____             \\      |    |      \\       / \n"
    "       |     | <           )<--->|   E|       )<-+->(  \n"
    "        -----  horn       / min. |    |      /  min. \\ \n"
    "                      -->/ thick.|       -->/  thick. \\ \n"
    "                     /  /        |      /  /           \\ \n"
    "                    /  -----------     /   -------------\n"
    "                   /                  /                 \n"
    "                   Radius of curvature            \n\n\n";

// This marks where entry_text starts cutting, and it also opens the expected dialogues. A change
// to the program's title therefore empties entry_text's result and fails the tests through it.
const char kTitle[] = "\n\nMETAL PLATE LENS ANTENNA DESIGN\n\n";
// This is a char array and not a pointer, so that sizeof can give its length when the pause is cut
// out of the console report.
const char kReportPause[] = "\n\nEnter D to display lens design dimensions: ";
const char kSave[] = " Save this lens design to file (yes or NO) ";
const char kFilePrompt[] = "\nEnter output filename: ";

// The unit strings bring their own blanks, " mm.  " or " inches ", so a prompt reads "in  mm.  :
// ". Typed answers do not show in the captured output, which is why the prompts stand back to
// back.
std::string lens_prompts(const char* unit) {
  return std::string("\nFrequency in MHz: ") +
         "Enter approximate lens diameter in " + unit + ": " +
         "Enter EXACT lens plate spacing in " + unit + ": ";
}

std::string waveguide_and_horn_prompts(const char* unit) {
  const std::string u(unit);
  return std::string("         ____________     \n") +
         "        |     E      |   waveguide  \n" +
         "        |     ^ -->H |             Hint: for WR-90\n" +
         "        |     |      |               H = 22.86 mm. = 0.9 in.,\n" +
         "         ------------                E = 10.16 mm. = 0.4 in. \n\n" +
         "\nEnter H-plane inside dimension of waveguide in " + u + ": " +
         "\nEnter E-plane inside dimension of waveguide in " + u + ": " +
         "\nENTER DESIRED PHYSICAL DIMENSIONS OF HORN: " +
         "\nEnter axial length of horn in " + u + ": " +
         "\nEnter H-plane aperture of horn in " + u + ": " +
         "\nEnter E-plane aperture of horn in " + u + ": ";
}

/// The entry's own output: from its title up to the pause after it.
std::string entry_text(const RunResult& r) {
  const std::size_t from = r.out.find(kTitle);
  // Without the title the result is empty, so a comparison with expected text fails in the calling
  // test instead of substr throwing on npos.
  if (from == std::string::npos) return "";
  const std::size_t to = r.out.find(kPause, from);
  // When no pause follows, the text runs to the end of the output, so a run that stopped early can
  // still be shown in a failure message.
  return r.out.substr(from, to == std::string::npos ? std::string::npos
                                                    : to - from);
}

/// A folder for the run's files, removed with what is in it.
struct Folder {
  std::string path = make_temp_dir();
  ~Folder() {
    // rmdir only removes an empty folder. A test that saves under another name must add it here,
    // or the folder stays behind. A listed name that was not written just makes unlink fail, and
    // that result is ignored.
    for (const char* name : {"lens.txt", "again.txt"})
      unlink((path + "/" + name).c_str());
    rmdir(path.c_str());
  }
};

// A 60 mm E-plane horn, 100 mm long, at 10 GHz on WR-90, under a 300 mm
// lens of 20 mm plates. With a 70 mm H-plane aperture the H-plane flare is
// beyond the phase-centre rule, which cannot place that phase centre; with
// 90 mm it is placed, about 0.67 wavelengths from the E-plane's.
const char kDesign[] = "10000\n300\n20\n22.86\n10.16\n100\n";

TEST(Lens, NewcomerDesignsReadsAndSaves) {
  Folder dir;
  ASSERT_FALSE(dir.path.empty());
  const RunResult r = run_kovris(
      script('l', std::string(kDesign) + "70\n60\nd\ny\nlens.txt\n"), dir.path);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = entry_text(r);

  // The dialogue up to the phase centres, byte for byte.
  const std::string ask = std::string(kTitle) + lens_prompts(" mm.  ") +
                          waveguide_and_horn_prompts(" mm.  ");
  ASSERT_EQ(text.compare(0, ask.size(), ask), 0) << text;
  const std::string after = text.substr(ask.size());
  // The H-plane phase centre in words, as the rule cannot place it, and
  // so the phase correction not judged; the error stream says why.
  const std::string e_line = "E-Plane phase center is ";
  const std::string h_line =
      " wavelengths inside horn mouth\n"
      "H-Plane phase center cannot be computed for this horn\n\n";
  const std::string end =
      "     Phase correction cannot be judged without both phase centers\n\n";
  ASSERT_EQ(after.compare(0, e_line.size(), e_line), 0) << after;
  const std::size_t h_at = after.find(h_line);
  const std::size_t end_at = after.find(end, h_at + 1);
  ASSERT_NE(h_at, std::string::npos);
  ASSERT_EQ(end_at, h_at + h_line.size());
  const double e_pc = number_after(after, e_line);
  EXPECT_NEAR(e_pc, 0.51, 0.01);  // the horn model's 60 mm E-plane horn
  EXPECT_NE(r.err.find("The H-plane flare is outside the range of this "
                       "phase-centre rule,\n"),
            std::string::npos);

  // The console report, less its pause, is the file's report.
  std::string report = after.substr(end_at + end.size());
  ASSERT_NE(report.find("      Metal plate lens antenna for microwaves  \n"),
            std::string::npos);
  const std::size_t pause = report.find(kReportPause);
  ASSERT_NE(pause, std::string::npos);
  report.erase(pause, sizeof kReportPause - 1);
  const std::string tail = std::string(kSave) + kFilePrompt;
  ASSERT_GE(report.size(), tail.size());
  ASSERT_EQ(report.substr(report.size() - tail.size()), tail);
  report.erase(report.size() - tail.size());
  EXPECT_EQ(read_file(dir.path + "/lens.txt"), kBanner + report + kSketch);
  EXPECT_EQ(r.err.find("Cannot open"), std::string::npos);

  // The worked numbers of the design.
  EXPECT_NE(report.find("  At a center frequency of 10 GHz\n\n"
                        "  For a lens with a diameter of 320 mm. and a plate "
                        "spacing of 20 mm. \n\n"),
            std::string::npos);
  EXPECT_NE(report.find("  Calculations for an f/2 lens"), std::string::npos);
  EXPECT_NEAR(number_after(report, "a focal length of "), 642.2, 0.3);
  EXPECT_NEAR(number_after(report, "an estimated gain of "), 14.55, 0.05);
  EXPECT_NEAR(number_after(report, "center of lens curve is "),
              642.187 - e_pc * kWavelength10GHz, 0.05);
  EXPECT_NE(report.find("   ctr     217 mm.     434.1 mm.    min \n"),
            std::string::npos);
  EXPECT_NEAR(number_after(report, "\n    8      "), 147.0, 0.5);
  EXPECT_EQ(report.find("Zoned"), std::string::npos);
  EXPECT_EQ(report.find("Shift"), std::string::npos);
}

TEST(Lens, PhaseCentresApartGiveTheShiftColumn) {
  const RunResult r =
      run_kovris(script('l', std::string(kDesign) + "90\n60\nd\nn\n"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = entry_text(r);
  EXPECT_NE(text.find(" wavelengths inside horn mouth\n\n"
                      "     Phase correction may be in order,\n "
                      "     or you might want a different horn\n\n"),
            std::string::npos);
  EXPECT_NE(text.find("   Plate  Single radius   Double Radius   Plate Width"
                      "      Shift\n"),
            std::string::npos);
  // Plate 8: the E-plane radii and width, then the shift.
  const std::size_t row = text.find("\n    8      ");
  ASSERT_NE(row, std::string::npos);
  std::istringstream fields(text.substr(row, text.find('\n', row + 1) - row));
  double single = 0, twice = 0, width = 0, shift = 0;
  int plate = 0;
  std::string mm1, mm2, min, plus;
  fields >> plate >> single >> mm1 >> twice >> mm2 >> min >> plus >> width >>
      shift;
  ASSERT_TRUE(fields) << text.substr(row, 80);
  EXPECT_EQ(mm1 + mm2 + min + plus, "mm.mm.min+");
  EXPECT_NEAR(single, 147.0, 0.5);
  EXPECT_NEAR(twice, 404.0, 0.5);
  EXPECT_NEAR(width, 70.4, 0.05);
  EXPECT_GT(shift, 0.24);  // H-plane centre farther in than 0.6
  // "n" saves nothing and the pause follows at once.
  EXPECT_EQ(text.substr(text.size() - sizeof kSave + 1), kSave);
}

// 1200 mm at 20 mm spacing needs 30 plates on each side, but the table stops at 24, on the screen
// as in the file. The capital Y also shows that the save question takes either case.
TEST(Lens, BigLensTablesTwentyFourPlatesOnScreenAndInTheFile) {
  Folder dir;
  const RunResult r = run_kovris(
      script('l', "10000\n1200\n20\n22.86\n10.16\n100\n70\n60\nd\nY\nlens.txt\n"),
      dir.path);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string big = "This is a pretty big lens, so only 50 plates calculated\n";
  EXPECT_EQ(count_of(entry_text(r), big), 1);
  EXPECT_NE(entry_text(r).find("diameter of 1200 mm."), std::string::npos);
  const std::string file = read_file(dir.path + "/lens.txt");
  EXPECT_EQ(count_of(file, big), 1);
  EXPECT_NE(file.find("\n    24      "), std::string::npos);
  // Plate 25 must be missing although the lens reaches out to plate 30; together with the line
  // above this pins the exact end of the table.
  EXPECT_EQ(file.find("\n    25      "), std::string::npos);
  // The step is the wavelength over one minus the index: 29.979 / (1 - 0.662) = 88.7 mm.
  EXPECT_NE(file.find("\nFor a Zoned lens plate, step distance = 88.7 mm.\n\n"),
            std::string::npos);
}

// A first wrong spacing brings the diameter and spacing questions back, a second one ends the
// entry. Each pair stands on one line, which answers two prompts at once.
TEST(Lens, TwoWrongSpacingsReturnToTheMenu) {
  struct Case {
    const char* answers;
    const char* first;
    const char* second;
  };
  const char kCutoff[] = " ERROR - lens plate spacing below cutoff \n";
  const char kWide[] = " ERROR - lens plate spacing greater than wavelength \n";
  // At 10 GHz half a wavelength is 14.99 mm, so 10 is below cutoff, and zero and negative spacings
  // get that same message. A spacing of exactly one wavelength already counts as too wide.
  const Case cases[] = {
      {"300 10\n300 30\n", kCutoff, kWide},
      {"300 -20\n300 0\n", kCutoff, kCutoff},
      {"300 29.9792456\n300 40\n", kWide, kWide},
  };
  for (const Case& k : cases) {
    const RunResult r = run_kovris(script('l', std::string("10000\n") + k.answers));
    EXPECT_EQ(r.status, 0) << k.answers;
    const std::string ask = lens_prompts(" mm.  ");
    // The frequency is kept for the second try, so the repeated questions start at the diameter.
    const std::string again = ask.substr(ask.find("Enter approximate"));
    EXPECT_EQ(entry_text(r), kTitle + ask + k.first + again + k.second)
        << k.answers;
    // Both refusals belong to the entry's own output, so the error stream must stay empty, unlike
    // the refusals in the diameter test below.
    EXPECT_EQ(r.err, "") << k.answers;
  }
}

TEST(Lens, WaveguideQuestionsGivingUpLeaveTheDesignGoingOn) {
  // Three guides out of range at 10 GHz: the waveguide questions give up,
  // and the lens is designed on the last guide typed, 31 mm by 10 mm.
  const RunResult r = run_kovris(script(
      'l', "10000\n300\n20\n10 10\n10 10\n31 10\n100\n70\n60\nd\nn\n"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = entry_text(r);
  // A 10 mm guide is narrower than half the 29.98 mm wavelength, and a 31 mm guide is wider than a
  // whole one, so the three answers miss the range on both sides.
  EXPECT_EQ(count_of(text, " ERROR - frequency out of waveguide range \n"), 3);
  EXPECT_EQ(count_of(text, "\nENTER DESIRED PHYSICAL DIMENSIONS OF HORN: "), 1);
  EXPECT_NE(text.find("  For a lens with a diameter of 320 mm. and a plate "
                      "spacing of 20 mm. \n\n"),
            std::string::npos);
  EXPECT_NE(text.find("   ctr     217 mm.     434.1 mm."), std::string::npos);
  // sizeof kSave includes the NUL, so subtracting it and adding 1 steps back by exactly the
  // visible length of the question.
  EXPECT_EQ(text.substr(text.size() - sizeof kSave + 1), kSave);
  // The horn model worked on the 31 mm guide: a narrower flare than on
  // WR-90 gives the same horn a different H-plane phase centre.
  const RunResult wr90 =
      run_kovris(script('l', std::string(kDesign) + "70\n60\nd\nn\n"));
  const std::string h = "H-Plane phase center is ";
  EXPECT_NE(number_after(text, h), number_after(entry_text(wr90), h));
}

TEST(Lens, HornNarrowerThanItsWaveguideEndsTheEntryAsInTheHornEntries) {
  // A 20 mm H-plane aperture on WR-90 (22.86 mm): the horn entries' message,
  // and no design. 22.86 itself is accepted.
  const RunResult r =
      run_kovris(script('l', std::string(kDesign) + "20\n60\n"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = entry_text(r);
  const std::string said =
      "\n\n *** ERROR - waveguide H dimension larger than horn aperture \n\n"
      " *** Probably can't use a rectangular feedhorn for this f/D and "
      "waveguide.\n";
  ASSERT_GE(text.size(), said.size());
  EXPECT_EQ(text.substr(text.size() - said.size()), said);
  EXPECT_EQ(count_of(text, "phase center"), 0);

  const RunResult equal =
      run_kovris(script('l', std::string(kDesign) + "22.86\n60\nd\nn\n"));
  EXPECT_EQ(count_of(entry_text(equal), "*** ERROR"), 0);
  // No flare in the H-plane: a flat phase front, no phase centre.
  EXPECT_NE(entry_text(equal).find(
                "H-Plane phase center cannot be computed for this horn\n"),
            std::string::npos);
  EXPECT_NE(equal.err.find("No flare in the H-plane"), std::string::npos);
}

TEST(Lens, DiametersWithoutALensAreAskedAgain) {
  // 0 at its prompt; then 10 mm, half the 20 mm spacing, once the spacing
  // stands; then 2e6 mm, too many plates; 300 mm at last. The spacing loop's
  // limit is not touched: one wrong spacing still leaves a second try.
  const RunResult r = run_kovris(script(
      'l', "10000\n0\n300 10\n10 20\n2e6\n300\n22.86 10.16\n100 70 60\nd\nn\n"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string diameter = "Enter approximate lens diameter in  mm.  : ";
  const std::string spacing = "Enter EXACT lens plate spacing in  mm.  : ";
  const std::string text = entry_text(r);
  // The order shows which question each refusal repeats. After the bad spacing both are asked
  // again, but after a bad diameter only the diameter is, because the 20 mm spacing stands. The
  // last line is the start of the waveguide drawing, so no further question may slip in.
  const std::string want = std::string(kTitle) + "\nFrequency in MHz: " +
                           diameter + diameter + spacing +
                           " ERROR - lens plate spacing below cutoff \n" +
                           diameter + spacing + diameter + diameter +
                           "         ____________     \n";
  EXPECT_EQ(text.compare(0, want.size(), want), 0) << text;
  EXPECT_NE(r.err.find("The answer 0 is not accepted here: enter a number "
                       "greater than 0.\n"),
            std::string::npos);
  EXPECT_NE(r.err.find("The lens diameter must be more than half the plate "
                       "spacing (more than 10 mm.); enter the diameter "
                       "again.\n"),
            std::string::npos);
  // 2e6 mm at 20 mm spacing would need 1000000 / 20 = 50000 plates on each side, over the limit of
  // 32767.
  EXPECT_NE(r.err.find("at most 32767 plates on each side of the centre "
                       "plate"),
            std::string::npos);
  EXPECT_NE(text.find("diameter of 320 mm."), std::string::npos);
}

TEST(Lens, WideBeamHornIsAskedAgain) {
  // 9 mm is 0.30 wavelength: a beam of 187 degrees.
  const RunResult r = run_kovris(
      script('l', "10000\n300\n20\n22.86\n10.16\n100\n70\n9\n100\n70\n60\nd\nn\n"));
  ASSERT_EQ(r.status, 0) << r.err;
  // The whole horn block is asked again and not just the E-plane aperture, so the input repeats
  // all three dimensions.
  EXPECT_EQ(count_of(entry_text(r), "\nENTER DESIRED PHYSICAL DIMENSIONS OF HORN: "),
            2);
  // The limit fits a beam of 56 degrees divided by the aperture in wavelengths: 56 / 180 = 0.3111,
  // and 0.3111 x 29.979 mm gives the 9.327 mm of the message. At 180 degrees the focal length
  // would shrink to nothing.
  EXPECT_NE(r.err.find("The E-plane aperture of the horn must be more than "
                       "0.3111 wavelength (9.32688 mm.) to feed a lens"),
            std::string::npos);
  EXPECT_NE(entry_text(r).find("diameter of 320 mm."), std::string::npos);
}

TEST(Lens, NoHornIsWideEnoughAtTheLowestFrequencies) {
  // 0.05 MHz: 6 km waves. The largest horn the dialogue takes, 1000000 mm,
  // is 0.17 wavelength: the entry ends instead of asking forever.
  const RunResult r = run_kovris(script(
      'l', "0.05\n1e8\n4e6\n4e6\n1e6\n1e6\n1e6\n1e6\n"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(count_of(entry_text(r), "\nENTER DESIRED PHYSICAL DIMENSIONS OF HORN: "),
            1);
  // The wavelength is 299792.456 / 0.05 = 5995849 mm, and 0.3111 of it is the 1.86538e+06 mm named
  // here, beyond the largest horn that can be typed.
  EXPECT_NE(r.err.find("No horn can feed a lens at this frequency: horn "
                       "dimensions go up to 1e+06 mm., and its E-plane "
                       "aperture would have to be more than 1.86538e+06 mm.\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(entry_text(r).find("Metal plate lens"), std::string::npos);
}

TEST(Lens, ShortFocusNamesPlatesBeyondTheCurve) {
  // A 12 mm E-plane aperture (0.4 wavelength) has a 140 degree beam: the
  // focal length is short and the outer plates miss the curve.
  const RunResult r = run_kovris(
      script('l', "10000\n300\n20\n22.86\n10.16\n30\n30\n12\nd\nn\n"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = entry_text(r);
  EXPECT_NE(text.find("beyond curve"), std::string::npos);
  // With a 140 degree beam the focal length is about 160 / tan(70 degrees) = 58 mm and the single
  // radius about 20 mm. Plate 8, at 160 mm, lies far outside both curves, so words replace its
  // three figures.
  EXPECT_NE(text.find("\n    8      beyond curve     beyond curve    "
                      "beyond curve\n"),
            std::string::npos)
      << text;
  // Beyond the curve the square root for a plate's radius would be taken of a negative number, so
  // a missed plate would show up as nan.
  EXPECT_FALSE(has_nan_or_inf(text)) << text;
}

TEST(Lens, InchesAreTypedButTheReportIsInMillimetres) {
  const RunResult r = run_kovris(
      "\nu\ny\nc\n" +
      script('l', "10000\n11.811\n0.7874\n0.9\n0.4\n3.937\n2.756\n2.3622\nd\nn\n"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = entry_text(r);
  const std::string ask = std::string(kTitle) + lens_prompts(" inches ") +
                          waveguide_and_horn_prompts(" inches ");
  EXPECT_EQ(text.compare(0, ask.size(), ask), 0) << text;
  EXPECT_NE(text.find("        ALL dimensions are in millimeters! \n\n"),
            std::string::npos);
  EXPECT_NE(text.find("  For a lens with a diameter of 320 mm. and a plate "
                      "spacing of 20 mm. \n\n"),
            std::string::npos);
  EXPECT_NE(text.find("  Fed by a horn of axial length = 100 mm, \n"),
            std::string::npos);
  EXPECT_NE(text.find("   ctr     217 mm."), std::string::npos);
}

// The first name points into a folder that does not exist, the second is 1100 characters long,
// more than common file systems take for one name.
TEST(Lens, AFileThatCannotBeOpenedIsReported) {
  for (const std::string& name :
       {std::string("no/such/folder/lens.txt"), std::string(1100, 'f')}) {
    const RunResult r = run_kovris(
        script('l', std::string(kDesign) + "70\n60\nd\ny\n" + name + "\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("Cannot open output file for output"),
              std::string::npos)
        << r.err;
    // r.out is searched directly because entry_text cuts off the closing pause. That pause right
    // behind the filename prompt shows that the session goes on.
    EXPECT_NE(r.out.find(std::string(kFilePrompt) + kPause), std::string::npos);
  }
}

TEST(Lens, InputEndingInsideTheDesignEndsWithStatusOne) {
  // The input is written out by hand so that it can stop midway: the first one runs dry at the
  // plate spacing, the second at the pause inside the report.
  for (const std::string& input :
       {std::string("\nl\n10000\n300\n"), std::string("\nl\n") + kDesign + "70\n60\n"}) {
    const RunResult r = run_kovris(input);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("input ended"), std::string::npos);
  }
}

}  // namespace
