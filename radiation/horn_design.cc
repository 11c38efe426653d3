// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "radiation/horn_design.h"

#include <cmath>
#include <limits>

#include "antenna/antenna.h"
#include "console/console.h"
#include "console/number_text.h"
#include "console/units.h"
#include "drawing/measure.h"
#include "radiation/bessel.h"

using kovris::c;

// Decides whether a horn's dimensions and frequency describe one the pattern model can handle, and
// supplies the geometry behind that decision. The free-space wavelength is the yardstick for
// cut-off, mouth size and phase error. horn_design_fault makes its refusals in a fixed order,
// because later ones divide by the frequency and by the flare; higher_mode and
// mouth_under_a_wavelength check nothing themselves and need a frequency above 0. Lengths stay in
// mm and turn into inches only in message text.
double wavelength_mm(double freq_mhz) { return c / freq_mhz / 1000.0; }

namespace {

/// An aperture the guide itself: equal to it within rounding of the
/// typed figures (23 inches and 584.2 mm are one length).
bool same_width(double aperture, double guide) {
  // The tolerance scales with the guide: for 584.2 mm it is about 6e-7 mm, enough to absorb
  // rounding in an inch conversion.
  return std::fabs(aperture - guide) <= 1e-9 * guide;
}

}  // namespace

double apex_distance(double aperture, double guide, double axial_length) {
  // No flare: parallel walls, or a guide cut off square (an open guide).
  if (same_width(aperture, guide) || axial_length == 0)
    return std::numeric_limits<double>::infinity();
  // By similar triangles: A = 58.38, a = 10.16 and L = 37.47 give 37.47 * 58.38 / 48.22 = 45.365
  // mm. An aperture narrower than the guide would give a negative distance, so horn_design_fault
  // refuses it before calling this.
  return axial_length * aperture / (aperture - guide);
}

namespace {

bool positive_finite(double x) { return std::isfinite(x) && x > 0; }

/// Path difference between the aperture's centre and its edge, wavelengths.
double edge_phase_error(double aperture, double rho, double lambda) {
  if (std::isinf(rho)) return 0;
  // Quadratic approximation of sqrt(rho^2 + (A/2)^2) - rho: A = 78.81, rho = 52.779 and lambda =
  // 29.98 mm give 0.49 wavelengths.
  return aperture * aperture / (8 * rho * lambda);
}

}  // namespace

bool open_waveguide(const HornDesign& d) {
  // A cone leaves the E-plane fields unused, so only the diameters are compared.
  if (d.kind == HornKind::conical) return same_width(d.aperture_h, d.guide_h);
  return same_width(d.aperture_h, d.guide_h) && same_width(d.aperture_e, d.guide_e);
}

bool mouth_under_a_wavelength(const HornDesign& d) {
  const double lambda = wavelength_mm(d.freq_mhz);
  if (d.kind == HornKind::conical) return d.aperture_h < lambda;
  return d.aperture_h < lambda || d.aperture_e < lambda;
}

std::string higher_mode(const HornDesign& d) {
  const double lambda = wavelength_mm(d.freq_mhz);
  auto from = [&](const char* mode, double cutoff_wavelength) {
    return std::string(mode) + " from " +
           plain_number(c / cutoff_wavelength / 1000.0, 5) + " MHz";
  };
  if (d.kind == HornKind::conical) {
    // TM01 (the first zero of J0, 2.4048) is the circular guide's next mode.
    const double cutoff = kPi * d.guide_h / 2.404825557695773;
    return lambda < cutoff ? from("TM01", cutoff) : "";
  }
  // TE20 cuts off at a, TE01 at 2b; the longer of the two comes first.
  const double te20 = d.guide_h, te01 = 2 * d.guide_e;
  // On a tie, as in a 2:1 guide, TE20 is named. A 22.86 by 15 mm guide has 2b = 30 mm, so TE01
  // comes first.
  const bool te20_first = te20 >= te01;
  const double cutoff = te20_first ? te20 : te01;
  return lambda < cutoff ? from(te20_first ? "TE20" : "TE01", cutoff) : "";
}

