// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/surface_loss.h"

#include <cmath>

#include "drawing/measure.h"

double ruze_loss_db(double rms_mm, double wavelength_mm) {
  const double x = 4 * kPi * rms_mm / wavelength_mm;
  return 10 * std::log10(std::exp(1.0)) * x * x;
}
