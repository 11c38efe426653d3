// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/w2imu_feed_design.h"

#include <cmath>

#include "antenna/antenna.h"
#include "antenna/cone_geometry.h"
#include "antenna/w2imu_design.h"
#include "console/console.h"
#include "console/length.h"

using kovris::crad;

const Range& w2imu_f_over_d_range() {
  // f/D of a real dish; the bound keeps the estimate finite.
  static const Range range = Range::above_up_to(0.0, 100.0);
  return range;
}

ApertureSuggestion suggest_aperture(double ratio, double wavelength) {
  ApertureSuggestion s;
  s.wavelengths = suggested_aperture_wavelengths(ratio);
  s.mm = s.wavelengths * wavelength;
  if (w2imu_aperture_carries_tm11(s.mm, wavelength)) return s;
  // Smaller than the aperture check accepts: the feed would not excite its
  // TM11 mode, so this is no suggestion.
  s.words = "none: f/D " + format_g(ratio, 6) + " gives " +
            format_g(s.wavelengths, 3) +
            " wavelengths, below the smallest aperture that carries the TM11 "
            "mode, " +
            length_text(wavelength / kTM11CutoffCheck, UnitWord::kName) +
            " (" + format_g(1.0 / kTM11CutoffCheck, 3) +
            " wavelengths, from f/D " +
            format_g(1.0 / (kTM11CutoffCheck * kSuggestedAperturePerFoD), 3) +
            ")";
  return s;
}

DiameterCheck check_w2imu_diameters(const Conical_horn& h) {
  if (h.circ_wg_diam * kTE11Cutoff < h.wavelength)
    return {DiameterVerdict::kError,
            " ERROR - frequency below input waveguide cutoff ", false};
  if (!w2imu_aperture_carries_tm11(h.con_aperture_dia, h.wavelength))
    return {DiameterVerdict::kError,
            " ERROR - aperture too small for TM11 mode ", true};
  // The flare widens from the waveguide to the aperture, never back.
  if (h.circ_wg_diam > h.con_aperture_dia)
    return {DiameterVerdict::kError,
            " ERROR - aperture smaller than input waveguide ", true};
  if (h.con_aperture_dia * kTE12Cutoff > h.wavelength)
    return {DiameterVerdict::kWarning,
            " WARNING - output section can propagate additional modes ",
            false};
  return {};
}

PhasingSection phasing_section(const Conical_horn& h) {
  // A length with no real value is said in words where the number and its
  // unit would stand.
  if (!tm11_propagates(h.con_aperture_dia, h.wavelength))
    return {NAN,
            "no value (the TM11 mode does not propagate in an aperture of " +
                length_text(h.con_aperture_dia, UnitWord::kName) +
                "; it needs more than " +
                length_text(h.wavelength / kTM11CutoffExact, UnitWord::kName) +
                ")"};
  const double guide_TE11_wavelength =
      guide_wavelength(h.con_aperture_dia, kTE11CutoffExact, h.wavelength);
  const double guide_TM11_wavelength =
      guide_wavelength(h.con_aperture_dia, kTM11CutoffExact, h.wavelength);
  const double length_mm =
      phasing_section_length(guide_TE11_wavelength, guide_TM11_wavelength);
  if (!std::isfinite(length_mm))
    return {length_mm, "too large to compute (in an aperture of " +
                           length_text(h.con_aperture_dia, UnitWord::kName) +
                           " both modes travel at the same speed)"};
  return {length_mm, ""};
}

namespace {

/// The cone record of the feed's answers.
void take_input(Conical_horn& h, const W2imuInput& in) {
  h.freq = in.freq;
  h.wavelength = in.wavelength;
  h.circ_wg_diam = in.circ_wg_diam;
  h.con_aperture_dia = in.con_aperture_dia;
}

}  // namespace

W2imuDesign w2imu_feed(const W2imuInput& in) {
  W2imuDesign d;
  Conical_horn& h = d.cone.horn;
  take_input(h, in);
  // Only the last answers of questions that gave up can get here without
  // an aperture that has a flare angle (0 or less, or so small the angle
  // overflows).
  if (h.con_aperture_dia > 0.0)
    h.flare_angle = w2imu_flare_angle(h.con_aperture_dia, h.wavelength);
  if (!(h.con_aperture_dia > 0.0) || !std::isfinite(h.flare_angle * crad)) {
    d.cone.refusal = "An aperture of " +
                     length_text(h.con_aperture_dia, UnitWord::kName) +
                     " has no flare half-angle: no feedhorn is designed.";
    return d;
  }
  // The flare section's template: the cone from the waveguide to the
  // aperture at this half-angle, its own axial length.
  h.w2imu_flare = true;
  h.axial_length = h.circ_wg_diam < h.con_aperture_dia
                       ? length_from_flare(h.con_aperture_dia, h.circ_wg_diam,
                                           h.flare_angle)
                       : 0.0;
  d.phasing = phasing_section(h);
  return d;
}

W2imuDesign design_w2imu(const W2imuInput& in) {
  W2imuDesign d;
  Conical_horn& h = d.cone.horn;
  take_input(h, in);
  const DiameterCheck check = check_w2imu_diameters(h);
  if (check.verdict != DiameterVerdict::kFits) {
    d.cone.refusal = check.words;
    return d;
  }
  return w2imu_feed(in);
}