std::string horn_design_fault(const HornDesign& d, TypedUnit unit) {
  const bool inches = unit == TypedUnit::inches;
  auto len = [&](double mm) {
    return inches ? plain_number(mm / kMmPerInch, 4) + " inches"
                  : plain_number(mm, 4) + " mm";
  };
  auto mhz = [](double f) { return plain_number(f, 6) + " MHz"; };
  // Must come first: NaN would pass the range test below, and the wavelength divides by this
  // frequency.
  if (!positive_finite(d.freq_mhz)) return "the frequency must be greater than 0";
  if (d.freq_mhz < kMinFreqMHz || d.freq_mhz > kMaxFreqMHz)
    return "the frequency must be from " + plain_number(kMinFreqMHz, 6) +
           " to " + plain_number(kMaxFreqMHz, 6) + " MHz";
  const bool cone = d.kind == HornKind::conical;
  // 1.0 fills in for a cone's unused sides, whose default of 0 would otherwise be refused.
  const double lengths[] = {d.guide_h, cone ? 1.0 : d.guide_e, d.aperture_h,
                            cone ? 1.0 : d.aperture_e};
  for (double x : lengths)
    if (!positive_finite(x)) return "every length must be greater than 0";
  // apex_distance gives infinity for a length of 0, which would hide a flared horn's phase error,
  // so only an open guide may have it.
  if (!std::isfinite(d.axial_length) || d.axial_length < 0 ||
      (d.axial_length == 0 && !open_waveguide(d)))
    return "the axial length must be greater than 0 (0 only for an open "
           "waveguide, its aperture the guide itself)";
  // The entries' longest horn: longer, a flare too small to draw or print.
  if (d.axial_length > kMaxHornDimension)
    return "the axial length must be at most " +
           // In inches the limit rounded down, so that a length refused never
           // reads as the limit it passes.
           (inches ? plain_number(std::floor(kMaxHornDimension / kMmPerInch * 100) / 100, 7) +
                         " inches"
                   : plain_number(kMaxHornDimension, 7) + " mm");
  const double lambda = wavelength_mm(d.freq_mhz);
  if (cone) {
    // The diameter at which TE11 cuts off, 17.57 mm at 10000 MHz; a guide of exactly this size is
    // refused too.
    const double cutoff = kTE11Root * lambda / kPi;
    if (d.guide_h <= cutoff)
      return "a circular waveguide of " + len(d.guide_h) + " is cut off at " +
             mhz(d.freq_mhz) + " (its diameter must exceed " + len(cutoff) + ")";
    // Rounding may leave an open guide's aperture a hair under the guide, which is no fault.
    if (d.aperture_h < d.guide_h && !open_waveguide(d))
      return "the aperture is narrower than the waveguide";
    if (d.aperture_h > kMaxConicalApertureWavelengths * lambda)
      return "the aperture is more than " +
             plain_number(kMaxConicalApertureWavelengths, 4) +
             " wavelengths across, beyond what the pattern model computes";
    const double rho = apex_distance(d.aperture_h, d.guide_h, d.axial_length);
    if (edge_phase_error(d.aperture_h, rho, lambda) > kMaxPhaseErrorWavelengths)
      return "the horn is too short for its aperture: its phase error is more "
             "than " + plain_number(kMaxPhaseErrorWavelengths, 4) + " wavelengths";
    return "";
  }
  if (d.guide_h <= lambda / 2)
    return "a waveguide " + len(d.guide_h) + " wide is cut off at " +
           mhz(d.freq_mhz) + " (its broad side must exceed " + len(lambda / 2) +
           ")";
  if (d.aperture_h < d.guide_h && !same_width(d.aperture_h, d.guide_h))
    return "the H-plane aperture is narrower than the waveguide";
  if (d.aperture_e < d.guide_e && !same_width(d.aperture_e, d.guide_e))
    return "the E-plane aperture is narrower than the waveguide";
  const double most = kMaxPyramidalApertureWavelengths * lambda;
  if (d.aperture_h > most || d.aperture_e > most)
    return "the aperture is more than " +
           plain_number(kMaxPyramidalApertureWavelengths, 4) +
           " wavelengths across, beyond what the pattern model computes";
  const double rho_h = apex_distance(d.aperture_h, d.guide_h, d.axial_length);
  const double rho_e = apex_distance(d.aperture_e, d.guide_e, d.axial_length);
  // A plane with parallel walls has an infinite rho and so no error. At 10000 MHz, flaring from
  // 22.86 to 780 mm in 0.5 mm gives rho_h = 0.515 mm and some 4900 wavelengths, far over the
  // limit.
  if (edge_phase_error(d.aperture_h, rho_h, lambda) > kMaxPhaseErrorWavelengths ||
      edge_phase_error(d.aperture_e, rho_e, lambda) > kMaxPhaseErrorWavelengths)
    return "the horn is too short for its aperture: its phase error is more "
           "than " + plain_number(kMaxPhaseErrorWavelengths, 4) + " wavelengths";
  return "";
}
