// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/cone_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "conical/cone_report.h"
#include "console/number_text.h"
#include "console/test_support.h"
#include "console/units.h"

namespace {

/// The free-space wavelength at 10000 MHz from the program's c, mm.
constexpr double kLambda10GHz = 299792456.0 / 1e7;

/// The cubic of the loss model, written out from its published
/// coefficients, for hand-worked gains.
double loss_cubic(double s) {
  return 0.80375807 - 0.98591418 * s + 19.893228 * s * s -
         8.0330824 * s * s * s;
}

Conical_horn horn_at_10GHz(double guide, double aperture) {
  Conical_horn h;
  h.freq = 10000;
  h.wavelength = kLambda10GHz;
  h.circ_wg_diam = guide;
  h.con_aperture_dia = aperture;
  return h;
}

TEST(ConeDiameters, TheChecksOfEntryCAtTheirLimits) {
  reset_units();
  // 1.706 x 17.5 = 29.855 is below the 29.979 mm wavelength, 1.706 x 17.6 =
  // 30.03 above it; 1.306 x 22.9 = 29.91 stays below it, 1.306 x 23 =
  // 30.04 carries TM01.
  const struct {
    double guide, aperture;
    DiameterVerdict verdict;
    const char* words;
    bool on_error_stream;
  } cases[] = {
      {17.5, 100, DiameterVerdict::kError,
       " ERROR - frequency below waveguide cutoff ", false},
      {17.6, 100, DiameterVerdict::kFits, "", false},
      {22.9, 100, DiameterVerdict::kFits, "", false},
      {23, 100, DiameterVerdict::kWarning,
       " WARNING - waveguide can propagate additional modes ", false},
      {20, 10, DiameterVerdict::kError,
       " ERROR - aperture smaller than waveguide ", true},
      // The aperture is checked first: a narrow aperture on a guide below
      // cutoff says only that.
      {10, 5, DiameterVerdict::kError,
       " ERROR - aperture smaller than waveguide ", true},
  };
  for (const auto& c : cases) {
    const DiameterCheck check =
        check_cone_diameters(horn_at_10GHz(c.guide, c.aperture));
    EXPECT_EQ(check.verdict, c.verdict) << c.guide;
    EXPECT_EQ(check.words, c.words) << c.guide;
    EXPECT_EQ(check.on_error_stream, c.on_error_stream) << c.guide;
    // The line the dialogue prints among its questions: the words and a
    // line end, only when they are not said on the error stream.
    std::ostringstream line;
    write_check_line(line, check);
    EXPECT_EQ(line.str(), c.on_error_stream || c.words[0] == '\0'
                              ? std::string()
                              : std::string(c.words) + "\n");
  }
}

TEST(ConeDesign, TheWorkedExampleByLength) {
  reset_units();
  // 10000 MHz, waveguide 20 mm, aperture 100 mm, axial length 150 mm.
  ConeInput in;
  in.freq = 10000;
  in.wavelength = kLambda10GHz;
  in.circ_wg_diam = 20;
  in.con_aperture_dia = 100;
  in.axial_length = 150;
  const ConeDesign d = design_cone(in);
  ASSERT_EQ(d.refusal, "");
  const Conical_horn& h = d.horn;
  const double theta = std::atan(40.0 / 150.0);
  EXPECT_NEAR(h.flare_angle, theta, 1e-12);
  EXPECT_EQ(g3(h.flare_angle * 57.29578), "14.9");
  // 10 log10(0.52 x 4 pi A / lambda^2), A the aperture's area.
  const double ratio = 3.1415927 * 100 / kLambda10GHz;
  EXPECT_NEAR(h.simple_gain, 10 * std::log10(0.52 * ratio * ratio), 1e-6);
  EXPECT_EQ(g3(h.simple_gain), "17.6");
  // s = D^2 / (8 lambda l), l = 0.5 D / sin(theta): about 0.21.
  const double s = 100.0 * 100.0 / (8 * kLambda10GHz * 50 / std::sin(theta));
  EXPECT_NEAR(rim_phase_error(h), s, 1e-9);
  EXPECT_EQ(g(s, 2), "0.21");
  EXPECT_EQ(g(loss_cubic(s), 3), "1.43");
  EXPECT_TRUE(h.gain_estimable);
  EXPECT_NEAR(h.con_gain, 20 * std::log10(ratio) - loss_cubic(s), 1e-6);
  EXPECT_LT(h.con_gain, 19.0);
  EXPECT_EQ(g3(h.con_gain), "19");

  std::ostringstream report;
  write_cone_report(report, h, true);
  EXPECT_EQ(report.str(),
            "\n\nThe Flare half-angle is measured from the axis to one side."
            "\n     Flare half-angle = 14.9 degrees\n"
            "Simple (uncorrected aperture) gain for conical horn = 17.6 dBi "
            "at 10000 MHz\n\n"
            "Gain for conical horn after phase error correction = 19 dBi at "
            "10000 MHz\n"
            "\n Phase center is unknown!\n\n");
  EXPECT_EQ(report.precision(), 5);
}

TEST(ConeDesign, TheFlareAngleGivesTheAxialLength) {
  reset_units();
  Conical_horn h = horn_at_10GHz(20, 100);
  EXPECT_EQ(take_flare_angle(h, 15), "");
  // 0.5 (100 - 20) / tan(15 degrees) = 149.28 mm.
  EXPECT_NEAR(h.axial_length, 40 / std::tan(15 / 57.29578), 1e-9);
  std::ostringstream line;
  write_length_from_flare(line, h);
  EXPECT_EQ(line.str(),
            "\n\n     Axial length = 149 " + std::string(units) + " \n\n");
}

TEST(ConeDesign, RefusalsInTheDialoguesWords) {
  reset_units();
  // One step of a double between the diameters: 0.5 x 2.2e-16 / 1e308
  // rounds to a flare of 0.
  Conical_horn slight = horn_at_10GHz(1, std::nextafter(1.0, 2.0));
  EXPECT_EQ(take_axial_length(slight, 1e308),
            "An axial length of 1e+308 mm is too long for these diameters: "
            "the flare half-angle would be 0. Enter a shorter length.");
  // 1e300 leaves a flare, 0.5 x 2^-52 / 1e300 radians = 6.36e-315
  // degrees, but is far longer than any horn.
  EXPECT_EQ(take_axial_length(slight, 1e300),
            "An axial length of 1e+300 mm is too long for a horn: the flare "
            "half-angle would be 6.36e-315 degrees. Enter a length of at most "
            "1e+06 mm.");
  // 1e-310 degrees: 40 / tan(1.7e-312 rad) is beyond a double.
  Conical_horn h = horn_at_10GHz(20, 100);
  EXPECT_EQ(take_flare_angle(h, 1e-310),
            "A flare half-angle of 1e-310 degrees is too small for these "
            "diameters: the axial length would be too long to compute. Enter "
            "a larger angle.");
  // 1e-300 degrees: 40 x 57.29578 / 1e-300 = 2.29183e+303 mm.
  EXPECT_EQ(take_flare_angle(h, 1e-300),
            "A flare half-angle of 1e-300 degrees is too small for a horn: the "
            "axial length would be 2.29183e+303 mm. Enter a larger angle, for "
            "a length of at most 1e+06 mm.");
  // A straight tube has no flare by design: its length is taken.
  Conical_horn tube = horn_at_10GHz(20, 20);
  EXPECT_EQ(take_axial_length(tube, 50), "");
  EXPECT_EQ(tube.flare_angle, 0.0);
  EXPECT_EQ(gain_refusal(horn_at_10GHz(20, 100)), "");
  EXPECT_EQ(gain_refusal(horn_at_10GHz(20, 1e300)),
            "An aperture of 1e+300 mm is too large for its gain to be "
            "computed: no gain is given.");

  // The whole design refuses what the dialogue would ask again: the
  // over-moding warning too.
  ConeInput in;
  in.wavelength = kLambda10GHz;
  in.circ_wg_diam = 25;
  in.con_aperture_dia = 100;
  in.axial_length = 150;
  EXPECT_EQ(design_cone(in).refusal,
            " WARNING - waveguide can propagate additional modes ");
  in.circ_wg_diam = 20;
  in.by_length = false;
  in.flare_deg = 1e-310;
  EXPECT_EQ(design_cone(in).refusal, take_flare_angle(h, 1e-310));
  in.con_aperture_dia = 1e300;
  in.by_length = true;
  in.axial_length = 10;
  EXPECT_EQ(design_cone(in).refusal,
            gain_refusal(horn_at_10GHz(20, 1e300)));
}

TEST(ConeDesign, NoConeLongerThanAKilometreIsTaken) {
  // 50 mm on a 20 mm guide: the flare is atan(15 / L) either way of the
  // limit, and the length 15 / tan(theta) for an angle.
  struct Case {
    bool inches;
    bool by_length;
    double given;  ///< as typed: mm or inches, or degrees
    bool taken;
    const char* flare_or_length;  ///< the figure the refusal names
  };
  const Case cases[] = {
      {false, true, 1e6, true, ""},
      // Shown with 6 digits it is the limit itself: taken.
      {false, true, 1000004, true, ""},
      {false, true, 1000010, false, "0.000859 degrees"},
      {false, true, 1e10, false, "8.59e-08 degrees"},
      {false, true, 1e300, false, "8.59e-298 degrees"},
      // 15 / tan(0.00086 degrees) = 999 344 mm.
      {false, false, 0.00086, true, ""},
      // 15 / tan(0.00085 degrees) = 1 011 101 mm.
      {false, false, 0.00085, false, "1.0111e+06 mm"},
      // 39370.1 inches of 25.4 mm (as a float, 25.39999962) is the limit
      // as the inches show it; 39370.2 passes it.
      {true, true, 39370.1, true, ""},
      {true, true, 39370.2, false, "0.000873 degrees"},
  };
  for (const Case& c : cases) {
    reset_units();
    if (c.inches) switch_to_inches();
    const double unit = c.inches ? static_cast<double>(25.4f) : 1.0;
    const double d = 20 * unit, D = 50 * unit;
    Conical_horn h = horn_at_10GHz(c.inches ? 0.8 * unit : d,
                                   c.inches ? 2 * unit : D);
    const double rise = 0.5 * (h.con_aperture_dia - h.circ_wg_diam);
    const std::string refusal = c.by_length
                                    ? take_axial_length(h, c.given * unit)
                                    : take_flare_angle(h, c.given);
    const std::string limit = c.inches ? "39370.1 inches" : "1e+06 mm";
    if (c.taken) {
      EXPECT_EQ(refusal, "") << c.given;
      if (c.by_length)
        EXPECT_NEAR(h.flare_angle, std::atan(rise / (c.given * unit)), 1e-18);
      else
        EXPECT_NEAR(h.axial_length, rise / std::tan(c.given / 57.29578),
                    1e-6);
    } else if (c.by_length) {
      EXPECT_EQ(refusal, "An axial length of " + format_g(c.given, 6) + " " +
                             (c.inches ? "inches" : "mm") +
                             " is too long for a horn: the flare half-angle "
                             "would be " + c.flare_or_length +
                             ". Enter a length of at most " + limit + ".")
          << c.given;
    } else {
      EXPECT_EQ(refusal, "A flare half-angle of " + format_g(c.given, 6) +
                             " degrees is too small for a horn: the axial "
                             "length would be " + c.flare_or_length +
                             ". Enter a larger angle, for a length of at "
                             "most " + limit + ".")
          << c.given;
    }
  }
  reset_units();
  // The design refuses it as the answer does.
  ConeInput in;
  in.wavelength = kLambda10GHz;
  in.circ_wg_diam = 20;
  in.con_aperture_dia = 50;
  in.axial_length = 1e300;
  Conical_horn h = horn_at_10GHz(20, 50);
  EXPECT_EQ(design_cone(in).refusal, take_axial_length(h, 1e300));
}

TEST(ConeDesign, APhaseErrorBeyondTheLossModelIsSaidInWords) {
  reset_units();
  // 20 to 300 mm over 20 mm: l = 150 / sin(atan(140 / 20)), s = 300^2 /
  // (8 lambda l) = 2.48 wavelengths, beyond the model's 1.
  Conical_horn h = horn_at_10GHz(20, 300);
  ASSERT_EQ(take_axial_length(h, 20), "");
  set_gains(h);
  EXPECT_FALSE(h.gain_estimable);
  const double s =
      300.0 * 300.0 / (8 * kLambda10GHz * 150 / std::sin(std::atan(7.0)));
  EXPECT_EQ(g3(s), "2.48");
  EXPECT_EQ(gain_words(h),
            "not estimable for so large a phase error (2.48 wavelengths at "
            "the aperture rim; the loss model holds up to 1 wavelength)");
  std::ostringstream line;
  write_corrected_gain(line, h);
  EXPECT_EQ(line.str(),
            "Gain for conical horn after phase error correction = " +
                gain_words(h) + " at 10000 MHz\n\n Phase center is unknown!\n\n");
  // The simple gain needs no phase error: 10 log10(0.52 (pi 300 /
  // lambda)^2).
  const double ratio = 3.1415927 * 300 / kLambda10GHz;
  EXPECT_NEAR(h.simple_gain, 10 * std::log10(0.52 * ratio * ratio), 1e-6);
}

TEST(ConeDesign, TheLengthsOfTheReportFollowTheUnit) {
  switch_to_inches();
  Conical_horn h = horn_at_10GHz(20, 100);
  ASSERT_EQ(take_flare_angle(h, 15), "");
  std::ostringstream line;
  write_length_from_flare(line, h);
  // 149.28 mm is 5.877 inches, 5.88 to 3 digits.
  EXPECT_EQ(line.str(),
            "\n\n     Axial length = 5.88 " + std::string(units) + " \n\n");
  Conical_horn slight = horn_at_10GHz(1, std::nextafter(1.0, 2.0));
  // 1e308 mm is 3.93701e+306 inches.
  EXPECT_EQ(take_axial_length(slight, 1e308).substr(0, 31),
            "An axial length of 3.93701e+306");
  reset_units();
}

}  // namespace
