// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "horn/horn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "console/test_support.h"
#include "console/console.h"
#include "console/units.h"
#include "horn/horn_design.h"
#include "horn/horn_report.h"
#include "horn/questions.h"
#include "horn/test_horns.h"

namespace {

/// Entry H's gain question and its dimensions on `con`, at 10 GHz: the
/// horn of the gain accepted, its dimensions printed.
Horn looked_up(Console& con, double* gain = nullptr) {
  // Only the wavelength is filled in: freq, H_wg and E_wg stay 0, which is enough here because the
  // three dimensions depend on the wavelength and the gain alone.
  HornGuide guide;
  // 10000 MHz x 1000 = 1e7, so the quotient comes out in mm: 29.9792456.
  guide.wavelength = 299792456.0 / 1e7;
  // The question repeats until the gain is accepted, so the value can index the table of axial
  // lengths, which optimum_horn_dimensions does without a check of its own.
  const double accepted = ask_optimum_gain(con);
  if (gain) *gain = accepted;
  const Horn h = optimum_horn_dimensions(guide, accepted);
  write_optimum_dimensions(con.out, h);
  return h;
}

// A gain as it is typed, and the figures expected for it as text of 3 significant digits; a null
// `corrected` leaves the corrected gain unchecked.
struct OptimumCase {
  const char* gain;
  const char *axial, *h_ap, *e_ap, *simple, *corrected;
};

TEST(Lookup, OptimumHornsAtTenGigahertz) {
  const OptimumCase cases[] = {
      {"20", "156", "140", "104", "20.8", "20"},
      {"10", "2.4", "44.3", "32.8", "10.8", "10.1"},
      {"25", "549", "249", "185", "25.8", "25"},
      {"15", "37.5", "78.8", "58.4", "15.8", nullptr},
      {"15.9", "37.5", "78.8", "58.4", "15.8", nullptr},  // the 15 dB horn
  };
  for (const OptimumCase& k : cases) {
    Horn h = optimum_horn(k.gain);
    EXPECT_EQ(g3(h.axial_length), k.axial) << k.gain;
    EXPECT_EQ(g3(h.H_aperture), k.h_ap) << k.gain;
    EXPECT_EQ(g3(h.E_aperture), k.e_ap) << k.gain;
    EXPECT_EQ(g3(h.simple_gain), k.simple) << k.gain;  // about i + 0.76
    if (k.corrected) {
      EXPECT_EQ(g3(h.horn_gain), k.corrected) << k.gain;
    }
  }
  // Exact equality holds because 15.9 is cut to the integer 15 before anything is computed: both
  // horns take 1.25 wavelengths from the same row.
  EXPECT_EQ(optimum_horn("15.9").axial_length,
            optimum_horn("15").axial_length);
}

TEST(SimpleGain, IsTheApertureGainOfTheOptimumHornPlusOffset) {
  // 10 log10(4.5 x 10^(i/10) x 0.4675 x 0.3463) + 2.14 = i + 0.76447 dB,
  // by hand; printed with 3 digits, so checked closer than the print shows.
  for (const char* gain : {"10", "20", "25"}) {
    // Adding the offset to the typed gain works only for whole gains, since the design drops a
    // fraction. The tolerance leaves room for the rounded constant 0.2302585 that stands for
    // ln(10) / 10 in the gain ratio.
    EXPECT_NEAR(optimum_horn(gain).simple_gain, std::atof(gain) + 0.76447, 2e-5)
        << gain;
  }
}

TEST(Lookup, EveryRowOfTheOptimumHornTable) {
  // Axial length G wavelengths (G from the published table of optimum
  // horns), apertures sqrt(10^(i/10)) x 0.4675 and x 0.3463 wavelengths,
  // worked in double precision for the 29.9792456 mm wavelength of 10 GHz.
  // The dimensions are printed with 4 digits: checked to 1 part in 10^4.
  struct Row {
    int gain;
    double axial, h_ap, e_ap;
  };
  // Row 10, for example: 0.08 x 29.9792 = 2.39834 mm long, and sqrt(10) x 0.4675 x 29.9792 =
  // 44.3203 mm for the H aperture.
  const Row rows[] = {
      {10, 2.39834, 44.3203, 32.8302},  {11, 7.19502, 49.7282, 36.8361},
      {12, 11.9917, 55.7959, 41.3307},  {13, 17.9875, 62.604, 46.3739},
      {14, 26.3817, 70.2429, 52.0323},  {15, 37.4741, 78.8138, 58.3812},
      {16, 50.9647, 88.4305, 65.5048},  {17, 67.4533, 99.2207, 73.4976},
      {18, 89.9377, 111.327, 82.4657},  {19, 119.917, 124.911, 92.528},
      {20, 155.892, 140.153, 103.818},  {21, 200.861, 157.254, 116.486},
      {22, 260.819, 176.442, 130.699},  {23, 335.768, 197.971, 146.647},
      {24, 428.703, 222.127, 164.541},  {25, 548.62, 249.231, 184.618},
  };
  // Row 25 is typed without a fraction: 25.5 is above the accepted range, so it would be refused
  // rather than cut to 25.
  for (const Row& r : rows) {
    reset_units();
    // A fraction is dropped: 24.5 dB designs the 24 dB horn.
    Dialogue d(std::to_string(r.gain) + (r.gain < 25 ? ".5\n" : "\n"));
    const Horn h = looked_up(d.con);
    EXPECT_NEAR(h.axial_length, r.axial, 1e-4 * r.axial) << r.gain;
    EXPECT_NEAR(h.H_aperture, r.h_ap, 1e-4 * r.h_ap) << r.gain;
    EXPECT_NEAR(h.E_aperture, r.e_ap, 1e-4 * r.e_ap) << r.gain;
  }
}

TEST(Lookup, TableIsSinglePrecision) {
  Horn h = optimum_horn("10");
  // The float is widened before the multiplication, as in the design, so the two products agree to
  // the last bit. Making the table double would break both this check and the next.
  EXPECT_EQ(h.axial_length, static_cast<double>(0.08f) * h.wavelength);
  EXPECT_NE(h.axial_length, 0.08 * h.wavelength);
}

TEST(Lookup, AsksAgainOutsideTenToTwentyFiveAndPrintsFourDigits) {
  reset_units();
  Dialogue d("9.99 25.01 25.5 abc 11\n10\n");  // the rest of a refused line goes
  double gain = 0.0;
  const Horn h = looked_up(d.con, &gain);
  // 11 would be a valid gain, so getting 10 proves that it was dropped along with the line that
  // held "abc".
  EXPECT_EQ(gain, 10.0);
  // The refusal carries no line end of its own; the newline that opens the next question closes
  // it.
  const std::string ask = "\nEnter desired gain of horn in dB: ";
  const std::string miss = "Gain must be between 10 and 25 dB";
  std::ostringstream dims;
  dims.precision(4);
  dims << "\n CALCULATED HORN DIMENSIONS: \n"
       << "\n   Axial length of horn is " << h.axial_length << "  mm.  "
       << "\n   H-plane aperture of horn is " << h.H_aperture << "  mm.  "
       << "\n   E-plane aperture of horn is " << h.E_aperture << "  mm.  ";
  // The non-number is the console's to refuse: no gain message for it.
  EXPECT_EQ(d.out.str(),
            ask + miss + ask + miss + ask + miss + ask + ask + dims.str());
  EXPECT_NE(d.out.str().find("is 2.398  mm.  "), std::string::npos);
  EXPECT_NE(d.err.str().find("abc"), std::string::npos);
  // The precision set for the dimensions stays on the stream after the call.
  EXPECT_EQ(d.out.precision(), 4);
}

TEST(Lookup, InchesShowTheDimensionsInInches) {
  switch_to_inches();
  Dialogue d("20\n");
  const Horn h = looked_up(d.con);
  std::ostringstream want;
  want.precision(4);
  want << "\n   H-plane aperture of horn is " << h.H_aperture / 25.4f
       << "  inches ";
  EXPECT_NE(d.out.str().find(want.str()), std::string::npos) << d.out.str();
  // 140.153 / 25.4 = 5.518 inches.
  EXPECT_NE(d.out.str().find("is 5.5"), std::string::npos);  // 140 mm
  // The unit is shared beyond this dialogue, so it is put back for the tests that follow. The
  // checks above do not stop the test on failure, so this line is still reached.
  reset_units();
}

TEST(WriteData, ReportOfTheTwentyDecibelHorn) {
  Horn h = optimum_horn("20");
  std::ostringstream os;
  write_horn_evaluation(os, h);
  std::ostringstream want;
  want.precision(3);
  want << " \nSimple (uncorrected aperture) gain of horn is 20.8 dBi \n"
       << " \nImproved gain (corrected for flare angle and length) of horn is "
          "20 dBi \n\n"
       << "H-Plane phase center is " << h.H_phase_center
       << " wavelengths inside horn mouth\n"
       << "E-Plane phase center is " << h.E_phase_center
       << " wavelengths inside horn mouth\n";
  EXPECT_EQ(os.str(), want.str());
  EXPECT_EQ(os.precision(), 3);
}

TEST(WriteData, PhaseCentreWithoutValueIsSaidInWords) {
  Horn h = optimum_horn("20");
  // Overwriting the value after the design tests the wording apart from whether the rule can place
  // this horn's phase centre.
  h.E_phase_center = std::numeric_limits<double>::quiet_NaN();
  std::ostringstream os;
  write_horn_evaluation(os, h);
  EXPECT_NE(os.str().find("E-Plane phase center is " + std::string(kNoPhaseCenter) +
                          "\n"),
            std::string::npos);
  EXPECT_EQ(os.str().find("nan"), std::string::npos);
  EXPECT_EQ(os.precision(), 3);
}

TEST(Coords, FlatPatternOfTheTwentyDecibelHorn) {
  Horn h = optimum_horn("20");
  // coords() reads the side lengths and plate angles, so the horn must have been evaluated first.
  // It does not assign inner[0], from which the inner corners are stepped.
  h.coords();
  EXPECT_EQ(g3(h.E_side), "167");
  EXPECT_EQ(g3(h.H_side), "163");
  EXPECT_EQ(g3((h.E_ang + h.H_ang) * 57.29578), "35.5");
  EXPECT_NEAR(h.E_ang + h.H_ang, 0.62, 0.005);
  // Corner 2, for example: from (10.16, 0), a step of 22.86 mm turned clockwise by 35.5 degrees
  // ends at (28.8, -13.3).
  const char* inner[6][2] = {{"0", "0"},       {"10.2", "0"},
                             {"28.8", "-13.3"}, {"32.1", "-22.9"},
                             {"25.6", "-44.8"}, {"26.6", "-51.7"}};
  // The first outer corner centres the E aperture over the waveguide side: -(103.818 - 10.16) / 2
  // = -46.8, at the height E_side.
  const char* outer[6][2] = {{"-46.8", "167"}, {"57", "167"},
                             {"171", "85.1"},  {"205", "-13"},
                             {"165", "-147"},  {"158", "-148"}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(g3(h.inner[k].x()), inner[k][0]) << k;
    EXPECT_EQ(g3(h.inner[k].y()), inner[k][1]) << k;
    EXPECT_EQ(g3(h.outer[k].x()), outer[k][0]) << k;
    EXPECT_EQ(g3(h.outer[k].y()), outer[k][1]) << k;
  }
}

TEST(Coords, FoldingEdgesHaveOneLengthOnBothPlates) {
  Horn h = optimum_horn("17");
  h.coords();
  // Edge k joins inner[k] to outer[k]. Edges 1 to 3 are each shared by two plates, and edges 0 and
  // 4 meet when the pattern is folded, so unequal lengths would keep the horn from closing.
  for (int k = 1; k <= 4; ++k) {
    const double dx = h.outer[k].x() - h.inner[k].x();
    const double dy = h.outer[k].y() - h.inner[k].y();
    const double d0x = h.outer[0].x() - h.inner[0].x();
    const double d0y = h.outer[0].y() - h.inner[0].y();
    EXPECT_NEAR(std::hypot(dx, dy), std::hypot(d0x, d0y), 1e-9) << k;
  }
  // The flap is about 4.95 mm wide.
  const double fx = h.outer[5].x() - h.inner[5].x();
  const double fy = h.outer[5].y() - h.inner[5].y();
  const double ex = h.outer[4].x() - h.inner[4].x();
  const double ey = h.outer[4].y() - h.inner[4].y();
  // The cross product of the last fold with the vector to the flap corner, divided by the fold's
  // length, is the corner's perpendicular distance from the fold line.
  const double width = std::fabs(ex * (h.inner[5].y() - h.inner[4].y()) -
                                 ey * (h.inner[5].x() - h.inner[4].x())) /
                       std::hypot(ex, ey);
  EXPECT_NEAR(width, 4.95, 0.01);
  // Both flap ends slant inwards, so its free edge is shorter than the fold by 2 x 7 cos 45, about
  // 9.9 mm.
  EXPECT_LT(std::hypot(fx, fy), std::hypot(ex, ey));
  // Both flap edges are 7 mm long at 45 degrees to the last fold: each
  // flap corner stands 7 sin 45 = 4.9497 mm from the fold line.
  for (const Point* flap : {&h.inner[5], &h.outer[5]}) {
    // Each flap corner is paired with the end of the fold it was stepped from.
    const Point& corner = flap == &h.inner[5] ? h.inner[4] : h.outer[4];
    EXPECT_NEAR(std::hypot(flap->x() - corner.x(), flap->y() - corner.y()),
                7.0, 1e-9);
    // Measuring from inner[4] serves both corners, as any point on the fold line gives the same
    // distance.
    const double off = std::fabs(ex * (flap->y() - h.inner[4].y()) -
                                 ey * (flap->x() - h.inner[4].x())) /
                       std::hypot(ex, ey);
    EXPECT_NEAR(off, 4.9497, 1e-4);
  }
}

TEST(Coords, FifteenDecibelPatternTurnsPastHalfACircle) {
  Horn h = optimum_horn("15");
  h.coords();
  // The last plate is stepped at three fold angles, 178.2 degrees, so it runs almost straight back
  // along x.
  EXPECT_EQ(g3((h.E_ang + h.H_ang) * 57.29578), "59.4");
  EXPECT_EQ(g3(h.outer[4].x()), "-32.5");
  EXPECT_EQ(g3(h.outer[4].y()), "-74.7");
  EXPECT_EQ(g3(h.outer[0].x()), "-24.1");
  EXPECT_EQ(g3(h.outer[0].y()), "46.8");
  // That return step carries the last outer corner to the left of the first, so the pattern's
  // leftmost point cannot be taken from outer[0].
  EXPECT_LT(h.outer[4].x(), h.outer[0].x());
}

}  // namespace
