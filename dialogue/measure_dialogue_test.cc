// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Entries R, M and N run as a user runs them: range design, gain from
// noise-figure meter readings, receiver noise from sky and ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/support/kovris_run.h"
#include "dialogue/support/output.h"
#include "dialogue/support/screens.h"

namespace {


/// The output of the one entry of a finished session.
std::string only_entry(const RunResult& r) {
  const std::vector<std::string> entries = entry_outputs(r.out);
  EXPECT_EQ(entries.size(), 1u);
  return entries.empty() ? "" : entries.front();
}

/// No infinity or NaN printed by an entry, nor in its messages.
void expect_no_nonnumbers(const RunResult& r) {
  for (const std::string& entry : entry_outputs(r.out))
    EXPECT_FALSE(has_nan_or_inf(entry)) << entry;
  EXPECT_FALSE(has_nan_or_inf(r.err)) << r.err;
}

// ------------------------------------------------------------ range (R)

const char kRangeHead[] =
    "\n\nANTENNA RANGE DESIGN CALCULATIONS\n\n"
    "\nFrequency in MHz: ";
const char kRangeHeightWarning[] =
    "\n\nWARNING - measurement height insufficient for "
    "accurate gain measurement\n\n";
const char kRangeLengthWarning[] =
    "\n\nWARNING - range too short for accurate gain measurement\n\n";

TEST(Range, MetricSixHundredMillimetreDish) {
  RunResult r = run_kovris(script('r', "10000\n600\n30\n2"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(only_entry(r),
            std::string(kRangeHead) +
                "\nLargest aperture diameter to be measured, in  mm.  : "
                "\n\nRayleigh distance (minimum range length) = 24 meters\n\n"
                "Suggested measurement height = 2.4 meters\n\n"
                "Enter desired range length in meters: "
                "\n\nEnter desired measurement height in meters: "
                "\n\nHeight of source antenna should be 112.4  mm.   \n\n");
}

TEST(Range, EnglishTwentyFourInchDishWarnsOfHeight) {
  RunResult r =
      run_kovris("\nu\ny\nc\nR\n10000\n24\n100\n6\nc\nq\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> entries = entry_outputs(r.out);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1],
            std::string(kRangeHead) +
                "\nLargest aperture diameter to be measured, in  inches : "
                "\n\nRayleigh distance (minimum range length) = 81.3 feet  \n\n"
                "Suggested measurement height = 8 feet  \n\n"
                "Enter desired range length in feet  : "
                "\n\nEnter desired measurement height in feet  : " +
                kRangeHeightWarning +
                "\n\nHeight of source antenna should be 4.918  inches  \n\n");
}

TEST(Range, WarningsStartJustBelowTheBoundaries) {
  // 2997.92456 MHz is a wavelength of exactly 100 mm: a 500 mm aperture
  // needs exactly 5 m of range and 1.6 m of height.
  struct Case {
    const char* range_and_height;
    int range_warnings;
    int height_warnings;
  };
  const Case cases[] = {
      {"5\n1.6", 0, 0},
      {"4.999\n1.6", 1, 0},
      {"5\n1.599", 0, 1},
      {"4.999\n1.599", 1, 1},
  };
  for (const Case& k : cases) {
    RunResult r = run_kovris(
        script('R', std::string("2997.92456\n500\n") + k.range_and_height));
    EXPECT_EQ(r.status, 0) << k.range_and_height;
    const std::string entry = only_entry(r);
    EXPECT_EQ(count_of(entry, kRangeLengthWarning), k.range_warnings)
        << k.range_and_height;
    EXPECT_EQ(count_of(entry, kRangeHeightWarning), k.height_warnings)
        << k.range_and_height;
    EXPECT_NE(entry.find("= 5 meters\n\nSuggested measurement height = 2 "
                         "meters\n\n"),
              std::string::npos);
  }
}

TEST(Range, RefusesLengthsOfZeroAndBelowAndAsksAgain) {
  RunResult r = run_kovris(
      script('r', "10000\n0\n-600\n600\n0\n-30\nabc\n30\n0\n-2\n2"));
  EXPECT_EQ(r.status, 0);
  const std::string entry = only_entry(r);
  EXPECT_EQ(count_of(entry, "to be measured, in  mm.  : "), 3);
  EXPECT_EQ(count_of(entry, "Enter desired range length in meters: "), 4);
  EXPECT_EQ(count_of(entry, "Enter desired measurement height in meters: "), 3);
  EXPECT_EQ(count_of(r.err, "enter a number greater than 0.\n"), 6);
  EXPECT_EQ(count_of(r.err, "Expected a number here"), 1);
  EXPECT_EQ(count_of(r.err, "\n"), 7);
  // The answers finally taken are those of the worked example.
  EXPECT_NE(entry.find("= 24 meters"), std::string::npos);
  EXPECT_NE(entry.find("Height of source antenna should be 112.4  mm.   \n\n"),
            std::string::npos);
}

TEST(Range, NumbersTooLargeAreRefusedOrSaidInWords) {
  // A range length of 1e306 m is more millimetres than a double holds; an
  // aperture of 1e200 mm has no Rayleigh distance; a height of 1e-307 m
  // makes the source height too large to compute. Each value without a
  // number keeps its line, the words standing for the number and its unit.
  RunResult r = run_kovris(script('r', "10000\n1e200\n1e306\n30\n1e-307"));
  EXPECT_EQ(r.status, 0);
  expect_no_nonnumbers(r);
  const std::string entry = only_entry(r);
  EXPECT_EQ(count_of(entry, "Enter desired range length in meters: "), 2);
  EXPECT_NE(entry.find("\n\nRayleigh distance (minimum range length) = too "
                       "large to compute\n\nSuggested measurement height = "
                       "4e+197 meters\n\n"),
            std::string::npos);
  EXPECT_NE(entry.find(kRangeLengthWarning), std::string::npos);
  EXPECT_NE(entry.find("\n\nHeight of source antenna should be too large to "
                       "compute \n\n"),
            std::string::npos);
  EXPECT_EQ(count_of(r.err, "too large to use as a length"), 1);
  EXPECT_EQ(count_of(r.err, "\n"), 1);
}

TEST(Range, SuggestedHeightTooLargeIsSaidInWords) {
  RunResult r = run_kovris(script('r', "10000\n1e308\n30\n2"));
  EXPECT_EQ(r.status, 0);
  expect_no_nonnumbers(r);
  EXPECT_NE(only_entry(r).find("\n\nRayleigh distance (minimum range length) "
                               "= too large to compute\n\nSuggested "
                               "measurement height = too large to compute\n\n"
                               "Enter desired range length in meters: "),
            std::string::npos);
  EXPECT_EQ(r.err, "");
}

// -------------------------------------------------------- readings (M)

const char kMeterHead[] =
    "\n\n Correction of PANFI readings to Antenna Gain\n\n"
    "\nFrequency in MHz: "
    "\nPANFI calibration setting - Excess noise in dB: "
    "\nGain of standard gain antenna: "
    "\n\nEnter a negative Noise Figure to return to Main Menu\n\n\n";

/// One pass of the meter dialogue as printed, metric setting.
std::string meter_pass(const std::string& y_std, const std::string& y_aut,
                       const std::string& gain, const std::string& percent,
                       const char* unit = " mm.  ") {
  return "\nIndicated Noise Figure for Standard gain antenna: "
         "\n            Y factor = " + y_std + " dB\n\n"
         "\nIndicated Noise Figure for antenna under test: "
         "\n           Y factor = " + y_aut + " dB\n\n"
         "      Corrected gain = " + gain + " dBi\n\n"
         "Aperture diameter in " + unit + ": "
         "\n\n      Aperture efficiency = " + percent + " %\n\n\n";
}

/// meter_pass with `words` in place of the efficiency and its unit.
std::string meter_pass_words(const std::string& y_std, const std::string& y_aut,
                             const std::string& gain, const std::string& words,
                             const char* unit = " mm.  ") {
  std::string pass = meter_pass(y_std, y_aut, gain, "", unit);
  return pass.substr(0, pass.size() - std::string(" %\n\n\n").size()) +
         words + "\n\n\n";
}

/// The words in place of an efficiency above 100 % for an aperture that
/// gives at most `dbi`.
std::string above_one(const std::string& aperture, const std::string& dbi) {
  return "no value (above 100 %: an aperture of " + aperture +
         " gives at most " + dbi + " dBi here, less than the corrected gain)";
}

TEST(Meter, WorkedExampleThenNegativeReadingEnds) {
  // 15.2 dB excess noise, 20 dBi standard, readings 3.5 and 2.0, 150 mm;
  // then -1 for the antenna under test: that pass is finished (a 16.3 dB
  // Y factor, 24.3 dBi) and the entry ends. 24.3 dBi is more than a 150 mm
  // aperture has at 10 GHz, (pi 150 / 29.9792456)^2 = 247.03, 23.93 dBi:
  // an efficiency of 109 %, said in words with that bound.
  RunResult r = run_kovris(
      script('m', "10000\n15.2\n20\n3.5\n2.0\n150\n3.5\n-1\n150"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(only_entry(r),
            std::string(kMeterHead) + meter_pass("12", "13.4", "21.4", "56") +
                meter_pass_words("12", "16.3", "24.3",
                                 above_one("150 mm", "23.93")));
}

TEST(Meter, EfficiencyAboveOneIsSaidInWordsWithItsBound) {
  // The worked readings give 21.41893 dBi, a gain ratio of 138.62; a
  // uniformly lit aperture has it at D = 29.9792456 / pi x sqrt(138.62) =
  // 112.36 mm (by hand, 8-digit pi). 113 mm: (pi 113 / 29.9792456)^2 =
  // 140.20, 98.87 %, shown as 99; 112 mm: 137.73, 21.39 dBi, 100.65 %, no
  // value. In inches, 4.4 in = 111.76 mm: 137.16, 21.37 dBi, 101.08 %;
  // 4.5 in = 114.3 mm: 143.47, 96.64 %.
  struct Case {
    const char* dia;
    bool inches;
    std::string shown;  // the percentage, or the words
    bool words;
  };
  const Case cases[] = {{"113", false, "99", false},
                        {"112", false, above_one("112 mm", "21.39"), true},
                        {"4.4", true, above_one("4.4 inches", "21.37"), true},
                        {"4.5", true, "97", false}};
  for (const Case& k : cases) {
    // The pass, then one that ends the entry.
    const std::string answers = std::string("10000\n15.2\n20\n3.5\n2.0\n") +
                                k.dia + "\n3.5\n-1\n" + k.dia + "\n";
    RunResult r = run_kovris(k.inches ? "\nu\ny\nc\nm\n" + answers + "c\nq\n"
                                      : script('m', answers));
    EXPECT_EQ(r.status, 0) << k.dia;
    EXPECT_EQ(r.err, "") << k.dia;
    const std::vector<std::string> entries = entry_outputs(r.out);
    ASSERT_EQ(entries.size(), k.inches ? 2u : 1u) << k.dia;
    const char* unit = k.inches ? " inches " : " mm.  ";
    const std::string pass =
        std::string(kMeterHead) +
        (k.words ? meter_pass_words("12", "13.4", "21.4", k.shown, unit)
                 : meter_pass("12", "13.4", "21.4", k.shown, unit));
    EXPECT_EQ(entries.back().substr(0, pass.size()), pass) << k.dia;
  }
}

TEST(Meter, NegativeStandardReadingEndsNothing) {
  // -1 for the standard: Y 16.3 dB; 2.0 for the antenna under test gives
  // 13.4 - 16.3 + 20 = 17.1 dBi. A reading equal to the excess noise is a
  // Y factor of 3.01 dB.
  RunResult r = run_kovris(script(
      'M', "10000 15.2 20\n-1 2.0 150\n15.2 15.2 150\n3.5 -0.5 150"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string entry = only_entry(r);
  EXPECT_EQ(entry.substr(0, sizeof kMeterHead - 1), kMeterHead);
  EXPECT_NE(entry.find(meter_pass("16.3", "13.4", "17.1", "21")),
            std::string::npos);
  EXPECT_NE(entry.find(meter_pass("3.01", "3.01", "20", "40")),
            std::string::npos);
  EXPECT_EQ(count_of(entry, "Aperture efficiency = "), 3);
}

TEST(Meter, EnglishSixInches) {
  RunResult r = run_kovris(
      "\nu\ny\nc\nm\n10000\n15.2\n20\n3.5\n2.0\n6\n3.5\n-1\n6\nc\nq\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> entries = entry_outputs(r.out);
  ASSERT_EQ(entries.size(), 2u);
  // 6 x 25.4 mm = 152.4 mm: a directivity of 255.05, so 54 %.
  EXPECT_NE(entries[1].find(
                meter_pass("12", "13.4", "21.4", "54", " inches ")),
            std::string::npos);
}

TEST(Meter, RefusesADiameterOfZeroOrBelow) {
  RunResult r = run_kovris(script('m', "10000 15.2 20 3.5 -1\n0\n-150\n150"));
  EXPECT_EQ(r.status, 0);
  const std::string entry = only_entry(r);
  EXPECT_EQ(count_of(entry, "Aperture diameter in  mm.  : "), 3);
  EXPECT_EQ(count_of(r.err, "enter a number greater than 0.\n"), 2);
  EXPECT_EQ(count_of(r.err, "\n"), 2);
  EXPECT_EQ(count_of(entry, "Aperture efficiency = "), 1);
}

TEST(Meter, ValuesWithoutAValueAreSaidInWords) {
  // 1e38 dB of excess noise: no Y factor holds, so no gain and no
  // efficiency; each keeps its line with words for its number, and the pass
  // still asks the diameter and ends.
  RunResult r = run_kovris(script('m', "10000 1e38 20 3.5 -1 150"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  expect_no_nonnumbers(r);
  EXPECT_EQ(only_entry(r),
            std::string(kMeterHead) +
                "\nIndicated Noise Figure for Standard gain antenna: "
                "\n            Y factor = no value (excess noise too far above "
                "this reading)\n\n"
                "\nIndicated Noise Figure for antenna under test: "
                "\n           Y factor = no value (excess noise too far above "
                "this reading)\n\n"
                "      Corrected gain = no value without both Y factors\n\n"
                "Aperture diameter in  mm.  : "
                "\n\n      Aperture efficiency = no value without a corrected "
                "gain\n\n\n");
}

TEST(Meter, EfficiencyTooLargeIsSaidInWords) {
  // A standard gain of 1e30 dBi makes a corrected gain with no power ratio.
  RunResult r = run_kovris(script('m', "10000 15.2 1e30 3.5 -1 150"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  expect_no_nonnumbers(r);
  EXPECT_NE(only_entry(r).find("Aperture diameter in  mm.  : "
                               "\n\n      Aperture efficiency = no value "
                               "(corrected gain too large to compute)\n\n\n"),
            std::string::npos);
}

TEST(Meter, NonNumbersAskAgainAndEndOfInputFails) {
  RunResult r = run_kovris(script('m', "10000 15.2 20\nabc\n3.5 x\n2 150 -\n"
                                       "3.5 -1 150"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(count_of(r.err, "Expected a number here"), 3);
  EXPECT_EQ(count_of(only_entry(r), "Aperture efficiency = "), 2);

  RunResult cut = run_kovris("\nm\n10000 15.2 20 3.5 2 150 3.5\n");
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.err.find("input ended"), std::string::npos);
}

// ------------------------------------------------------ sky/ground (N)

const char kSkyHead[] =
    "\nTo calculate Noise Figure by comparing noise received \n"
    "from cold sky and warm ground:\n"
    "\nEnter temperature of cold sky in K: ";
const char kYPrompt[] =
    "\nEnter Y-factor (difference between sky and ground) in dB: ";
const char kYHint[] = "\n\nEnter a negative Y-factor to return to Main Menu\n\n\n";

std::string sky_result(const std::string& te, const std::string& nf) {
  return std::string(kYPrompt) + "\n    Receiver Noise temperature = " + te +
         " K\n\n" + "\n    Receiver Noise figure = " + nf + " dB\n\n";
}

TEST(SkyGround, MetricTenAndTwoHundredNinetyKelvin) {
  RunResult r = run_kovris(script('n', "10\n290\n3\n10\n0"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(only_entry(r), std::string(kSkyHead) +
                               "\nEnter temperature of ground in K: " +
                               kYHint + sky_result("271.3", "2.87") +
                               sky_result("21.11", "0.305") + kYPrompt);
}

TEST(SkyGround, EnglishGroundInFahrenheit) {
  RunResult r = run_kovris("\nu\ny\nc\nN\n6\n62.6\n6\n-3\nc\nq\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> entries = entry_outputs(r.out);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1],
            std::string(kSkyHead) +
                "\nEnter temperature of ground in degrees Fahrenheit: " +
                kYHint + sky_result("89.27", "1.17") + kYPrompt);
}

TEST(SkyGround, ZeroOrNegativeYFactorEndsAtOnce) {
  for (const char* y : {"0", "-1", "-0.001", "-0"}) {
    RunResult r = run_kovris(script('n', std::string("10 290 ") + y));
    EXPECT_EQ(r.status, 0) << y;
    EXPECT_EQ(r.err, "") << y;
    EXPECT_EQ(only_entry(r), std::string(kSkyHead) +
                                 "\nEnter temperature of ground in K: " +
                                 kYHint + kYPrompt)
        << y;
  }
}

TEST(SkyGround, YFactorAboveWhatSkyAndGroundGiveIsRefusedWithItsBound) {
  // Above 10 log10(T_ground / T_sky) the receiver would be below 0 K: the
  // Y factor is refused in one line naming that bound, and asked again.
  // 10 log10(290 / 10) = 14.624 dB, worked by hand; 14.62 dB gives
  // (290 - 28.97344 x 10) / 27.97344 = 0.009496 K. Ground no warmer than
  // the sky allows no Y factor above 0 dB.
  const std::string beyond =
      "the receiver's noise temperature would be below 0 K. ";
  struct Case {
    const char* answers;
    std::string refusal;
    const char* te;
    const char* nf;
  };
  const Case cases[] = {
      {"10 290 100 14.62 0",
       "A Y factor of 100 dB is more than sky at 10 K and ground at 290 K "
       "can give: " + beyond +
           "The Y factor is at most 10 log10(290 / 10) = 14.624 dB.\n",
       "0.009496", "0.000142"},
      {"10 290 14.63 14.62 0",
       "A Y factor of 14.63 dB is more than sky at 10 K and ground at 290 K "
       "can give: " + beyond +
           "The Y factor is at most 10 log10(290 / 10) = 14.624 dB.\n",
       "0.009496", "0.000142"},
      {"300 290 3 0",
       "A Y factor of 3 dB is more than sky at 300 K and ground at 290 K can "
       "give: " + beyond +
           "Only ground warmer than the sky gives a Y factor above 0 dB.\n",
       nullptr, nullptr},
      {"290 290 10 0",
       "A Y factor of 10 dB is more than sky at 290 K and ground at 290 K "
       "can give: " + beyond +
           "Only ground warmer than the sky gives a Y factor above 0 dB.\n",
       nullptr, nullptr},
  };
  for (const Case& k : cases) {
    RunResult r = run_kovris(script('n', k.answers));
    EXPECT_EQ(r.status, 0) << k.answers;
    expect_no_nonnumbers(r);
    EXPECT_EQ(r.err, k.refusal) << k.answers;
    const std::string entry = only_entry(r);
    EXPECT_EQ(entry.find("= -"), std::string::npos) << k.answers;
    if (k.te) {
      EXPECT_EQ(entry.substr(entry.size() - sky_result(k.te, k.nf).size() -
                             std::string(kYPrompt).size()),
                sky_result(k.te, k.nf) + kYPrompt)
          << k.answers;
      EXPECT_EQ(count_of(entry, "Receiver Noise temperature = "), 1);
    } else {
      EXPECT_EQ(count_of(entry, "Receiver Noise temperature = "), 0);
    }
  }
}

TEST(SkyGround, TemperaturesBelowAbsoluteZeroAreAskedAgain) {
  // Winter readings typed in degrees Celsius: -5 and -300 are refused at
  // their own prompts, and the design goes on with the answers that follow.
  RunResult r = run_kovris(script('n', "-5\n-300\n10\n-0.001\n-300\n290\n3\n0"));
  EXPECT_EQ(r.status, 0);
  const char kRefusal[] = " is not accepted here: enter a number at least 0.\n";
  EXPECT_EQ(r.err, std::string("The answer -5") + kRefusal + "The answer -300" +
                       kRefusal + "The answer -0.001" + kRefusal +
                       "The answer -300" + kRefusal);
  const std::string sky = "\nEnter temperature of cold sky in K: ";
  const std::string ground = "\nEnter temperature of ground in K: ";
  EXPECT_EQ(only_entry(r), std::string(kSkyHead) + sky + sky + ground + ground +
                               ground + kYHint + sky_result("271.3", "2.87") +
                               kYPrompt);

  // In degrees Fahrenheit the limit is 0 K after the program's conversion
  // (F - 32) / 1.8 + 273: -459.4 F. Ground at 0 K and sky at 0 K give a
  // receiver noise of 0 K, a noise figure of 0 dB.
  RunResult f = run_kovris("\nu\ny\nc\nN\n0\n-500\n-459.41\n-459.4\n3\n-1\nc\nq\n");
  EXPECT_EQ(f.status, 0);
  const char kBelow[] =
      " is not accepted here: it is below absolute zero; enter a temperature "
      "of at least -459.4 degrees Fahrenheit.\n";
  EXPECT_EQ(f.err, std::string("The answer -500") + kBelow +
                       "The answer -459.41" + kBelow);
  const std::vector<std::string> entries = entry_outputs(f.out);
  ASSERT_EQ(entries.size(), 2u);
  const std::string te = "Receiver Noise temperature = ";
  const std::size_t at = entries[1].find(te);
  ASSERT_NE(at, std::string::npos);
  // Float rounding leaves the ground a few millionths of a kelvin above 0.
  const double kelvin = std::stod(entries[1].substr(at + te.size()));
  EXPECT_GE(kelvin, 0.0);
  EXPECT_LT(kelvin, 1e-4);
}

TEST(SkyGround, YFactorWithARatioOfOneIsAskedAgain) {
  RunResult r = run_kovris(script('n', "10 290 1e-20 5000 x\n3 0"));
  EXPECT_EQ(r.status, 0);
  expect_no_nonnumbers(r);
  const std::string entry = only_entry(r);
  EXPECT_EQ(count_of(entry, kYPrompt), 5);
  EXPECT_EQ(count_of(entry, "Receiver Noise temperature = "), 1);
  EXPECT_NE(entry.find(sky_result("271.3", "2.87")), std::string::npos);
  EXPECT_NE(r.err.find("No noise temperature can be computed for a Y factor "
                       "of 1e-20 dB: its power ratio rounds to 1."),
            std::string::npos);
  EXPECT_NE(r.err.find("No noise temperature can be computed for a Y factor "
                       "of 5000 dB"),
            std::string::npos);
  EXPECT_EQ(count_of(r.err, "Expected a number here"), 1);

  RunResult cut = run_kovris("\nn\n10 290 3\n");
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.err.find("input ended"), std::string::npos);
}

// ------------------------------------------------------------ together

TEST(Together, EachEntrySetsItsOwnDigitsWhateverIsInForce) {
  // M leaves 2 digits, N 3 and R 4; each entry prints its numbers with its
  // own counts after any other.
  RunResult r = run_kovris(
      "\nm\n10000 15.2 20 3.5 -1 150\nc\n"
      "r\n10000 600 30 2\nc\n"
      "n\n10 290 3 0\nc\n"
      "m\n10000 15.2 20 3.5 2 150 3.5 -1 150\nc\n"
      "R\n10000 600 30 2\nc\n"
      "M\n10000 15.2 20 3.5 2 150 3.5 -1 150\nc\nq\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> e = entry_outputs(r.out);
  ASSERT_EQ(e.size(), 6u);
  const std::string worked = meter_pass("12", "13.4", "21.4", "56");
  EXPECT_NE(e[1].find("= 24 meters\n\nSuggested measurement height = 2.4 "),
            std::string::npos);
  EXPECT_NE(e[1].find("should be 112.4  mm."), std::string::npos);
  EXPECT_NE(e[2].find(sky_result("271.3", "2.87")), std::string::npos);
  EXPECT_NE(e[3].find(worked), std::string::npos);
  EXPECT_NE(e[4].find("should be 112.4  mm."), std::string::npos);
  EXPECT_NE(e[5].find(worked), std::string::npos);
}

}  // namespace
