// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "solver/w2imu_geometry.h"

#include "antenna/w2imu_design.h"
#include "console/console.h"
#include "console/units.h"
#include "radiation/horn_design.h"

// Turns the frequency into a wavelength and has w2imu_fault judge both diameters against it; a
// fault is worded into `why` and returns empty. `why` is left untouched on success, so test the
// result, not the string.
std::optional<W2imuGeometry> w2imu_geometry(double freq_mhz, double guide, double aperture,
                                            std::string& why, bool inches) {
  const double lambda = wavelength_mm(freq_mhz);
  // As the horn's refusals word a length (radiation/horn_design.h).
  auto len = [inches](double mm) {
    // Both diameters arrive in mm even with `inches` set: 50.8 is divided by 25.4 to give 2.
    return inches ? format_g(mm / kMmPerInch, 4) + " inches" : format_g(mm, 4) + " mm";
  };
  switch (w2imu_fault(guide, aperture, lambda)) {
    case W2imuFault::kGuideCutOff:
      why = "the input waveguide of " + len(guide) + " is cut off at " +
            format_g(freq_mhz, 6) + " MHz";
      return std::nullopt;
    case W2imuFault::kApertureNotWider:
      why = "the aperture is no wider than the input waveguide";
      return std::nullopt;
    case W2imuFault::kNoTM11:
      why = "the aperture of " + len(aperture) + " is too small to carry the TM11 mode";
      return std::nullopt;
    case W2imuFault::kNone:
      break;
  }
  // Three arguments select the design's own overload, which takes the wavelength last, so this is
  // no recursion.
  return w2imu_geometry(guide, aperture, lambda);
}
