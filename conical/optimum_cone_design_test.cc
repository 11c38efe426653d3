// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/optimum_cone_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "conical/optimum_cone_report.h"
#include "console/test_support.h"
#include "console/units.h"

namespace {

// About 29.979 mm, so the 1.5 wavelengths that a flare angle needs come to an aperture of about
// 44.97 mm.
constexpr double kLambda10GHz = 299792456.0 / 1e7;  // mm at 10000 MHz

/// The optimum horn's aperture for `gain`, worked from its definition:
/// circumference lambda 10^((gain + 2.82) / 20), over pi.
double optimum_aperture(double gain) {
  // The eight-digit pi matters to the 1e-9 comparisons below: more digits would move a 132 mm
  // aperture by about 2e-6 mm.
  return kLambda10GHz * std::pow(10.0, (gain + 2.82) / 20) / 3.1415927;
}

// Nothing in the struct ties freq to wavelength, so both are set here for the same 10000 MHz.
OptimumConeInput at_10GHz(double gain, double guide) {
  OptimumConeInput in;
  in.freq = 10000;
  in.wavelength = kLambda10GHz;
  in.gain = gain;
  in.circ_wg_diam = guide;
  return in;
}

TEST(OptimumConeDesign, TheWorkedExample) {
  // The unit for printed lengths is shared state; it is reset first because the expected texts are
  // in mm.
  reset_units();
  // 20 dBi on a 20 mm waveguide: circumference about 415 mm, aperture 132,
  // flare 19.9 degrees, axial length 155; the rim phase error is 3/8 and the
  // corrected gain just above 20 dBi.
  const ConeDesign d = optimum_cone(at_10GHz(20, 20));
  // Stops the test on a refusal, since the horn's figures mean nothing then.
  ASSERT_EQ(d.refusal, "");
  const Conical_horn& h = d.horn;
  const double D = optimum_aperture(20);
  // Multiplying by pi gives back the circumference, 414.78 mm, which rounds to 415 at three
  // digits.
  EXPECT_EQ(g3(D * 3.1415927), "415");
  EXPECT_NEAR(h.con_aperture_dia, D, 1e-9);
  // sin(theta) = 1.5 lambda / D; L = 0.5 (D - d) / tan(theta).
  const double theta = std::asin(1.5 * kLambda10GHz / D);
  // 44.97 / 132.03 = 0.3406, an angle of about 0.3476 radians.
  EXPECT_NEAR(h.flare_angle, theta, 1e-12);
  EXPECT_NEAR(h.axial_length, 0.5 * (D - 20) / std::tan(theta), 1e-9);
  // With a slant length of D^2 / (3 lambda), here 193.8 mm, D^2 / (8 lambda l) is 3/8 whatever the
  // gain.
  EXPECT_NEAR(rim_phase_error(h), 0.375, 1e-9);
  EXPECT_TRUE(h.gain_estimable);
  // The design allows 2.82 dB for a loss of about 2.808 dB, so the gain ends some 0.012 dB over
  // the request; the report's three digits hide this and print 20.
  EXPECT_GT(h.con_gain, 20.0);
  std::ostringstream report;
  write_optimum_cone_report(report, h);
  // The whole text is compared, so a change in digits, spacing or line ends fails here. The
  // aperture of 132.03 mm is 132.0 at 4 digits and prints as 132, because the default format drops
  // trailing zeros.
  EXPECT_EQ(report.str(),
            "\n\n     The optimum conical horn for has an aperture diameter = "
            "132 " + std::string(units) + " \n"
            "with a flare half-angle = 19.9 degrees\n"
            "and an axial length = 155 " + std::string(units) + " \n\n"
            "The Flare half-angle is measured from the axis to one side.\n"
            "Gain for conical horn after phase error correction = 20 dBi at "
            "10000 MHz\n"
            "\n Phase center is unknown!\n\n");
}

TEST(OptimumConeDesign, TheGainQuestionRefusesAGainWithoutAFlareAngle) {
  // The least gain with a flare angle is 20 log10(1.5 pi) - 2.82 =
  // 10.6448 dBi.
  EXPECT_EQ(optimum_gain_refusal(10.3, kLambda10GHz),
            "A gain of 10.3 dBi needs an aperture under 1.5 wavelengths, "
            "which has no flare angle: enter a gain from 10.645 to 25 dBi.");
  // 10 dBi is inside the entry's range and is still refused: its aperture is about 41.75 mm, under
  // the 44.97 mm needed. The text names 10.645, the limit rounded up, so that a user who types the
  // number shown is accepted.
  EXPECT_EQ(optimum_gain_refusal(10.0, kLambda10GHz),
            "A gain of 10 dBi needs an aperture under 1.5 wavelengths, "
            "which has no flare angle: enter a gain from 10.645 to 25 dBi.");
  EXPECT_EQ(optimum_gain_refusal(10.65, kLambda10GHz), "");
  // Out of range is refused later, in other words.
  EXPECT_EQ(optimum_gain_refusal(5, kLambda10GHz), "");
  EXPECT_EQ(optimum_gain_refusal(30, kLambda10GHz), "");
  EXPECT_TRUE(optimum_gain_in_range(10));
  EXPECT_TRUE(optimum_gain_in_range(25));
  EXPECT_FALSE(optimum_gain_in_range(9.999));
  EXPECT_FALSE(optimum_gain_in_range(25.001));
}

TEST(OptimumConeDesign, TheWaveguideChecks) {
  reset_units();
  // The aperture of the 11 dBi horn: 46.8458 mm.
  EXPECT_EQ(g(optimum_aperture(11), 6), "46.8458");
  // The rows depend on the order of the checks: cutoff, then aperture, then extra modes. A 50 mm
  // guide at 11 dBi could also carry extra modes, but the aperture error comes first; 46 mm is
  // just under the 46.8458 mm aperture and only warns. The rows at 22.9 and 23 mm lie on either
  // side of the TM01 limit.
  const struct {
    double guide, gain;
    DiameterVerdict verdict;
    std::string words;
    // Tells apart two errors with the same verdict: the cutoff error belongs to ordinary output,
    // the aperture error to the error stream.
    bool on_error_stream;
  } cases[] = {
      {17.5, 20, DiameterVerdict::kError,
       " ERROR - frequency below waveguide cutoff ", false},
      {50, 11, DiameterVerdict::kError,
       " ERROR - waveguide wider than the aperture of 46.8458 mm ", true},
      {46, 11, DiameterVerdict::kWarning,
       " WARNING - waveguide can propagate additional modes ", false},
      {23, 20, DiameterVerdict::kWarning,
       " WARNING - waveguide can propagate additional modes ", false},
      {22.9, 20, DiameterVerdict::kFits, "", false},
      // A gain without a flare angle has no aperture to be wider than.
      {50, 10.3, DiameterVerdict::kWarning,
       " WARNING - waveguide can propagate additional modes ", false},
  };
  for (const auto& c : cases) {
    const DiameterCheck check =
        check_optimum_waveguide(c.guide, c.gain, kLambda10GHz);
    // A failure names only the guide, and 50 occurs twice, at 11 and at 10.3 dBi.
    EXPECT_EQ(check.verdict, c.verdict) << c.guide;
    EXPECT_EQ(check.words, c.words) << c.guide;
    EXPECT_EQ(check.on_error_stream, c.on_error_stream) << c.guide;
  }
}

TEST(OptimumConeDesign, TheQuestionsEndedWithAnswersThatGiveNoHorn) {
  reset_units();
  // These are answers the dialogue can be left with, or a caller can pass directly. The 1e300 row
  // is refused for its size and not for its range, as optimum_cone sets no upper limit of its own:
  // the power of ten overflows and the design is not computable.
  const struct {
    double gain, guide;
    const char* refusal;
  } cases[] = {
      {5, 20,
       "The questions ended with a gain of 5 dBi, below the 10 dBi this "
       "design starts at: no horn is designed."},
      {20, -3,
       "The questions ended with a waveguide of -3 mm: no horn is "
       "designed."},
      {11, 50,
       "The questions ended with a waveguide of 50 mm, wider than the "
       "aperture of 46.8458 mm: no horn is designed."},
      {1e300, 20,
       "A gain of 1e+300 dBi gives a horn too large to compute: no horn is "
       "designed."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(optimum_cone(at_10GHz(c.gain, c.guide)).refusal, c.refusal)
        << c.gain;
}

TEST(OptimumConeDesign, TheWholeDesignAsACommandHasIt) {
  reset_units();
  // The range is checked here before any design, unlike in optimum_cone, which would go on to
  // compute a 30 dBi horn.
  EXPECT_EQ(design_optimum_cone(at_10GHz(30, 20)).cone.refusal,
            "Gain must be between 10 and 25 dB");
  EXPECT_EQ(design_optimum_cone(at_10GHz(10.3, 20)).cone.refusal,
            optimum_gain_refusal(10.3, kLambda10GHz));
  // An error from the waveguide check becomes the refusal word for word, with its outer spaces.
  EXPECT_EQ(design_optimum_cone(at_10GHz(20, 17.5)).cone.refusal,
            " ERROR - frequency below waveguide cutoff ");
  // The over-moding warning goes with the design.
  const OptimumConeDesign warned = design_optimum_cone(at_10GHz(20, 28));
  EXPECT_EQ(warned.cone.refusal, "");
  EXPECT_EQ(warned.guide_warning,
            " WARNING - waveguide can propagate additional modes ");
  EXPECT_NEAR(warned.cone.horn.con_aperture_dia, optimum_aperture(20), 1e-9);
  const OptimumConeDesign plain = design_optimum_cone(at_10GHz(20, 20));
  EXPECT_EQ(plain.guide_warning, "");
  // Exact equality is meant: the checks must not alter the numbers that optimum_cone gives for the
  // same input.
  EXPECT_EQ(plain.cone.horn.con_gain, optimum_cone(at_10GHz(20, 20)).horn.con_gain);
}

}  // namespace
