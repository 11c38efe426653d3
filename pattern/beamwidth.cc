// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/beamwidth.h"

#include <algorithm>
#include <cmath>

#include "drawing/measure.h"

namespace {

double amplitude(const FarField& f, Plane plane, double theta) {
  const PlaneAmplitudes a = f.at(theta);
  return plane == Plane::e ? a.e : a.h;
}

}  // namespace

std::optional<double> beamwidth_deg(const FarField& f, Plane plane,
                                    double drop_db) {
  const double target = std::pow(10.0, -drop_db / 20);
  // Lobes are about one wavelength over the aperture wide (in radians);
  // sixteen steps to a lobe cannot step over a crossing that matters.
  const double step =
      std::min(kPi / 720, 1.0 / (16 * std::max(1.0, f.aperture_wavelengths())));
  // Rounding up makes the steps reach 90 degrees, and the min below stops the last one from
  // passing it.
  const int steps = static_cast<int>(std::ceil((kPi / 2) / step));
  double lo = 0;
  for (int i = 1; i <= steps; ++i) {
    const double theta = std::min(kPi / 2, i * step);
    if (amplitude(f, plane, theta) <= target) {
      double hi = theta;
      for (int j = 0; j < 60 && hi - lo > 1e-8 * kPi / 180; ++j) {
        // lo stays above the target and hi at or below it, so the crossing remains between them.
        const double mid = (lo + hi) / 2;
        (amplitude(f, plane, mid) <= target ? hi : lo) = mid;
      }
      return 2 * (lo + hi) / 2 * 180 / kPi;
    }
    lo = theta;
  }
  return std::nullopt;
}
