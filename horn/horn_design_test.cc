// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The horn designs without a console: figures against worked values, the
// refusals and the models' words as the dialogue says them.
#include "horn/horn_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "antenna/phase_center.h"
#include "console/message_break.h"
#include "console/test_support.h"
#include "console/units.h"
#include "horn/horn_report.h"
#include "horn/test_horns.h"

namespace {

const double kWl10GHz = 299792456.0 / 1e7;  // mm

/// The words of a plane the phase-centre rule cannot place, on the screen.
std::string out_of_range(char plane) {
  return std::string(" \n\nThe ") + plane +
         "-plane flare is outside the range of this phase-centre rule,\n"
         "which cannot place its phase centre; kovris pattern gives it from "
         "the\naperture field.\n\n";
}

TEST(OptimumHornDesign, TheWorkedExampleAndItsRefusals) {
  // 10000 MHz on WR-90 at 20 dB: 156, 140 and 104 mm; 20.8 and 20 dBi.
  const HornResult d = design_optimum_horn(wr90_at_10ghz(), 20.0);
  ASSERT_EQ(d.refusal, nullptr);
  EXPECT_EQ(g3(d.horn.axial_length), "156");
  EXPECT_EQ(g3(d.horn.H_aperture), "140");
  EXPECT_EQ(g3(d.horn.E_aperture), "104");
  EXPECT_EQ(g3(d.horn.simple_gain), "20.8");
  EXPECT_EQ(g3(d.horn.horn_gain), "20");
  EXPECT_TRUE(phase_center_known(d.horn.E_phase_center));
  EXPECT_TRUE(phase_center_known(d.horn.H_phase_center));
  EXPECT_TRUE(d.warnings.empty());
  EXPECT_EQ(d.horn.freq, 10000.0);
  // The ends are accepted; beyond them the dialogue's words.
  for (double gain : {10.0, 25.0})
    EXPECT_EQ(design_optimum_horn(wr90_at_10ghz(), gain).refusal, nullptr)
        << gain;
  for (double gain : {9.99, 25.01, -20.0, std::nan("")}) {
    const HornResult r = design_optimum_horn(wr90_at_10ghz(), gain);
    ASSERT_NE(r.refusal, nullptr) << gain;
    EXPECT_STREQ(r.refusal, "Gain must be between 10 and 25 dB");
    EXPECT_EQ(r.horn.H_wg, 22.86);
  }
}

TEST(OptimumHornDesign, TheTenDecibelHornsEPlaneIsBeyondThePhaseCentreRule) {
  // The 10 dB horn at 10368 MHz: 2.3 mm long, its E-plane flare beyond
  // the rule; the H-plane phase centre is placed.
  const HornGuide guide = horn_guide(10368.0, 22.86, 10.16);
  EXPECT_EQ(guide.wavelength, 299792456.0 / (10368.0 * 1000.0));
  const HornResult d = design_optimum_horn(guide, 10.0);
  ASSERT_EQ(d.refusal, nullptr);
  EXPECT_FALSE(phase_center_known(d.horn.E_phase_center));
  EXPECT_TRUE(phase_center_known(d.horn.H_phase_center));
  EXPECT_EQ(d.warnings, std::vector<std::string>{out_of_range('E')});
}

struct FeedCase {
  double f_over_d;
  const char *h_aperture, *e_aperture, *apex, *axial;
};

TEST(FeedHornDesign, FeedHornForADishOfGivenFOverD) {
  // G3RPE's lines by hand: H = (2.864 x 0.6 - 0.575) x 29.98 = 34.3 mm,
  // E = (1.727 x 0.6 - 0.129) x 29.98 = 27.2 mm; apex H^2 / wavelength =
  // 39.2 mm, the axial length (34.3 - 22.86) / 34.3 of it, 13.1 mm.
  const FeedCase cases[] = {{0.6, "34.3", "27.2", "39.2", "13.1"},
                            {0.4, "17.1", nullptr, nullptr, "-3.28"}};
  for (const FeedCase& c : cases) {
    const Horn h = feed_horn_dimensions(wr90_at_10ghz(), c.f_over_d);
    EXPECT_EQ(g(h.H_aperture, 3), c.h_aperture);
    if (c.e_aperture) {
      EXPECT_EQ(g(h.E_aperture, 3), c.e_aperture);
    }
    if (c.apex) {
      EXPECT_EQ(g(h.H_aperture * h.H_aperture / h.wavelength, 3), c.apex);
    }
    EXPECT_EQ(g(h.axial_length, 3), c.axial);
  }
  // f/D 0.4: the aperture is narrower than the waveguide, refused in the
  // dialogue's words.
  const HornResult refused = design_feed_horn(wr90_at_10ghz(), 0.4);
  ASSERT_NE(refused.refusal, nullptr);
  EXPECT_EQ(std::string(refused.refusal),
            "\n\n *** ERROR - waveguide H dimension larger than horn "
            "aperture \n\n"
            " *** Probably can't use a rectangular feedhorn for this f/D and "
            "waveguide.\n");
  EXPECT_EQ(g(refused.horn.H_aperture, 3), "17.1");
  const HornResult fed = design_feed_horn(wr90_at_10ghz(), 0.8);
  EXPECT_EQ(fed.refusal, nullptr);
  EXPECT_TRUE(std::isfinite(fed.horn.horn_gain));
}

TEST(FeedHornDesign, TheEstimateIsInTheStreamsPrecisionAndUnit) {
  const Horn h = feed_horn_dimensions(wr90_at_10ghz(), 0.6);
  reset_units();
  std::ostringstream six;
  write_feed_estimate(six, h);
  std::ostringstream want;
  want << "\n\nEstimated feedhorn dimensions:"
       << "\n\n   H aperture = " << h.H_aperture << "  mm.  "
       << "\n   E aperture = " << h.E_aperture << "  mm.  "
       << "\n   Axial length = " << h.axial_length << "  mm.  \n"
       << "\n\n *** YOU must adjust the length of the horn to match phase "
          "centers ***\n";
  EXPECT_EQ(six.str(), want.str());

  switch_to_inches();
  std::ostringstream three;
  three.precision(3);
  write_feed_estimate(three, h);
  std::ostringstream inches;
  inches.precision(3);
  inches << "\n\n   H aperture = " << h.H_aperture / 25.4f << "  inches "
         << "\n   E aperture = " << h.E_aperture / 25.4f << "  inches "
         << "\n   Axial length = " << h.axial_length / 25.4f << "  inches \n";
  EXPECT_NE(three.str().find(inches.str()), std::string::npos) << three.str();
  EXPECT_NE(three.str().find("H aperture = 1.35  inches "), std::string::npos);
  EXPECT_EQ(three.precision(), 3);
  EXPECT_NEAR(h.H_aperture, 34.3, 0.05);  // held in mm
  reset_units();
}

TEST(MeasuredHornDesign, TheExistingHornWorkedExample) {
  // 150 mm long, 140 by 100 mm at 10 GHz on WR-90: 22 dBi before the
  // phase-error losses of 0.79 (E) and 1.38 dB (H), 19.8 dBi after.
  const HornResult d = design_measured_horn(wr90_at_10ghz(), 150, 140, 100);
  ASSERT_EQ(d.refusal, nullptr);
  EXPECT_EQ(g3(d.horn.horn_gain), "19.8");
  EXPECT_EQ(g(d.horn.E_flare_angle * 57.29578, 3), "21.3");
  EXPECT_EQ(g(d.horn.H_flare_angle * 57.29578, 3), "16.7");
  EXPECT_EQ(g(d.horn.E_side, 3), "161");
  EXPECT_EQ(g(d.horn.H_side, 3), "157");
  // 10 log10(4.5 x 140 x 100 / 29.98^2) + 2.14 dBi, by hand.
  EXPECT_NEAR(d.horn.simple_gain,
              10 * std::log10(4.5 * 140 * 100 / (kWl10GHz * kWl10GHz)) + 2.14,
              1e-12);
  EXPECT_TRUE(d.warnings.empty());
  // A waveguide as wide as the aperture is a horn; a wider one is not.
  EXPECT_EQ(design_measured_horn(wr90_at_10ghz(), 50, 22.86, 10.16).refusal,
            nullptr);
  EXPECT_STREQ(design_measured_horn(wr90_at_10ghz(), 50, 20, 10).refusal,
               kGuideWiderThanAperture);
}

TEST(MeasuredHornDesign, TheModelsWordsInTheOrderTheDialogueSaysThem) {
  // 300 by 250 mm and only 100 mm long: both losses beyond their curves
  // (Le first), and neither plane's phase centre placed (E first).
  const HornResult d = design_measured_horn(wr90_at_10ghz(), 100, 300, 250);
  ASSERT_EQ(d.refusal, nullptr);
  EXPECT_EQ(d.warnings,
            (std::vector<std::string>{"ERROR: excessive phase error in Le\n\n",
                                      "ERROR: excessive phase error in Lh\n\n",
                                      out_of_range('E'), out_of_range('H')}));
  EXPECT_FALSE(phase_center_known(d.horn.E_phase_center));
  EXPECT_FALSE(phase_center_known(d.horn.H_phase_center));
  // Each loss beyond its curve counts 1 dB.
  const double uncorrected =
      10 * (std::log10(300.0 * 250 / (kWl10GHz * kWl10GHz)) + 1.008);
  EXPECT_DOUBLE_EQ(d.horn.horn_gain, uncorrected - 2.0);

  // Said on the screen as they are; on a command's stream each message is
  // one line.
  std::ostringstream screen, command;
  messages_in_one_line(command);
  say_horn_warnings(screen, d);
  say_horn_warnings(command, d);
  EXPECT_EQ(screen.str(), d.warnings[0] + d.warnings[1] + d.warnings[2] +
                              d.warnings[3]);
  EXPECT_NE(command.str().find("rule, which cannot place its phase centre; "
                               "kovris pattern gives it from the aperture "
                               "field.\n\n"),
            std::string::npos)
      << command.str();
}

TEST(HornEvaluation, TheEvaluationOfAHornIsTheWholeDesigns) {
  // The steps give what the whole design gives.
  const Horn dims = optimum_horn_dimensions(wr90_at_10ghz(), 20.0);
  const HornResult stepped = evaluate_horn(dims);
  const HornResult whole = design_optimum_horn(wr90_at_10ghz(), 20.0);
  EXPECT_EQ(stepped.horn.horn_gain, whole.horn.horn_gain);
  EXPECT_EQ(stepped.horn.E_phase_center, whole.horn.E_phase_center);
  EXPECT_EQ(stepped.horn.H_phase_center, whole.horn.H_phase_center);
  EXPECT_EQ(dims.horn_gain, 0.0);  // the dimensions alone
}

}  // namespace
