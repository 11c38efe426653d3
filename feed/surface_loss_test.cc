// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/surface_loss.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(SurfaceLoss, RuzeAtThreeRatiosAndOneBand) {
  // By hand: (4 pi / 16)^2 = 0.61685, times 4.3429 = 2.679 dB; a quarter of
  // that for lambda / 32; 1 mm at 10368 MHz (lambda 28.915 mm):
  // (4 pi / 28.915)^2 = 0.18887, 0.8203 dB; no error, no loss.
  const double lambda = 299792458.0 / 10368e6 * 1000;
  struct Case {
    double rms_mm, wavelength_mm, db;
  } cases[] = {{1.0 / 16, 1.0, 2.679},
               {1.0 / 32, 1.0, 0.670},
               {1.0, lambda, 0.820},
               {0.0, lambda, 0.0}};
  for (const Case& c : cases)
    EXPECT_NEAR(ruze_loss_db(c.rms_mm, c.wavelength_mm), c.db, 6e-4) << c.rms_mm;
  // The gain left is exp(-(4 pi e / lambda)^2) of the perfect dish's.
  EXPECT_NEAR(std::pow(10, -ruze_loss_db(1.0 / 16, 1.0) / 10),
              std::exp(-0.616850), 1e-6);
}

}  // namespace
