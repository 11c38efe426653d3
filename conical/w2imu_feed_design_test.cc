// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/w2imu_feed_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "conical/w2imu_report.h"
#include "console/test_support.h"
#include "console/units.h"

namespace {

constexpr double kLambda10GHz = 299792456.0 / 1e7;  // mm at 10000 MHz

W2imuInput at_10GHz(double guide, double aperture) {
  return {10000, kLambda10GHz, guide, aperture};
}

/// A guide wavelength worked from its definition, lambda / sqrt(1 -
/// (lambda / (D k))^2).
double guide_wl(double D, double k) {
  const double r = kLambda10GHz / (D * k);
  return kLambda10GHz / std::sqrt(1 - r * r);
}

TEST(W2imuFeedDesign, TheWorkedExample) {
  reset_units();
  // f/D 0.6 suggests 0.6 x 2.35 = 1.41 wavelengths, 42.3 mm.
  const ApertureSuggestion s = suggest_aperture(0.6, kLambda10GHz);
  EXPECT_EQ(s.words, "");
  EXPECT_NEAR(s.wavelengths, 1.41, 1e-12);
  EXPECT_NEAR(s.mm, 1.41 * kLambda10GHz, 1e-9);
  std::ostringstream line;
  write_aperture_suggestion(line, s);
  EXPECT_EQ(line.str(), "\n    Estimated aperture diameter = 1.41 wavelengths "
                        "= 42.3 " + std::string(units) + " \n\n");

  // Waveguide 20 mm, aperture 42 mm: flare 44.6 / 1.401 = 31.8 degrees;
  // guide wavelengths about 33.0 and 60.9 mm; the phasing section 0.75 /
  // (1/33.0 - 1/60.9), printed as 54.
  const W2imuDesign d = design_w2imu(at_10GHz(20, 42));
  ASSERT_EQ(d.cone.refusal, "");
  const Conical_horn& h = d.cone.horn;
  EXPECT_NEAR(h.flare_angle * 57.29578, 44.6 * kLambda10GHz / 42, 1e-9);
  EXPECT_TRUE(h.w2imu_flare);
  EXPECT_NEAR(h.axial_length, 11 / std::tan(h.flare_angle), 1e-9);
  const double te11 = guide_wl(42, 1.70646), tm11 = guide_wl(42, 0.81983);
  EXPECT_EQ(g3(te11), "33");
  EXPECT_EQ(g3(tm11), "60.9");
  EXPECT_EQ(d.phasing.words, "");
  EXPECT_NEAR(d.phasing.length_mm, 0.75 / (1 / te11 - 1 / tm11), 1e-9);
  std::ostringstream report;
  write_w2imu_report(report, d);
  EXPECT_EQ(report.str(),
            "\n     Flare half-angle = 31.8 degrees\n"
            "\n\n    Output phasing section length = 54 " +
                std::string(units) + " \n\n");
}

TEST(W2imuFeedDesign, AnApertureTooSmallForTM11IsNoSuggestion) {
  reset_units();
  // f/D 0.3: 0.705 wavelengths; the smallest aperture that carries TM11 is
  // lambda / 0.82 = 36.5601 mm, 1.22 wavelengths, from f/D 1 / (0.82 x
  // 2.35) = 0.519.
  const ApertureSuggestion s = suggest_aperture(0.3, kLambda10GHz);
  EXPECT_EQ(s.words,
            "none: f/D 0.3 gives 0.705 wavelengths, below the smallest "
            "aperture that carries the TM11 mode, 36.5601 mm (1.22 "
            "wavelengths, from f/D 0.519)");
  std::ostringstream line;
  write_aperture_suggestion(line, s);
  EXPECT_EQ(line.str(),
            "\n    Estimated aperture diameter = " + s.words + " \n\n");
  // Just above the limit it is a suggestion again.
  EXPECT_EQ(suggest_aperture(0.52, kLambda10GHz).words, "");
}

TEST(W2imuFeedDesign, TheDiameterChecks) {
  reset_units();
  const struct {
    double guide, aperture;
    DiameterVerdict verdict;
    const char* words;
    bool on_error_stream;
  } cases[] = {
      {17.5, 42, DiameterVerdict::kError,
       " ERROR - frequency below input waveguide cutoff ", false},
      // 30 x 0.82 = 24.6 mm is under the wavelength.
      {20, 30, DiameterVerdict::kError,
       " ERROR - aperture too small for TM11 mode ", true},
      {40, 37, DiameterVerdict::kError,
       " ERROR - aperture smaller than input waveguide ", true},
      // 60 x 0.589 = 35.3 mm carries TE12; 42 x 0.589 = 24.7 does not.
      {20, 60, DiameterVerdict::kWarning,
       " WARNING - output section can propagate additional modes ", false},
      {20, 42, DiameterVerdict::kFits, "", false},
  };
  for (const auto& c : cases) {
    Conical_horn h;
    h.wavelength = kLambda10GHz;
    h.circ_wg_diam = c.guide;
    h.con_aperture_dia = c.aperture;
    const DiameterCheck check = check_w2imu_diameters(h);
    EXPECT_EQ(check.verdict, c.verdict) << c.aperture;
    EXPECT_EQ(check.words, c.words) << c.aperture;
    EXPECT_EQ(check.on_error_stream, c.on_error_stream) << c.aperture;
    // The command refuses what the dialogue asks again.
    EXPECT_EQ(design_w2imu(at_10GHz(c.guide, c.aperture)).cone.refusal,
              c.words);
  }
}

TEST(W2imuFeedDesign, TheLastAnswersOfQuestionsThatGaveUp) {
  reset_units();
  // An aperture of 30 mm carries no TM11 (30 x 0.81983 < lambda): the
  // phasing section has no value, said with the 36.5676 mm it needs.
  const W2imuDesign no_tm11 = w2imu_feed(at_10GHz(20, 30));
  EXPECT_EQ(no_tm11.cone.refusal, "");
  EXPECT_EQ(no_tm11.phasing.words,
            "no value (the TM11 mode does not propagate in an aperture of 30 "
            "mm; it needs more than 36.5676 mm)");
  // Both modes at the same speed in double precision.
  const W2imuDesign huge = w2imu_feed(at_10GHz(10, 1e300));
  EXPECT_EQ(huge.phasing.words,
            "too large to compute (in an aperture of 1e+300 mm both modes "
            "travel at the same speed)");
  // A guide as wide as the aperture leaves the flare no length.
  EXPECT_EQ(w2imu_feed(at_10GHz(42, 42)).cone.horn.axial_length, 0.0);
  for (double aperture : {0.0, -1.0, 1e-320})
    EXPECT_EQ(w2imu_feed(at_10GHz(20, aperture)).cone.refusal,
              "An aperture of " + g(aperture, 6) +
                  " mm has no flare half-angle: no feedhorn is designed.")
        << aperture;
}

}  // namespace
