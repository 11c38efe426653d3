// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/phase_center.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "antenna/horn_figures.h"
#include "console/console.h"
#include "console/message_break.h"
#include "console/test_support.h"

namespace {

// Kept as a float because Phase_center takes floats; the record test below relies on the identical
// value for exact equality.
const float kWl10GHz = static_cast<float>(299792456.0 / 1e7);  // mm

/// Bounds in the wrong order: the rule has no answer, and says what holds.
const char kOutOfRangeH[] =
    " \n\nThe H-plane flare is outside the range of this phase-centre rule,\n"
    "which cannot place its phase centre; kovris pattern gives it from the\n"
    "aperture field.\n\n";
const char kNoFlareE[] =
    " \n\nNo flare in the E-plane: the phase front at the mouth is flat.\n\n";
const char kExcessiveE[] = " \n\nEXCESSIVE ERROR in E_Phase_Center function \n\n";

/// Runs one plane as Phase_center does and returns the bound values too.
struct Bounds {
  // dmin and dmax are named for the Fresnel bounds they come from, not sorted: dmin can be the
  // larger.
  double pc, dmin, dmax;
};
Bounds bounds(char plane, double aperture, double guide, double length) {
  const double wl = kWl10GHz;
  const double a = aperture / wl;
  // Worked in double, where Phase_center rounds to float, so its results are compared with a
  // tolerance or by inequality.
  const double l =
      std::sqrt((aperture - guide) / 2 * ((aperture - guide) / 2) +
                length * length) / wl;
  Bounds b;
  b.pc = plane == 'E' ? E_Phase_Center(a, std::sqrt(l / 2), l, b.dmin, b.dmax)
                      : H_Phase_Center(a, std::sqrt(l / 2), l, b.dmin, b.dmax);
  return b;
}

TEST(PhaseCenter, EPlaneOfASixtyMillimetreApertureWithoutWarning) {
  std::ostringstream err;
  const double pc = Phase_center('E', 60, 10.16f, kWl10GHz, 100, err);
  EXPECT_NEAR(pc, 0.51, 0.005);
  // The aperture is two wavelengths wide, so the spread test applies; silence means a spread of at
  // most 0.51 / 16, about 0.03.
  EXPECT_EQ(err.str(), "");
}

TEST(PhaseCenter, HPlaneBoundsInReverseOrderGiveTheWordsAndNoFigure) {
  // The formula gives about 0.25 wavelengths, but its bound values come out
  // in the reverse order (about 0.27 and 0.23): the rule has no answer, so
  // the words stand where that figure would.
  std::ostringstream err;
  const double pc = Phase_center('H', 60, 22.86f, kWl10GHz, 100, err);
  EXPECT_FALSE(phase_center_known(pc));
  EXPECT_EQ(err.str(), kOutOfRangeH);
  const Bounds b = bounds('H', 60, 22.86, 100);
  EXPECT_NEAR(b.pc, 0.25, 0.005);
  EXPECT_NEAR(b.dmin, 0.27, 0.005);
  EXPECT_NEAR(b.dmax, 0.23, 0.005);
}

TEST(PhaseCenter, OnAStreamMarkedForOneLineMessagesTheWordsAreOneLine) {
  std::ostringstream err;
  messages_in_one_line(err);
  EXPECT_FALSE(
      phase_center_known(Phase_center('H', 60, 22.86f, kWl10GHz, 100, err)));
  EXPECT_EQ(err.str(),
            " \n\nThe H-plane flare is outside the range of this phase-centre "
            "rule, which cannot place its phase centre; kovris pattern gives "
            "it from the aperture field.\n\n");
}

TEST(PhaseCenter, WhereTheRuleHasNoAnswerItSaysWhatHoldsNotThatItIsABug) {
  // Entry E on an H-plane sectoral horn (E-plane aperture the guide's 10.16
  // mm, 100 mm long): no flare in the E-plane; and entry F's first estimate
  // for f/D 0.5 at 10 GHz on WR-90 (H aperture 25.69 mm, 2.427 mm long): a
  // flare beyond the rule. Each plane's bounds come out in the wrong order.
  struct Case { char plane; float aperture, guide, length; const char* words; };
  const Case cases[] = {{'E', 10.16f, 10.16f, 100, kNoFlareE},
                        {'H', 25.6922f, 22.86f, 2.42721f, kOutOfRangeH}};
  for (const Case& c : cases) {
    const Bounds b = bounds(c.plane, c.aperture, c.guide, c.length);
    EXPECT_NE(std::fabs(b.dmax) - std::fabs(b.dmin), std::fabs(b.dmax - b.dmin));
    std::ostringstream err;
    EXPECT_FALSE(phase_center_known(
        Phase_center(c.plane, c.aperture, c.guide, kWl10GHz, c.length, err)))
        << c.plane;
    EXPECT_EQ(err.str(), c.words) << c.plane;
    EXPECT_EQ(err.str().find("BUG"), std::string::npos);
  }
}

TEST(PhaseCenter, WideSpreadOnAnApertureOverAWavelengthGivesTheAccuracyMessage) {
  std::ostringstream err;
  // The aperture is 1.33 wavelengths and the allowed spread 0.17 / 16, about 0.011.
  const double pc = Phase_center('E', 40, 10.16f, kWl10GHz, 60, err);
  EXPECT_NEAR(pc, 0.17, 0.005);
  EXPECT_EQ(err.str(), kExcessiveE);
  const Bounds b = bounds('E', 40, 10.16, 60);
  EXPECT_GT(std::fabs(b.dmax - b.dmin), b.pc / 16);
}

TEST(PhaseCenter, NoAccuracyMessageForAnApertureOfOneWavelengthOrLess) {
  // The same horn as above scaled down until the aperture is one wavelength:
  // its spread stays wide, but no accuracy message is given.
  // At 20 and 15 mm the bounds come out in the wrong order: no value, and
  // the words of the rule's range instead.
  struct Case { float aperture; bool placed; };
  for (const Case& k : {Case{kWl10GHz, true}, Case{20.0f, false},
                        Case{15.0f, false}}) {
    std::ostringstream err;
    const double pc = Phase_center('E', k.aperture, 10.16f, kWl10GHz, 60, err);
    EXPECT_EQ(phase_center_known(pc), k.placed) << k.aperture;
    EXPECT_EQ(err.str().find("EXCESSIVE"), std::string::npos) << k.aperture;
    EXPECT_EQ(err.str().find("cannot place its phase centre") ==
                  std::string::npos,
              k.placed)
        << k.aperture;
  }
}

TEST(PhaseCenter, ZeroApertureOrSlantLengthCannotBeComputed) {
  struct Case {
    char plane;
    float aperture, guide, length;
  } cases[] = {{'E', 0, 10.16f, 100},     {'H', 0, 22.86f, 100},
               {'E', 10.16f, 10.16f, 0},  {'H', 22.86f, 22.86f, 0},
               {'E', -5, 10.16f, 100}};
  // Zero and negative apertures stop at the first check. The two zero lengths have the aperture
  // equal to the guide, so the slant length is zero as well.
  for (const Case& k : cases) {
    std::ostringstream err;
    const double pc =
        Phase_center(k.plane, k.aperture, k.guide, kWl10GHz, k.length, err);
    EXPECT_FALSE(phase_center_known(pc)) << k.plane << k.aperture;
    EXPECT_EQ(err.str(), "") << k.plane << k.aperture;
  }
  std::ostringstream err;
  // A zero wavelength must be caught before anything is divided by it.
  EXPECT_FALSE(phase_center_known(Phase_center('E', 60, 10.16f, 0, 100, err)));
}

TEST(PhaseCenter, ZeroDenominatorOfAPairHasNoValue) {
  EXPECT_FALSE(phase_center_known(epc(3, 0.5, 1, 0, 0, 0)));
  EXPECT_FALSE(phase_center_known(hpc(3, 0.5, 0.5, 0, 0)));
  // Unit inputs make the results easy to follow: 2 * (1 - 0.5) = 1 here and 2 * (1 + 0.5) = 3
  // below.
  EXPECT_DOUBLE_EQ(epc(2, 0.5, 1, 0, 1, 0), 2 * (1 - 0.5));
  EXPECT_DOUBLE_EQ(hpc(2, 0.5, 0, 1, 0), 2 * 1.5);
}

TEST(PhaseCenter, HornRecordSetsBothPlanesEFirst) {
  HornSizes h;
  h.wavelength = 299792456.0 / 1e7;
  h.E_aperture = 40;
  h.E_wg = 10.16;
  h.H_aperture = 60;
  h.H_wg = 22.86;
  h.axial_length = 60;
  std::vector<std::string> said;
  const HornPhaseCentres pc = horn_phase_centres(h, said);
  std::ostringstream e_err, h_err;
  EXPECT_EQ(pc.E, Phase_center('E', 40, 10.16f, kWl10GHz, 60, e_err));
  // The H plane of this horn is beyond the rule: no value, and its words.
  EXPECT_FALSE(phase_center_known(pc.H));
  EXPECT_FALSE(
      phase_center_known(Phase_center('H', 60, 22.86f, kWl10GHz, 60, h_err)));
  EXPECT_EQ(h_err.str(), kOutOfRangeH);
  EXPECT_EQ(said, (std::vector<std::string>{e_err.str(), h_err.str()}));
  EXPECT_EQ(said[0].substr(0, std::string(kExcessiveE).size()), kExcessiveE);
}

TEST(PhaseCenter, LengthsBeyondSinglePrecisionCannotBeComputed) {
  HornSizes h;
  h.wavelength = 299792456.0 / 1e7;
  h.E_aperture = 60;
  h.E_wg = 1e300;
  h.H_aperture = 60;
  h.H_wg = 22.86;
  h.axial_length = 100;
  std::vector<std::string> said;
  const HornPhaseCentres pc = horn_phase_centres(h, said);
  EXPECT_FALSE(phase_center_known(pc.E));
  EXPECT_FALSE(phase_center_known(pc.H));
  EXPECT_TRUE(said.empty());
}

}  // namespace
