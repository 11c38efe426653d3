// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/closed_form_gain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "radiation/test_designs.h"

namespace {

TEST(ClosedFormGain, TheHornsOwnGainAsItsDesignEntriesReckonIt) {
  // Worked once with python3 from the formulas, not from this code: lambda
  // = 299792456 / 1e7 mm; a cone's rim error s = D sin(theta) / (4 lambda),
  // theta = atan((D - d) / 2 L), its gain 20 log10(pi D / lambda) - (0.80375807
  // - 0.98591418 s + 19.893228 s^2 - 8.0330824 s^3). The pyramidal horn is
  // built so that its phase errors fall on the loss curves' read points
  // (E-plane 0.2 wavelength, 0.55 dB; H-plane 0.3, 0.7 dB): B = 40 mm and
  // L from B sin(theta_E) = 0.8 lambda, then A from A sin(theta_H) = 1.2
  // lambda by bisection; its gain 10 (1.008 + log10(A B / lambda^2)) - 1.25.
  const struct {
    const char* what;
    HornDesign d;
    double gain;
  } cases[] = {
      {"cone 80 mm on 20 mm, 40 mm long (s 0.4003)", conical_design(10000, 20, 80, 40),
       15.387124560206031},
      {"entry G's 20 dB cone (s 0.3740)", cone20(), 20.020357003330343},
      {"a straight tube of 20 mm (s 0)", conical_design(10000, 20, 20, 50),
       20 * std::log10(3.1415927 * 20 / 29.9792456) - 0.80375807},
      {"pyramidal horn on WR-90 with errors 0.2 / 0.3",
       pyramidal_design(10000, 22.86, 10.16, 56.123276675907434, 40, 19.91484789940792),
       12.805616100151136},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto g = closed_form_gain(c.d);
    ASSERT_TRUE(g.has_value());
    EXPECT_NEAR(*g, c.gain, 1e-5);
  }
}

TEST(ClosedFormGain, AConeBeyondTheLossCurveHasNone) {
  // 300 mm on 20 mm over 50 mm: theta 70.3 deg, s = 2.35 wavelengths.
  EXPECT_FALSE(closed_form_gain(conical_design(10000, 20, 300, 50)).has_value());
}

}  // namespace
