// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/noise_gain_design.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "antenna/antenna.h"

using kovris::c;

namespace {

const double kWl10G = c / (10000.0 * 1000.0);

// Excess noise 15.2 dB, standard gain 20 dBi at 10 GHz.
const MeterSetting kMeter{15.2f, 20.0f, kWl10G};

TEST(MeterPass, WorkedExample) {
  // 10 log10(1 + 10^1.17) = 11.98412 dB, 10 log10(1 + 10^1.32) = 13.40304
  // dB; gain 13.40304 - 11.98412 + 20 = 21.41893 dBi; 150 mm at 10 GHz has
  // (pi 150 / 29.979)^2 = 247.0819, so 10^2.141893 / 247.0819 = 56.11 %.
  const MeterPass p = design_meter_pass(kMeter, {3.5, 2.0, 150.0f});
  ASSERT_TRUE(p.standard_y_db && p.aut_y_db && p.gain_dbi);
  EXPECT_NEAR(*p.standard_y_db, 11.98412, 0.00001);
  EXPECT_NEAR(*p.aut_y_db, 13.40304, 0.00001);
  EXPECT_NEAR(*p.gain_dbi, 21.41893, 0.00001);
  EXPECT_TRUE(p.has_diameter);
  ASSERT_TRUE(p.efficiency_percent);
  EXPECT_NEAR(*p.efficiency_percent, 56.1115, 0.0001);
}

TEST(MeterPass, WithoutADiameterThePassEndsAtItsGain) {
  const MeterPass p = design_meter_pass(kMeter, {3.5, -1.0, std::nullopt});
  // -1 dB for the antenna under test: 10 log10(1 + 10^1.62) = 16.30295 dB.
  ASSERT_TRUE(p.aut_y_db && p.gain_dbi);
  EXPECT_NEAR(*p.aut_y_db, 16.30295, 0.00001);
  EXPECT_NEAR(*p.gain_dbi, 16.30295 - 11.98412 + 20.0, 0.00001);
  EXPECT_FALSE(p.has_diameter);
  EXPECT_FALSE(p.efficiency_percent);
}

TEST(MeterPass, WhatHasNoValueHasTheDialoguesWords) {
  // A setting of 3e38 dB overflows 10^((ENR - F) / 10): no Y factor, so no
  // gain and no efficiency, each with its words.
  const MeterPass none =
      design_meter_pass({3.0e38f, 20.0f, kWl10G}, {3.5, 2.0, 150.0f});
  EXPECT_FALSE(none.standard_y_db);
  EXPECT_FALSE(none.gain_dbi);
  EXPECT_FALSE(none.efficiency_percent);
  EXPECT_STREQ(y_factor_words(),
               "no value (excess noise too far above this reading)");
  EXPECT_STREQ(corrected_gain_words(), "no value without both Y factors");
  EXPECT_STREQ(efficiency_words(false), "no value without a corrected gain");
  // A gain of 1e30 dBi has a value but no power ratio.
  EXPECT_FALSE(pass_efficiency_percent(1e30, 150.0f, kWl10G));
  EXPECT_STREQ(efficiency_words(true),
               "no value (corrected gain too large to compute)");
}

TEST(MeterPass, TheStagesAreTheWholePass) {
  // The dialogue reports each stage as its answer comes; together they are
  // the design of the whole pass.
  const MeterPass p = design_meter_pass(kMeter, {4.0, 1.0, 300.0f});
  EXPECT_EQ(pass_gain(p.standard_y_db, p.aut_y_db, 20.0f), p.gain_dbi);
  EXPECT_EQ(pass_efficiency_percent(p.gain_dbi, 300.0f, kWl10G),
            p.efficiency_percent);
  EXPECT_FALSE(pass_gain(std::nullopt, p.aut_y_db, 20.0f));
  EXPECT_FALSE(pass_efficiency_percent(std::nullopt, 300.0f, kWl10G));
}

}  // namespace
