// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/antenna.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/test_support.h"
#include "console/console.h"
#include "console/units.h"

namespace {

// Drives the frequency and waveguide questions with scripted answers and compares what is stored,
// printed and refused. Dialogue tests pass one console to get_freq before get_wg, because the
// broad side is judged against the wavelength that get_freq sets. Range refusals are looked for in
// d.err, while the waveguide-range error is counted in d.out. The length unit is shared by the
// whole program, so tests that type lengths set it first. The error text is spelled out here
// instead of taken from kGuideOutOfRange, so that a change of wording fails the counts.
const char kWgError[] = " ERROR - frequency out of waveguide range \n";

TEST(GetFreq, TenGigahertzGivesJustUnderThirtyMillimetres) {
  Dialogue d("10000\n");
  Antenna a;
  a.get_freq(d.con);
  EXPECT_EQ(d.out.str(), "\nFrequency in MHz: ");
  EXPECT_EQ(a.freq, 10000.0);
  // MHz times 1000 is kHz, and m/s divided by kHz comes out in mm: 29.9792456 here.
  EXPECT_DOUBLE_EQ(a.wavelength, 299792456.0 / 1e7);
  std::ostringstream three;
  three.precision(3);
  three << a.get_wl();
  EXPECT_EQ(three.str(), "30");
}

TEST(GetFreq, RefusesFrequenciesWithoutAWavelength) {
  // Zero and a negative value, then one above the upper limit of 1e7 and one below the lower limit
  // of 0.001.
  for (const char* bad : {"0", "-10000", "1e8", "0.0001"}) {
    Dialogue d(std::string(bad) + "\n10000\n");
    Antenna a;
    a.get_freq(d.con);
    EXPECT_EQ(a.freq, 10000.0) << bad;
    EXPECT_NE(d.err.str().find("from 0.001 to 10000000"), std::string::npos)
        << bad;
    // The refusal text goes to d.err, so d.out holds just the prompt, asked twice.
    EXPECT_EQ(d.out.str(), "\nFrequency in MHz: \nFrequency in MHz: ");
  }
}

struct WgCase {
  const char* answers;
  short bad;
  int errors;
};

TEST(GetWg, AcceptsTheBroadSideFromHalfToOneOverPointNineEightWavelengths) {
  reset_units();
  const double half = 299792456.0 / 1e7 / 2.0;
  std::ostringstream half_text;
  // Seventeen significant digits read back as the same double; fewer could land just below half a
  // wavelength and be rejected.
  half_text.precision(17);
  half_text << half;
  const WgCase cases[] = {
      {"22.86 10.16\n", 0, 0},
      {"30 10\n", 0, 0},          // 0.98 * 30 = 29.4, not above the wavelength
      {"10 5\n22.86 10.16\n", 0, 1},  // 2 * 10 below the wavelength
      {"31 5\n30 5\n", 0, 1},      // 0.98 * 31 = 30.4
      // The wavelength is 29.9792 mm: the broad side's bounds are 14.9896
      // and 29.9792 / 0.98 = 30.5911 mm.
      {"30.58 10\n", 0, 0},        // 0.98 * 30.58 = 29.968
      // 0.98 times this double is the wavelength's double exactly: not above.
      {"30.59106693877551 10\n", 0, 0},
      {"30.6 10\n30 10\n", 0, 1},  // 0.98 * 30.6 = 29.988
      {"14.98 5\n22.86 10.16\n", 0, 1},  // 2 * 14.98 = 29.96
      {"10 5 10 5 22.86 10.16\n", 0, 2},  // good at the third attempt
      {"10 5 10 5 10 5\n", 4, 3},          // three rejected pairs give up
  };
  for (const WgCase& wc : cases) {
    Dialogue d(std::string("10000\n") + wc.answers);
    Antenna a;
    a.get_freq(d.con);
    a.get_wg(d.con);
    // get_wg starts bad at 1 and adds one for each rejected pair, so three rejections leave 4,
    // while an accepted pair sets it to 0.
    EXPECT_EQ(a.bad, wc.bad) << wc.answers;
    std::string out = d.out.str();
    int errors = 0;
    for (auto p = out.find(kWgError); p != std::string::npos;
         p = out.find(kWgError, p + 1))
      ++errors;
    EXPECT_EQ(errors, wc.errors) << wc.answers;
  }
  Dialogue d("10000\n" + half_text.str() + " 5\n");
  Antenna a;
  a.get_freq(d.con);
  a.get_wg(d.con);
  EXPECT_EQ(a.bad, 0) << "exactly half a wavelength is accepted";
}

TEST(GetWg, RefusesANarrowSideThatIsNoWaveguide) {
  reset_units();
  // The script holds one broad side, so the refusal must repeat the narrow question alone.
  for (const char* bad : {"0", "-10.16", "1e300"}) {
    Dialogue d(std::string("10000 22.86 ") + bad + " 10.16\n");
    Antenna a;
    a.get_freq(d.con);
    a.get_wg(d.con);
    EXPECT_EQ(a.bad, 0) << bad;
    EXPECT_EQ(a.E_wg, 10.16) << bad;
    EXPECT_NE(d.err.str().find("from 0.001 to 1000000"), std::string::npos)
        << d.err.str();
  }
}

TEST(GetWg, PrintsTheSketchOnceAndPromptsInTheUnit) {
  reset_units();
  Dialogue d("10000 22.86 10.16\n");
  Antenna a;
  a.get_freq(d.con);
  a.get_wg(d.con);
  EXPECT_EQ(d.out.str(),
            "\nFrequency in MHz: "
            "         ____________     \n"
            "        |     E      |   waveguide  \n"
            "        |     ^ -->H |             Hint: for WR-90\n"
            "        |     |      |               H = 22.86 mm. = 0.9 in.,\n"
            "         ------------                E = 10.16 mm. = 0.4 in. \n\n"
            "\nEnter H-plane inside dimension of waveguide in  mm.  : "
            "\nEnter E-plane inside dimension of waveguide in  mm.  : ");
}

TEST(GetWg, InchesAreStoredAsMillimetres) {
  switch_to_inches();
  Dialogue d("10000 0.9 0.4\n");
  Antenna a;
  a.get_freq(d.con);
  a.get_wg(d.con);
  EXPECT_NEAR(a.H_wg, 22.86, 1e-5);
  EXPECT_NEAR(a.E_wg, 10.16, 1e-5);
  EXPECT_NE(d.out.str().find("waveguide in  inches : "), std::string::npos);
  // Restores the shared unit so that later tests do not inherit inches.
  reset_units();
}

TEST(CheckAperture, RefusesAWaveguideWiderThanTheAperture) {
  // Equal is a horn whose H-plane walls run parallel; wider is none.
  EXPECT_FALSE(guide_wider_than_aperture(22.86, 22.86));
  EXPECT_TRUE(guide_wider_than_aperture(22.86, 20));
  EXPECT_EQ(std::string(kGuideWiderThanAperture),
            "\n\n *** ERROR - waveguide H dimension larger than horn aperture \n\n"
            " *** Probably can't use a rectangular feedhorn for this f/D and "
            "waveguide.\n");
}

}  // namespace
