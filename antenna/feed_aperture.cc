// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/feed_aperture.h"

FeedAperture g3rpe_feed_aperture(double f_over_D, double wavelength) {
  return {(f_over_D * 2.864 - 0.575) * wavelength,
          (f_over_D * 1.727 - 0.129) * wavelength};
}
