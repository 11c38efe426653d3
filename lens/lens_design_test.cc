// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "lens/lens_design.h"
#include "lens/test_lens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "antenna/horn_figures.h"
#include "console/units.h"

namespace {

// Checks the lens arithmetic against hand-worked figures, first one function at a time and then
// through the whole design. The single-function tests feed plain numbers in and follow the order
// of the calculation: plate count, diameter, gain, index, beamwidth, focal length, curve, zone
// step. The design tests start from one worked input, change a few answers in it, and look at the
// resulting record, its plate rows, its warnings or its refusal. The last part builds horns and
// checks what is taken from the horn models. Results in radians are turned into degrees before
// they are compared.
const double kDeg = 57.29578;

TEST(PlateCount, WholePairsPlusOneBeyondAQuarterPair) {
  struct Case {
    double diameter, spacing;
    int plates;
  };
  // A remainder above half a spacing, here 10 mm, adds one plate. So 39 mm holds no whole 40 mm
  // pair but leaves 39 and counts 1, while 320 mm leaves nothing and stays at 8.
  const Case cases[] = {
      {290.0, 20.0, 7},   // 7.25 pairs: the remainder is exactly a quarter
      {300.0, 20.0, 8},   // 7.5 pairs
      {280.0, 20.0, 7},
      {320.0, 20.0, 8},
      {290.001, 20.0, 8},  // just beyond a quarter pair
      {10.0, 20.0, 0},     // half a spacing: no plates
      {10.001, 20.0, 1},
      {39.0, 20.0, 1},
  };
  for (const Case& k : cases)
    EXPECT_EQ(plate_count(k.diameter, k.spacing), k.plates)
        << k.diameter << " / " << k.spacing;
}

TEST(PlateCount, ReportsCountsBeyondSixteenBitsAsOneMore) {
  // At 20 mm a pair takes 40 mm, so 1310680 mm is exactly 32767 pairs.
  EXPECT_EQ(plate_count(65534.0 * 20.0, 20.0), 32767);
  // The remainder is 10 mm, exactly half a spacing, which does not add a plate.
  EXPECT_EQ(plate_count(65534.5 * 20.0, 20.0), 32767);
  // Here the remainder is 12 mm. The whole pairs still pass the early range test, and it is the
  // extra plate that takes the count over the limit.
  EXPECT_EQ(plate_count(65534.6 * 20.0, 20.0), 32768);
  // This and infinity must be caught while the count is still a double, because converting a value
  // that does not fit to int is undefined.
  EXPECT_EQ(plate_count(1e300, 20.0), 32768);
  EXPECT_EQ(plate_count(std::numeric_limits<double>::infinity(), 20.0),
            32768);
}

TEST(LensDesign, WorkedExampleAtTenGigahertz) {
  // 300 mm asked, 20 mm plates, horn E-plane aperture 60 mm.
  const int n = plate_count(300.0, 20.0);
  // Fatal on failure, since the figures below derive from this count.
  ASSERT_EQ(n, 8);
  const double d = lens_diameter(n, 20.0);
  EXPECT_EQ(d, 320.0);
  EXPECT_NEAR(lens_gain(d, 60.0), 14.5, 0.05);
  EXPECT_NEAR(plate_index(kWavelength10GHz, 20.0), 0.66, 0.005);
  const double bw = horn_E_beamwidth(60.0, kWavelength10GHz);
  EXPECT_NEAR(bw * kDeg, 28.0, 0.05);
  const double f = focal_length(d, bw);
  EXPECT_NEAR(f, 642.0, 0.5);
  EXPECT_NEAR(f / d, 2.01, 0.005);
}

TEST(LensDesign, IndexIsZeroAtHalfAWavelength) {
  // Exact equality holds because halving and doubling a double lose nothing: the ratio is exactly
  // 1 and the root is taken of 0.
  EXPECT_EQ(plate_index(kWavelength10GHz, kWavelength10GHz / 2.0), 0.0);
  // Just under one wavelength of spacing the ratio is about 0.5005, so the index is about 0.866.
  EXPECT_GT(plate_index(kWavelength10GHz, kWavelength10GHz * 0.999), 0.86);
  EXPECT_LT(plate_index(kWavelength10GHz, kWavelength10GHz * 0.999), 1.0);
}

TEST(LensDesign, BeamwidthIsFiftySixDegreesForOneWavelength) {
  // The tight tolerance needs kDeg to match the program's own rounded degrees per radian. A more
  // precise constant here would shift the result by about 5e-7 degrees.
  EXPECT_NEAR(horn_E_beamwidth(kWavelength10GHz, kWavelength10GHz) * kDeg,
              56.0, 1e-9);
  EXPECT_NEAR(horn_E_beamwidth(2.0 * kWavelength10GHz, kWavelength10GHz) *
                  kDeg,
              28.0, 1e-9);
}

TEST(HornBeam, MustBeNarrowerThanAHalfTurn) {
  const double limit = 56.0 / 180.0;  // wavelengths, about 0.311
  EXPECT_NEAR(smallest_E_aperture(kWavelength10GHz) / kWavelength10GHz,
              limit, 1e-6);
  struct Case {
    double aperture_wl;
    bool fits;
  };
  // 0.3112 gives 179.95 degrees and 0.3110 gives 180.06, so these two bracket the limit. At 0.075
  // the half beam is about 373 degrees and its tangent is positive again, so only the test on the
  // angle rejects it. Zero and negative apertures are turned away before the division.
  const Case cases[] = {
      {2.0, true},   {1.0, true},    {0.3112, true}, {0.3110, false},
      {0.31, false}, {0.2, false},   {0.075, false},  // 747 deg: tan > 0
      {0.0, false},  {-1.0, false},
  };
  for (const Case& k : cases) {
    const double a = k.aperture_wl * kWavelength10GHz;
    EXPECT_EQ(horn_beam_fits_lens(a, kWavelength10GHz), k.fits)
        << k.aperture_wl;
    if (k.fits) {
      // An accepted beam must give a positive focal length; the 40 mm diameter only scales it.
      EXPECT_GT(focal_length(40.0, horn_E_beamwidth(a, kWavelength10GHz)),
                0.0)
          << k.aperture_wl;
    }
  }
}

TEST(Curve, CircleWherePlateCutsTheSurface) {
  EXPECT_EQ(curve(200.0, 0, 20.0), 200.0);
  EXPECT_NEAR(curve(100.0, 3, 20.0), 80.0, 1e-9);   // 3-4-5 triangle
  EXPECT_NEAR(curve(50.0, 2, 15.0), 40.0, 1e-9);
  // The cosine of a rounded quarter turn is a tiny non-zero number, hence a tolerance instead of
  // equality.
  EXPECT_NEAR(curve(100.0, 5, 20.0), 0.0, 1e-9);    // at the rim itself
  // The limit is inclusive: plate 5 lies 100 mm out, exactly on the radius, and plate 6 at 120 mm
  // is past it.
  EXPECT_TRUE(curve_reaches(100.0, 5, 20.0));
  EXPECT_FALSE(curve_reaches(100.0, 6, 20.0));
  EXPECT_FALSE(curve_reaches(0.0, 1, 20.0));
  EXPECT_FALSE(curve_reaches(-100.0, 1, 20.0));
}

TEST(LensDesign, ZoneStepOfTheWorkedExample) {
  const double index = plate_index(kWavelength10GHz, 20.0);
  EXPECT_NEAR(zone_step(kWavelength10GHz, index), 88.7, 0.05);
  // Centre-plate radius of the worked lens: 217 mm.
  const double f =
      focal_length(320.0, horn_E_beamwidth(60.0, kWavelength10GHz));
  // (1 - 0.662) x 642.2 mm.
  EXPECT_NEAR(curve_radius(index, f), 217.0, 0.05);
}

// ------------------------------------------------------------- design_lens


TEST(DesignLens, WorkedExampleAtTenGigahertz) {
  const Lens lens = design_lens(worked_lens_input());
  EXPECT_EQ(lens.refusal, "");
  EXPECT_EQ(lens.plates, 8);
  EXPECT_EQ(lens.diameter, 320.0);
  EXPECT_NEAR(lens.gain_over_horn, 14.5, 0.05);  // 20 log10(320 / 60)
  EXPECT_NEAR(lens.index, 0.66, 0.005);
  EXPECT_NEAR(lens.E_beamwidth * kDeg, 28.0, 0.05);
  EXPECT_NEAR(lens.focal_length, 642.0, 0.5);
  EXPECT_NEAR(lens.focal_length / lens.diameter, 2.01, 0.005);
  // The limit is 0.062 wavelength, so this spread stays under it.
  EXPECT_FALSE(lens.compensate);  // 0.05 wavelength apart
  // The focus half a wavelength (15 mm) inside the horn mouth.
  ASSERT_TRUE(lens.horn_to_curve_centre);
  EXPECT_NEAR(*lens.horn_to_curve_centre, 642.2 - 15.0, 0.3);
  EXPECT_NEAR(lens.curve_radius, 217.0, 0.05);
  EXPECT_FALSE(lens.compensated_radius);
  // Fatal, because plate 8 is read below as row 7: the table starts at plate 1, not at the centre
  // plate.
  ASSERT_EQ(lens.rows.size(), 8u);
  // Plate 8, 160 mm out on a 217 mm radius: sqrt(217^2 - 160^2) = 146.6.
  ASSERT_TRUE(lens.rows[7].single_radius);
  EXPECT_NEAR(*lens.rows[7].single_radius, 146.6, 0.2);
  // The outermost tabled plate sets this value, as each row with a width overwrites the one
  // before.
  EXPECT_NEAR(lens.width_increase, 217.0 - 146.6, 0.2);
  EXPECT_FALSE(lens.beyond_curve);
  EXPECT_NEAR(lens.step, 88.7, 0.05);
  // The plates widen by about 70 mm, less than one 88.7 mm zone step.
  EXPECT_FALSE(lens.zoned());
  EXPECT_FALSE(lens.big());
  EXPECT_TRUE(lens.warnings.empty());
}

TEST(DesignLens, PlateCountsAtTwentyMillimetres) {
  // The typed diameter is replaced by a whole number of pairs, which may be smaller (290 to 280)
  // or larger (300 to 320).
  for (const auto& [typed, n, d] : {std::tuple{290.0, 7, 280.0},
                                    std::tuple{300.0, 8, 320.0}}) {
    LensInput in = worked_lens_input();
    in.diameter = typed;
    const Lens lens = design_lens(in);
    EXPECT_EQ(lens.plates, n) << typed;
    EXPECT_EQ(lens.diameter, d) << typed;
    EXPECT_EQ(lens.rows.size(), static_cast<std::size_t>(n)) << typed;
  }
}

TEST(DesignLens, CompensationShiftsTowardTheHPlaneFocus) {
  LensInput in = worked_lens_input();
  in.feed.H_phase_center = 0.6;  // 0.1 wavelength, 3 mm, behind the E one
  const Lens lens = design_lens(in);
  ASSERT_TRUE(lens.compensate);
  ASSERT_TRUE(lens.compensated_radius);
  // (1 - index) x (focal length + 3 mm).
  EXPECT_NEAR(*lens.compensated_radius - lens.curve_radius,
              (1.0 - lens.index) * 0.1 * kWavelength10GHz, 1e-9);
  // Comparing the whole list also shows that no plate fell beyond a curve.
  EXPECT_EQ(lens.warnings, std::vector<std::string>{kPhaseCorrectionAdvised});
  for (const PlateRow& row : lens.rows) EXPECT_TRUE(row.shift);
}

TEST(DesignLens, RefusesTheFirstAnswerItCannotTake) {
  // The refusals quote lengths in the user's unit, so the expected texts depend on this setting.
  reset_units();
  struct Case {
    const char* what;
    double spacing, diameter, E_aperture, H_wg;
    std::string refusal;
  };
  // The order of the checks is tested by leaving later answers bad too. The first case also has a
  // diameter, horn aperture and guide that would be refused, yet only the spacing may be reported.
  const Case cases[] = {
      {"cut off", 10.0, 5.0, 5.0, 90.0,
       " ERROR - lens plate spacing below cutoff \n"},
      {"too wide", 30.0, 300.0, 60.0, 22.86,
       " ERROR - lens plate spacing greater than wavelength \n"},
      {"no plate", 20.0, 10.0, 5.0, 90.0,
       "The lens diameter must be more than half the plate spacing (more "
       "than 10 mm.); enter the diameter again."},
      {"narrow horn", 20.0, 300.0, 9.0, 90.0,
       "The E-plane aperture of the horn must be more than 0.3111 wavelength "
       "(9.32688 mm.) to feed a lens: a smaller one has a beamwidth of 180 "
       "degrees or more, and no focal length. Enter the horn dimensions "
       "again."},
      {"guide", 20.0, 300.0, 60.0, 90.0, kGuideWiderThanAperture},
      {"none", 20.0, 300.0, 60.0, 80.0, ""},
  };
  for (const Case& k : cases) {
    LensInput in = worked_lens_input();
    in.spacing = k.spacing;
    in.diameter = k.diameter;
    in.feed.E_aperture = k.E_aperture;
    in.feed.H_wg = k.H_wg;
    const Lens lens = design_lens(in);
    EXPECT_EQ(lens.refusal, k.refusal) << k.what;
    if (!k.refusal.empty()) {
      // A refusal returns before any calculation, so the results keep their defaults.
      EXPECT_EQ(lens.plates, 0) << k.what;
      EXPECT_TRUE(lens.rows.empty()) << k.what;
    }
  }
}

TEST(DesignLens, GuideWiderThanTheHornIsTheHornEntriesWords) {
  EXPECT_EQ(guide_problem(22.86, 22.86), nullptr);  // as wide is a horn
  // Compares the characters, not the pointers.
  EXPECT_STREQ(guide_problem(22.86, 22.85),
               "\n\n *** ERROR - waveguide H dimension larger than horn "
               "aperture \n\n *** Probably can't use a rectangular feedhorn "
               "for this f/D and waveguide.\n");
}

/// A horn on WR-90 at 10 GHz, mm.
HornSizes wr90_horn(double axial_length, double H_aperture,
                    double E_aperture) {
  HornSizes h;
  // The wavelength travels inside the horn record, since lens_feed takes no other argument.
  h.wavelength = kWavelength10GHz;
  h.H_wg = 22.86;
  h.E_wg = 10.16;
  h.axial_length = axial_length;
  h.H_aperture = H_aperture;
  h.E_aperture = E_aperture;
  return h;
}

TEST(LensFeedHorn, TheHornModelsFiguresAndTheirWords) {
  // 150 mm long, 140 by 100 mm: 10 (log10(140 x 100 / 29.98^2) + 1.008) =
  // 22.0 dBi less the phase-error losses 0.79 (E, 0.24 wavelength) and
  // 1.38 dB (H, 0.42 wavelength) read off their curves: 19.8 dBi.
  const LensFeed feed = lens_feed(wr90_horn(150.0, 140.0, 100.0));
  EXPECT_EQ(feed.H_wg, 22.86);
  EXPECT_EQ(feed.E_wg, 10.16);
  EXPECT_EQ(feed.axial_length, 150.0);
  EXPECT_EQ(feed.H_aperture, 140.0);
  EXPECT_EQ(feed.E_aperture, 100.0);
  EXPECT_NEAR(feed.gain_dbi, 22.0 - 0.79 - 1.38, 0.05);
  // An unplaced phase centre would be NaN.
  EXPECT_TRUE(std::isfinite(feed.E_phase_center));
  EXPECT_TRUE(std::isfinite(feed.H_phase_center));
  EXPECT_TRUE(feed.messages.empty());
  // 10 mm long and 200 mm wide: both losses beyond their curves, 1 dB each,
  // the E-plane's words first.
  const LensFeed flat = lens_feed(wr90_horn(10.0, 200.0, 200.0));
  EXPECT_NEAR(flat.gain_dbi,
              10 * (std::log10(200.0 * 200.0 /
                               (kWavelength10GHz * kWavelength10GHz)) +
                    1.008) -
                  2.0,
              1e-9);
  // At least two, not exactly two: the phase-centre model appends to the same list after the gain,
  // so its words may follow.
  ASSERT_GE(flat.messages.size(), 2u);
  EXPECT_EQ(flat.messages[0], "ERROR: excessive phase error in Le\n\n");
  EXPECT_EQ(flat.messages[1], "ERROR: excessive phase error in Lh\n\n");
}

}  // namespace
