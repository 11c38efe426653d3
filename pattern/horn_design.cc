// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/horn_design.h"

#include <cmath>
#include <limits>

#include "antenna/antenna.h"
#include "console/console.h"
#include "pattern/bessel.h"
#include "pattern/pi.h"

// Turns a horn's frequency and dimensions into the lengths a pattern calculation needs, and
// decides whether the design can be computed at all. The wavelength in mm feeds each size limit,
// and the apex distance feeds the phase-error limit. The check runs from basic number sanity
// through waveguide cut-off and aperture size to phase error, so later steps can divide and
// compare without guarding again. It stops at the first fault and returns it as text.
double wavelength_mm(double freq_mhz) { return c / freq_mhz / 1000.0; }

double apex_distance(double aperture, double guide, double axial_length) {
  if (aperture == guide) return std::numeric_limits<double>::infinity();
  return axial_length * aperture / (aperture - guide);
}

namespace {

bool positive_finite(double x) { return std::isfinite(x) && x > 0; }

/// Path difference between the aperture's centre and its edge, wavelengths.
double edge_phase_error(double aperture, double rho, double lambda) {
  if (std::isinf(rho)) return 0;
  // The quadratic approximation (W/2)^2 / (2 rho): 100 mm at rho 187.5 mm and a 29.98 mm
  // wavelength gives about 0.22.
  return aperture * aperture / (8 * rho * lambda);
}

}  // namespace

// An empty string means the design is usable.
std::string horn_design_fault(const HornDesign& d) {
  // Must precede the range test, whose comparisons are both false for NaN and would let it
  // through.
  if (!positive_finite(d.freq_mhz)) return "the frequency must be greater than 0";
  if (d.freq_mhz < kMinFreqMHz || d.freq_mhz > kMaxFreqMHz)
    return "the frequency must be from " + format_g(kMinFreqMHz, 4) + " to " +
           format_g(kMaxFreqMHz, 4) + " MHz";
  const bool cone = d.kind == HornKind::conical;
  // A cone has no E-plane sizes, so 1.0 stands in and whatever those fields hold cannot fail the
  // check.
  const double lengths[] = {d.guide_h, cone ? 1.0 : d.guide_e, d.aperture_h,
                            cone ? 1.0 : d.aperture_e, d.axial_length};
  for (double x : lengths)
    if (!positive_finite(x)) return "every length must be greater than 0";
  const double lambda = wavelength_mm(d.freq_mhz);
  if (cone) {
    // TE11 cut-off diameter, about 17.57 mm at 10 GHz, so a 20 mm guide passes.
    const double cutoff = kTE11Root * lambda / kPi;
    if (d.guide_h <= cutoff)
      return "a circular waveguide of " + format_g(d.guide_h, 4) +
             " mm is cut off at " + format_g(d.freq_mhz, 4) +
             " MHz (its diameter must exceed " + format_g(cutoff, 4) + " mm)";
    if (d.aperture_h < d.guide_h)
      return "the aperture is narrower than the waveguide";
    if (d.aperture_h == d.guide_h)
      return "the aperture is no wider than the waveguide: that is no horn";
    if (d.aperture_h > kMaxConicalApertureWavelengths * lambda)
      return "the aperture is more than " +
             format_g(kMaxConicalApertureWavelengths, 4) +
             " wavelengths across, beyond what the pattern model computes";
    const double rho = apex_distance(d.aperture_h, d.guide_h, d.axial_length);
    if (edge_phase_error(d.aperture_h, rho, lambda) > kMaxPhaseErrorWavelengths)
      return "the horn is too short for its aperture: its phase error is more "
             "than " + format_g(kMaxPhaseErrorWavelengths, 4) + " wavelengths";
    return "";
  }
  // TE10 propagates only when the broad side exceeds half a wavelength, 14.99 mm at 10 GHz.
  if (d.guide_h <= lambda / 2)
    return "a waveguide " + format_g(d.guide_h, 4) + " mm wide is cut off at " +
           format_g(d.freq_mhz, 4) + " MHz (its broad side must exceed " +
           format_g(lambda / 2, 4) + " mm)";
  if (d.aperture_h < d.guide_h)
    return "the H-plane aperture is narrower than the waveguide";
  if (d.aperture_e < d.guide_e)
    return "the E-plane aperture is narrower than the waveguide";
  // One flared plane is enough: 90 x 10.16 mm on a 22.86 x 10.16 mm guide is accepted.
  if (d.aperture_h == d.guide_h && d.aperture_e == d.guide_e)
    return "the aperture is no wider than the waveguide in either plane: that "
           "is no horn";
  const double most = kMaxPyramidalApertureWavelengths * lambda;
  if (d.aperture_h > most || d.aperture_e > most)
    return "the aperture is more than " + format_g(kMaxPyramidalApertureWavelengths, 4) +
           " wavelengths across, beyond what the pattern model computes";
  // A plane with parallel walls gets an infinite distance here and so contributes no phase error.
  const double rho_h = apex_distance(d.aperture_h, d.guide_h, d.axial_length);
  const double rho_e = apex_distance(d.aperture_e, d.guide_e, d.axial_length);
  if (edge_phase_error(d.aperture_h, rho_h, lambda) > kMaxPhaseErrorWavelengths ||
      edge_phase_error(d.aperture_e, rho_e, lambda) > kMaxPhaseErrorWavelengths)
    return "the horn is too short for its aperture: its phase error is more "
           "than " + format_g(kMaxPhaseErrorWavelengths, 4) + " wavelengths";
  return "";
}
