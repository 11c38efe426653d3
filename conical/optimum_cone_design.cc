// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/optimum_cone_design.h"

#include <cmath>

#include "antenna/cone_geometry.h"
#include "conical/optimum_design.h"
#include "console/console.h"
#include "console/length.h"

namespace {

/// The least gain with a flare angle, rounded up to the 1/1000 dB the
/// refusal names: 10.645.
std::string least_gain_text() {
  // Rounding to the nearest could name a gain just under the limit, which would be refused again
  // when typed.
  return fixed_text(std::ceil(least_gain_with_flare() * 1000.0) / 1000.0, 3);
}

}  // namespace

bool optimum_gain_in_range(double gain) {
  return !(gain < kOptimumMinGain || gain > kOptimumMaxGain);
}

// An empty string does not mean the gain is accepted: a gain outside 10 to 25 dBi also gets one,
// and callers test that range themselves. So 10.2 is refused here, while 9 is not.
std::string optimum_gain_refusal(double gain, double wavelength) {
  if (!optimum_gain_in_range(gain)) return "";
  // The guide diameter is given as 0 because ask_optimum calls this before it asks for the
  // waveguide.
  if (has_flare_angle(optimum_design(gain, wavelength, 0.0))) return "";
  return "A gain of " + format_g(gain) +
         " dBi needs an aperture under 1.5 wavelengths, which has no "
         "flare angle: enter a gain from " +
         least_gain_text() + " to 25 dBi.";
}

bool wider_than_optimum_aperture(double guide_dia, double gain,
                                 double wavelength) {
  // Only a gain with a flare angle has an aperture to compare with.
  const OptimumDesign d = optimum_design(gain, wavelength, 0.0);
  // A guide exactly as wide as the aperture is not refused.
  return has_flare_angle(d) && guide_dia > d.aperture_dia;
}

// The errors are tested before the warning because ask_optimum asks again only for an error; a
// guide wider than the aperture must not get by as merely carrying additional modes.
DiameterCheck check_optimum_waveguide(double guide_dia, double gain,
                                      double wavelength) {
  if (guide_dia * kTE11Cutoff < wavelength)
    return {DiameterVerdict::kError,
            " ERROR - frequency below waveguide cutoff ", false};
  if (wider_than_optimum_aperture(guide_dia, gain, wavelength)) {
    // The horn's small end cannot be wider than its mouth: an error that
    // counts like the cutoff, so the waveguide is asked again.
    return {DiameterVerdict::kError,
            " ERROR - waveguide wider than the aperture of " +
                length_text(optimum_design(gain, wavelength, 0.0).aperture_dia,
                            UnitWord::kName) +
                " ",
            true};
  }
  if (guide_dia * kTM01Cutoff > wavelength)
    return {DiameterVerdict::kWarning,
            " WARNING - waveguide can propagate additional modes ", false};
  return {};
}

ConeDesign optimum_cone(const OptimumConeInput& in) {
  ConeDesign d;
  Conical_horn& h = d.horn;
  h.freq = in.freq;
  h.wavelength = in.wavelength;
  h.circ_wg_diam = in.circ_wg_diam;
  // ask_optimum can give up with a gain still out of range, once its error count passes 3 at a bad
  // waveguide. Only the lower end is tested here.
  if (in.gain < kOptimumMinGain) {
    d.refusal = "The questions ended with a gain of " + format_g(in.gain) +
                " dBi, below the 10 dBi this design starts at: no horn is "
                "designed.";
    return d;
  }
  // Worked out ahead of the waveguide tests because one of their refusals quotes the aperture.
  const OptimumDesign design =
      optimum_design(in.gain, in.wavelength, in.circ_wg_diam);
  // The waveguide question accepts any number, so a negative one can be the last answer. Cutoff is
  // not tested again: a positive guide below it still gets a design.
  if (in.circ_wg_diam < 0.0) {
    d.refusal = "The questions ended with a waveguide of " +
                length_text(in.circ_wg_diam, UnitWord::kName) +
                ": no horn is designed.";
    return d;
  }
  if (wider_than_optimum_aperture(in.circ_wg_diam, in.gain, in.wavelength)) {
    d.refusal = "The questions ended with a waveguide of " +
                length_text(in.circ_wg_diam, UnitWord::kName) +
                ", wider than the aperture of " +
                length_text(design.aperture_dia, UnitWord::kName) +
                ": no horn is designed.";
    return d;
  }
  if (!computable(design)) {
    d.refusal = "A gain of " + format_g(in.gain) +
                " dBi gives a horn too large to compute: no horn is designed.";
    return d;
  }
  // The dimensions are filled in only after every refusal has been ruled out, and before
  // set_gains, which works on the finished record.
  h.con_aperture_dia = design.aperture_dia;
  h.flare_angle = design.flare_angle;
  h.axial_length = design.axial_length;
  set_gains(h);
  return d;
}

// Takes all the answers at once and stops at the first error, where ask_optimum would ask again.
// The inputs are copied first so that a refused result still carries them.
OptimumConeDesign design_optimum_cone(const OptimumConeInput& in) {
  OptimumConeDesign d;
  d.cone.horn.freq = in.freq;
  d.cone.horn.wavelength = in.wavelength;
  d.cone.horn.circ_wg_diam = in.circ_wg_diam;
  // Has to precede optimum_gain_refusal, which returns an empty string for a gain out of range.
  if (!optimum_gain_in_range(in.gain)) {
    d.cone.refusal = kOptimumConeGainRefusal;
    return d;
  }
  d.cone.refusal = optimum_gain_refusal(in.gain, in.wavelength);
  if (!d.cone.refusal.empty()) return d;
  const DiameterCheck check =
      check_optimum_waveguide(in.circ_wg_diam, in.gain, in.wavelength);
  if (check.verdict == DiameterVerdict::kError) {
    d.cone.refusal = check.words;
    return d;
  }
  // A warning only: the entry goes on with the design.
  if (check.verdict == DiameterVerdict::kWarning)
    d.guide_warning = check.words;
  // Replaces the whole cone, including its refusal, which may now be set if the horn is too large
  // to compute. The warning survives because it is kept outside the cone.
  d.cone = optimum_cone(in);
  return d;
}
