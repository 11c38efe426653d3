// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "antenna/horn_figures.h"
#include "antenna/horn_gain.h"
#include "console/test_support.h"
#include "console/console.h"
#include "console/units.h"

using kovris::crad;

namespace {

// Checks the loss curves, the phase error, the flare geometry, the corrected gain and the length
// dialogue against figures worked by hand. Most horn cases start from one 10 GHz horn, run
// horn_angles to fill in its flare and only then ask for the gain. The dialogue cases depend on a
// unit setting that outlives a single test, so each sets it first and the inch case puts it back.
// The wavelength here is 299792456 / 1e7 = 29.9792456 mm.
const double kWl10GHz = 299792456.0 / 1e7;  // mm

// The loss curves through the tenths of a wavelength.
TEST(PhaseErrorLoss, PassesThroughTheTenths) {
  const double le[] = {0, 0.2, 0.55, 1.3, 2.5, 4.05, 5.9, 8.1, 10.1, 10.9, 11.0};
  const double lh[] = {0, 0.1, 0.3, 0.7, 1.25, 1.8, 2.5, 3.3, 4.0, 4.7, 5.3};
  for (int k = 0; k <= 10; ++k) {
    std::ostringstream err;
    EXPECT_NEAR(Le(k / 10.0, err), le[k], 1e-6) << k;
    EXPECT_NEAR(Lh(k / 10.0, err), lh[k], 1e-6) << k;
    EXPECT_EQ(err.str(), "") << k;
  }
  std::ostringstream err;
  // Zero must come out exactly, not just within 1e-6, so that a plane without flare costs no gain
  // at all.
  EXPECT_EQ(Le(0.0, err), 0.0);
  EXPECT_EQ(Lh(0.0, err), 0.0);
}

TEST(PhaseErrorLoss, OutOfRangeSaysSoAndCountsOneDecibel) {
  // The values 1e-9 beyond each end pin the range as closed, since 0 and 1.0 themselves pass
  // above. NaN is listed because it fails every ordered comparison, so a check for "below 0 or
  // above 1" would let it through.
  const double outside[] = {-1e-9, -0.5, 1.0 + 1e-9, 1.01, 7.0,
                            std::numeric_limits<double>::quiet_NaN()};
  for (double e : outside) {
    std::ostringstream err_e, err_h;
    EXPECT_EQ(Le(e, err_e), 1.0) << e;
    EXPECT_EQ(err_e.str(), "ERROR: excessive phase error in Le\n\n") << e;
    EXPECT_EQ(Lh(e, err_h), 1.0) << e;
    EXPECT_EQ(err_h.str(), "ERROR: excessive phase error in Lh\n\n") << e;
  }
}

TEST(PhaseError, IsApertureSquaredOverEightWavelengthsRho) {
  // rho = 0.5 * 100 / sin(0.3); error = 100^2 / (8 * 30 * rho)
  const double rho = 0.5 * 100 / std::sin(0.3);
  // In numbers: rho = 50 / 0.2955 = 169.2 mm, and 10000 / (240 x 169.2) is about 0.246 wavelength.
  EXPECT_DOUBLE_EQ(phase_error(100, 0.3, 30), 100.0 * 100 / (8 * 30 * rho));
  // Parallel walls: no flare, no phase error, no division by zero.
  EXPECT_EQ(phase_error(22.86, 0.0, 30), 0.0);
  // With no aperture rho is zero as well, and the plain formula would be 0 / 0.
  EXPECT_EQ(phase_error(0.0, 0.3, 30), 0.0);
}

// Sets only the wavelength, frequency and lengths. The flare fields are not filled in, so a caller
// that reads them must run horn_angles first.
Antenna horn_150_140_100() {
  Antenna a;
  a.wavelength = kWl10GHz;
  a.freq = 10000;
  a.H_wg = 22.86;
  a.E_wg = 10.16;
  a.axial_length = 150;
  a.H_aperture = 140;
  a.E_aperture = 100;
  return a;
}

TEST(HornModel, ExistingHornWorkedExample) {
  Antenna a = horn_150_140_100();
  a.horn_angles();
  EXPECT_EQ(g(a.E_flare_angle * crad, 3), "21.3");
  EXPECT_EQ(g(a.E_side, 3), "161");
  EXPECT_EQ(g(a.E_ang * crad, 3), "15.6");
  // From the E aperture: (100 - 10.16) / 2 = 44.92, and atan(44.92 / 150) = 16.7 degrees.
  EXPECT_EQ(g(a.H_flare_angle * crad, 3), "16.7");
  EXPECT_EQ(g(a.H_side, 3), "157");
  EXPECT_EQ(g(a.H_ang * crad, 3), "20.5");
  // 14000 / 898.8 = 15.58, whose logarithm is 1.192; with 1.008 added and times 10 that is 22.0
  // dBi, which g prints without the trailing zero.
  const double uncorrected =
      10 * (std::log10(100.0 * 140 / (kWl10GHz * kWl10GHz)) + 1.008);
  EXPECT_EQ(g(uncorrected, 3), "22");
  // Each aperture goes with the flare angle of the other letter, as in corrected_horn_gain. For s,
  // rho = 50 / sin(16.7 degrees) = 174 mm, giving 10000 / (8 x 29.98 x 174) = 0.24.
  const double s = phase_error(a.E_aperture, a.H_flare_angle, a.wavelength);
  const double t = phase_error(a.H_aperture, a.E_flare_angle, a.wavelength);
  EXPECT_NEAR(s, 0.24, 0.005);
  EXPECT_NEAR(t, 0.42, 0.005);
  std::ostringstream err;
  EXPECT_NEAR(Le(s, err), 0.79, 0.005);
  EXPECT_NEAR(Lh(t, err), 1.38, 0.005);
  std::vector<std::string> said;
  // 22.0 less the two losses, 0.79 + 1.38 = 2.17, leaves 19.8 dBi.
  EXPECT_EQ(g(corrected_horn_gain(a.horn_sizes(), a.horn_flare(), said), 3),
            "19.8");
  EXPECT_TRUE(said.empty());
}

TEST(HornFigures, TheFunctionsGiveTheWorkedExampleAndTheirWords) {
  // The same horn without a console: the flare by hand, atan(58.57 / 150)
  // = 21.3 degrees, its side 150 / cos of it = 161 mm; 19.8 dBi, nothing
  // said.
  HornSizes h = horn_150_140_100().horn_sizes();
  const HornAngles a = horn_flare_angles(h);
  EXPECT_NEAR(a.E_flare_angle, std::atan2(0.5 * (140 - 22.86), 150.0), 1e-15);
  EXPECT_EQ(g(a.E_side, 3), "161");
  EXPECT_EQ(g(a.H_ang * crad, 3), "20.5");
  std::vector<std::string> said;
  EXPECT_EQ(g(corrected_horn_gain(h, a, said), 3), "19.8");
  // The same list goes to the gain and to the phase centres, so the one emptiness check below
  // covers both.
  const HornPhaseCentres pc = horn_phase_centres(h, said);
  EXPECT_TRUE(std::isfinite(pc.E));
  EXPECT_TRUE(std::isfinite(pc.H));
  EXPECT_TRUE(said.empty());
  // 10 mm long and 200 mm wide: both losses beyond their curves, Le first,
  // each one message; the uncorrected gain less 1 dB for each.
  h.axial_length = 10;
  h.H_aperture = 200;
  h.E_aperture = 200;
  // The flare is computed afresh from the changed sizes; the angles in `a` still describe the 150
  // mm horn. Both phase errors are now about 1.66 wavelengths.
  const double gain = corrected_horn_gain(h, horn_flare_angles(h), said);
  EXPECT_EQ(said, (std::vector<std::string>{
                      "ERROR: excessive phase error in Le\n\n",
                      "ERROR: excessive phase error in Lh\n\n"}));
  EXPECT_DOUBLE_EQ(
      gain,
      10 * (std::log10(200.0 * 200 / (kWl10GHz * kWl10GHz)) + 1.008) - 2.0);
  // A length beyond a float has no phase centre, and no words.
  said.clear();
  // 1e300 is a valid double but far above the largest float, about 3.4e38, so both planes are
  // given up before the rule is tried.
  h.axial_length = 1e300;
  const HornPhaseCentres none = horn_phase_centres(h, said);
  EXPECT_FALSE(std::isfinite(none.E));
  EXPECT_FALSE(std::isfinite(none.H));
  EXPECT_TRUE(said.empty());
}

TEST(HornModel, SharedEdgesOfNeighbouringPlatesHaveOneLength) {
  Antenna a = horn_150_140_100();
  a.horn_angles();
  // Slanted edge of an E-plane side plate and of an H-plane side plate.
  const double e_edge = a.E_side / std::cos(a.E_ang);
  const double h_edge = a.H_side / std::cos(a.H_ang);
  EXPECT_NEAR(e_edge, h_edge, 1e-9);
}

TEST(HornModel, ApertureEqualToTheWaveguideHasNoPhaseErrorInThatPlane) {
  Antenna a = horn_150_140_100();
  // Copying the guide's side makes the difference exactly zero, so atan2 returns exactly 0 and
  // phase_error takes its no-flare case instead of dividing by a zero sine.
  a.E_aperture = a.E_wg;  // E-plane walls parallel
  a.horn_angles();
  EXPECT_EQ(a.H_flare_angle, 0.0);
  std::vector<std::string> said;
  EXPECT_TRUE(std::isfinite(
      corrected_horn_gain(a.horn_sizes(), a.horn_flare(), said)));
  EXPECT_TRUE(said.empty());
}

TEST(HornModel, ExcessivePhaseErrorStillGivesAGainAndLeComesFirst) {
  Antenna a = horn_150_140_100();
  // A short horn with apertures of over four wavelengths: both planes lag
  // by more than a wavelength at the edge.
  a.axial_length = 10;
  a.H_aperture = 200;
  a.E_aperture = 200;
  // Must follow the three changes above, because horn_flare only copies the stored angles.
  a.horn_angles();
  std::vector<std::string> said;
  const double gain = corrected_horn_gain(a.horn_sizes(), a.horn_flare(), said);
  EXPECT_EQ(said, (std::vector<std::string>{
                      "ERROR: excessive phase error in Le\n\n",
                      "ERROR: excessive phase error in Lh\n\n"}));
  const double uncorrected =
      10 * (std::log10(200.0 * 200 / (kWl10GHz * kWl10GHz)) + 1.008);
  // Each plane beyond its curve counts as 1 dB, hence 2.0 in all.
  EXPECT_DOUBLE_EQ(gain, uncorrected - 2.0);
}

TEST(HornDimensions, AsksTheThreeDimensionsInTheUnit) {
  reset_units();
  Dialogue d("150 140 100\n");
  Antenna a;
  a.horn_dimensions(d.con);
  EXPECT_EQ(d.out.str(),
            "\nENTER DESIRED PHYSICAL DIMENSIONS OF HORN: "
            "\nEnter axial length of horn in  mm.  : "
            "\nEnter H-plane aperture of horn in  mm.  : "
            "\nEnter E-plane aperture of horn in  mm.  : ");
  EXPECT_EQ(a.axial_length, 150);
  EXPECT_EQ(a.H_aperture, 140);
  EXPECT_EQ(a.E_aperture, 100);
  EXPECT_EQ(d.err.str(), "");
}

TEST(HornDimensions, RefusesZeroNegativeAndHugeLengthsAtTheirPrompt) {
  reset_units();
  // The answers pair up, a refused one and then a good one for each prompt: 0 then 150, -140 then
  // 140, 1e300 then 100. That is why each prompt appears twice in the expected output.
  Dialogue d("0 150 -140 140 1e300 100\n");
  Antenna a;
  a.bad = 0;
  a.horn_dimensions(d.con);
  EXPECT_EQ(a.axial_length, 150);
  EXPECT_EQ(a.H_aperture, 140);
  EXPECT_EQ(a.E_aperture, 100);
  // A refused length is asked for again and leaves the record's `bad` untouched.
  EXPECT_EQ(a.bad, 0);
  EXPECT_EQ(d.out.str(),
            "\nENTER DESIRED PHYSICAL DIMENSIONS OF HORN: "
            "\nEnter axial length of horn in  mm.  : "
            "\nEnter axial length of horn in  mm.  : "
            "\nEnter H-plane aperture of horn in  mm.  : "
            "\nEnter H-plane aperture of horn in  mm.  : "
            "\nEnter E-plane aperture of horn in  mm.  : "
            "\nEnter E-plane aperture of horn in  mm.  : ");
  const std::string err = d.err.str();
  // Counts line ends to show that each of the three refusals takes exactly one line.
  int lines = 0;
  for (char ch : err) lines += ch == '\n';
  EXPECT_EQ(lines, 3);
  EXPECT_NE(err.find("from 0.001 to 1000000"), std::string::npos) << err;
}

TEST(HornDimensions, InchesAreStoredAsMillimetres) {
  switch_to_inches();
  Dialogue d("6 5.5 4\n");
  Antenna a;
  a.horn_dimensions(d.con);
  // 6 x 25.4 = 152.4. The tolerance leaves room for an inch factor held in single precision.
  EXPECT_NEAR(a.axial_length, 152.4, 1e-4);
  EXPECT_NEAR(a.H_aperture, 139.7, 1e-4);
  EXPECT_NEAR(a.E_aperture, 101.6, 1e-4);
  EXPECT_NE(d.out.str().find("Enter axial length of horn in  inches : "),
            std::string::npos);
  // The checks above are EXPECTs, which carry on after a failure, so the unit is put back for
  // later tests even when one of them fails.
  reset_units();
}

}  // namespace
