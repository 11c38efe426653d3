// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The questions of entry L: the lens size and the feed horn.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "antenna/antenna.h"
#include "console/console.h"
#include "console/test_support.h"
#include "console/units.h"
#include "lens/lens_design.h"
#include "lens/questions.h"

namespace {

// The wavelength in metres is c / 1e10 at 10 GHz, and 1000 times that in mm, hence the division by
// 1e7: 29.9792456 mm.
const double kWavelength10GHz = 299792456.0 / 1e7;  // mm

// The doubled blanks come from the unit word, which brings its own and is joined between "in " and
// ": ".
const char kDiameterPrompt[] = "Enter approximate lens diameter in  mm.  : ";
const char kSpacingPrompt[] = "Enter EXACT lens plate spacing in  mm.  : ";
const char kCutoff[] = " ERROR - lens plate spacing below cutoff \n";
const char kTooWide[] = " ERROR - lens plate spacing greater than wavelength \n";

// Gives only the wavelength, which the caller must set before ask_lens_size. Spacings from
// 14.98962 mm up to, but not including, 29.9792456 mm are then accepted.
LensInput at_10_GHz() {
  LensInput in;
  in.wavelength = kWavelength10GHz;
  return in;
}

// One dialogue as typed, with everything it must show. `out` is compared whole, so it also fixes
// how often and in which order each prompt appears.
struct SizeCase {
  const char* answers;
  std::string out;  // the whole console text
  bool accepted;
  int err_lines;    // refusals on the error stream
};

// A first wrong spacing asks both questions again and a second one ends the entry, whichever of
// the two errors each was.
TEST(AskLensSize, SpacingLoopGivesUpAtTheSecondError) {
  reset_units();
  const std::string ask = std::string(kDiameterPrompt) + kSpacingPrompt;
  // In "10 20\n5\n300\n" the 10 is exactly half of 20 and 5 is less, so both are refused and only
  // the diameter prompt returns. In "2e6 20" the diameter is 100000 spacings, over the limit of
  // 65534.5.
  const SizeCase cases[] = {
      {"300 20\n", ask, true, 0},
      {"300 10\n300 20\n", ask + kCutoff + ask, true, 0},
      {"300 10\n300 30\n", ask + kCutoff + ask + kTooWide, false, 0},
      {"300 40\n300 -5\n", ask + kTooWide + ask + kCutoff, false, 0},
      {"300 0\n300 0\n", ask + kCutoff + ask + kCutoff, false, 0},
      // Half the wavelength is 14.98962 mm: just above it is a spacing, just
      // below it is cut off; just under a wavelength is one too.
      {"300 14.99\n", ask, true, 0},
      {"300 14.98\n300 20\n", ask + kCutoff + ask, true, 0},
      {"300 29.97\n", ask, true, 0},
      // A wavelength exactly is refused.
      {"300 29.9792456\n300 29.9792456\n", ask + kTooWide + ask + kTooWide,
       false, 0},
      // Refused diameters do not count towards the limit.
      {"0 -3 300 10\n300 30\n", std::string(kDiameterPrompt) +
                                    kDiameterPrompt + ask + kCutoff + ask +
                                    kTooWide,
       false, 2},
      {"10 20\n5\n300\n", ask + kDiameterPrompt + kDiameterPrompt, true, 2},
      {"300 10\n2e6 20\n300\n", ask + kCutoff + ask + kDiameterPrompt, true,
       1},
  };
  for (const SizeCase& k : cases) {
    Dialogue d(k.answers);
    LensInput in = at_10_GHz();
    EXPECT_EQ(ask_lens_size(d.con, in), k.accepted) << k.answers;
    EXPECT_EQ(d.out.str(), k.out) << k.answers;
    const std::string err = d.err.str();
    // Refused diameters go to the error stream, one line each, while the spacing errors are
    // printed on the console's output. The count therefore covers diameters only.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), k.err_lines)
        << k.answers << "\n" << err;
    // At most the last line end may be left over, which shows that no typed answer went unasked.
    EXPECT_TRUE(d.all_read() || d.in.peek() == '\n') << k.answers;
    if (k.accepted) {
      // Checked for accepted sizes only: on giving up, the last diameter has not been held against
      // a spacing.
      EXPECT_GT(plate_count(in.diameter, in.spacing), 0) << k.answers;
    }
  }
}

// The diameter stays as typed, 10.5: the questions do not adjust it to whole plates, which is left
// to the design.
TEST(AskLensSize, SmallDiameterIsAskedAgainKeepingTheSpacing) {
  reset_units();
  Dialogue d("10 20\n10.5\n");
  LensInput in = at_10_GHz();
  EXPECT_TRUE(ask_lens_size(d.con, in));
  EXPECT_EQ(in.spacing, 20.0);
  EXPECT_EQ(in.diameter, 10.5);
  EXPECT_EQ(d.err.str(),
            "The lens diameter must be more than half the plate spacing "
            "(more than 10 mm.); enter the diameter again.\n");
}

TEST(AskLensSize, HugeDiameterIsRefusedWithItsLimit) {
  reset_units();
  // The largest diameter is itself accepted: (2 * 32767 + 0.5) * 20 = 1310690.
  Dialogue d("2e6 20\n1310690\n");  // 65534.5 spacings is the largest
  LensInput in = at_10_GHz();
  EXPECT_TRUE(ask_lens_size(d.con, in));
  EXPECT_EQ(in.diameter, 1310690.0);
  EXPECT_EQ(d.err.str(),
            "The lens diameter must give at most 32767 plates on each side "
            "of the centre plate (at most about 1.31069e+06 mm.); enter the "
            "diameter again.\n");
  // The size questions leave the feed alone, so the test sets an aperture the design can use; 60
  // mm is about two wavelengths.
  in.feed.E_aperture = 60.0;
  EXPECT_EQ(design_lens(in).plates, 32767);
}

TEST(AskLensSize, HalfAWavelengthIsAccepted) {
  reset_units();
  std::ostringstream half;
  // 17 digits bring the same double back when it is read. The default six would give 14.9896, just
  // below half the wavelength, and the spacing would be refused.
  half.precision(17);
  half << kWavelength10GHz / 2.0;
  Dialogue d("300 " + half.str() + "\n");
  LensInput in = at_10_GHz();
  EXPECT_TRUE(ask_lens_size(d.con, in));
  in.feed.E_aperture = 60.0;
  // Half a wavelength is cutoff, where the refractive index sqrt(1 - (wavelength / (2 *
  // spacing))^2) reaches 0.
  EXPECT_EQ(design_lens(in).index, 0.0);
}

TEST(AskLensSize, InchesAreStoredAsMillimetres) {
  reset_units();
  // The unit setting is global, so it is changed here and put back at the end; otherwise later
  // tests would read their lengths as inches.
  metric = 25.4f;
  units = " inches ";
  Dialogue d("12 0.8\n");
  LensInput in = at_10_GHz();
  EXPECT_TRUE(ask_lens_size(d.con, in));
  EXPECT_EQ(d.out.str(),
            "Enter approximate lens diameter in  inches : "
            "Enter EXACT lens plate spacing in  inches : ");
  // 12 * 25.4 = 304.8 and 0.8 * 25.4 = 20.32, compared with a tolerance because the factor is a
  // float.
  EXPECT_NEAR(in.diameter, 304.8, 1e-4);
  EXPECT_NEAR(in.spacing, 20.32, 1e-5);
  reset_units();
}

// The answers are axial length, H-plane and E-plane aperture, so the 9 is the E-plane one. The
// limit is 0.3111 * 29.979, about 9.327 mm.
TEST(AskLensHorn, TooNarrowAHornIsAskedAgain) {
  reset_units();
  // 9 mm is 0.30 wavelength at 10 GHz, below the 0.3111 a lens needs.
  Dialogue d("100 80 9\n100 80 60\n");
  Antenna horn;
  horn.set_freq(10000.0);
  EXPECT_TRUE(ask_lens_horn(d.con, horn));
  EXPECT_EQ(horn.E_aperture, 60.0);
  const std::string err = d.err.str();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.find("The E-plane aperture of the horn must be more than "
                     "0.3111 wavelength (9.32688 mm.)"),
            0u)
      << err;
  // Asked twice: the second horn stands.
  const std::string out = d.out.str();
  const std::string ask = "ENTER DESIRED PHYSICAL DIMENSIONS OF HORN: ";
  // The first and the last place of the prompt differ only if it was printed more than once.
  EXPECT_NE(out.find(ask), out.rfind(ask));
  EXPECT_TRUE(d.all_read() || d.in.peek() == '\n');
}

// 0.3111 of that wavelength is some 93 km, so asking again could not help. One horn is typed, and
// the questions must end after it.
TEST(AskLensHorn, NoHornAtAllEndsTheQuestions) {
  reset_units();
  // 1 kHz: a wavelength of 300 km, over the largest horn dimension.
  Dialogue d("100 80 60\n");
  Antenna horn;
  horn.set_freq(0.001);
  EXPECT_FALSE(ask_lens_horn(d.con, horn));
  EXPECT_EQ(d.err.str().find("No horn can feed a lens at this frequency"), 0u)
      << d.err.str();
}

}  // namespace
