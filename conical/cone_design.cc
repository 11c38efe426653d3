// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/cone_design.h"

#include <cmath>

#include "antenna/antenna.h"
#include "antenna/cone_geometry.h"
#include "antenna/cone_phase_loss.h"
#include "console/console.h"
#include "console/length.h"

using kovris::crad;

DiameterCheck check_cone_diameters(const Conical_horn& h) {
  // Equal diameters pass this test: they are the straight tube that the later steps allow for.
  if (h.con_aperture_dia < h.circ_wg_diam)
    return {DiameterVerdict::kError, " ERROR - aperture smaller than waveguide ",
            true};
  // At a wavelength of 29.98 mm a 20 mm guide passes this test and the next: 20 x 1.706 = 34.12 is
  // above the wavelength, 20 x 1.306 = 26.12 is not.
  if (h.circ_wg_diam * kTE11Cutoff < h.wavelength)
    return {DiameterVerdict::kError,
            " ERROR - frequency below waveguide cutoff ", false};
  if (h.circ_wg_diam * kTM01Cutoff > h.wavelength)
    return {DiameterVerdict::kWarning,
            " WARNING - waveguide can propagate additional modes ", false};
  return {};
}

const Range& flare_degrees_range() {
  static const Range range = Range::strictly_between(0.0, 90.0);
  return range;
}

double max_cone_length_mm() {
  const LengthUnit unit = user_unit();
  // Rounded in the user's unit first, then turned back into mm: in inches 39370.0787 becomes
  // 39370.1, so the limit is about 1000000.5 mm.
  return as_typed(kMaxConeLengthMM / unit.mm) * unit.mm;
}

bool longer_than_a_horn(double mm) {
  const LengthUnit unit = user_unit();
  // Both sides are rounded alike, so 1000004 mm still counts as the limit, while 1000010 mm is
  // longer.
  return as_typed(mm / unit.mm) > as_typed(kMaxConeLengthMM / unit.mm);
}

std::string take_axial_length(Conical_horn& h, double mm) {
  h.axial_length = mm;
  // For an aperture of 100 mm, a guide of 20 mm and a length of 150 mm this is atan(40 / 150),
  // about 14.9 degrees. Both diameters must be set already.
  h.flare_angle =
      flare_from_length(h.con_aperture_dia, h.circ_wg_diam, h.axial_length);
  // A flare too slight for a double is no cone; only the straight tube has
  // none by design.
  if (!(h.flare_angle > 0.0 || h.straight_tube()))
    return "An axial length of " +
           length_text(h.axial_length, UnitWord::kName) +
           " is too long for these diameters: the flare half-angle "
           "would be 0. Enter a shorter length.";
  // The straight tube comes here too, so the limit on length holds for it as well.
  if (!longer_than_a_horn(h.axial_length)) return "";
  return "An axial length of " +
         length_text(h.axial_length, UnitWord::kName) +
         " is too long for a horn: the flare half-angle would be " +
         format_g(h.flare_angle * crad, 3) +
         " degrees. Enter a length of at most " +
         length_text(max_cone_length_mm(), UnitWord::kName) + ".";
}

std::string take_flare_angle(Conical_horn& h, double degrees) {
  h.flare_angle = degrees / crad;
  h.axial_length =
      length_from_flare(h.con_aperture_dia, h.circ_wg_diam, h.flare_angle);
  // Catches an angle that became 0 in radians and a length that overflowed; put as a negated test,
  // it refuses a NaN angle too.
  if (!(h.flare_angle > 0.0 && std::isfinite(h.axial_length)))
    return "A flare half-angle of " + format_g(degrees) +
           " degrees is too small for these diameters: the axial "
           "length would be too long to compute. Enter a larger "
           "angle.";
  if (!longer_than_a_horn(h.axial_length)) return "";
  return "A flare half-angle of " + format_g(degrees) +
         " degrees is too small for a horn: the axial length would be " +
         length_text(h.axial_length, UnitWord::kName) +
         ". Enter a larger angle, for a length of at most " +
         length_text(max_cone_length_mm(), UnitWord::kName) + ".";
}

std::string gain_refusal(const Conical_horn& h) {
  // Must come before set_gains, which stores both gains without testing that they are finite.
  if (std::isfinite(simple_gain_dBi(h.con_aperture_dia, h.wavelength)) &&
      std::isfinite(uniform_gain_dBi(h.con_aperture_dia, h.wavelength)))
    return "";
  return "An aperture of " + length_text(h.con_aperture_dia, UnitWord::kName) +
         " is too large for its gain to be computed: no gain is given.";
}

double rim_phase_error(const Conical_horn& h) {
  // A straight tube has the waveguide's own flat phase front.
  return h.straight_tube() ? 0.0
                           : cone_phase_error(h.con_aperture_dia,
                                              h.flare_angle, h.wavelength);
}

void set_gains(Conical_horn& h) {
  h.simple_gain = simple_gain_dBi(h.con_aperture_dia, h.wavelength);
  const double s = rim_phase_error(h);
  // The loss model's 999 dB is no loss at all: gain_estimable says so, and
  // the gain is then said in words.
  h.con_gain = uniform_gain_dBi(h.con_aperture_dia, h.wavelength) - Lc(s);
  // Judged from the same phase error as the loss above, so the flag and the gain always belong
  // together.
  h.gain_estimable = Lc_in_range(s);
}

std::string gain_words(const Conical_horn& h) {
  const double s = rim_phase_error(h);
  std::string why = "not estimable for so large a phase error";
  // Each branch opens a parenthesis that the line after them closes.
  if (std::isfinite(s))
    why += " (" + format_g(s, 3) + " wavelengths at the aperture rim";
  else
    why += " (too large to compute";
  why += "; the loss model holds up to 1 wavelength)";
  return why;
}

ConeDesign design_cone(const ConeInput& in) {
  ConeDesign d;
  Conical_horn& h = d.horn;
  h.freq = in.freq;
  h.wavelength = in.wavelength;
  h.circ_wg_diam = in.circ_wg_diam;
  h.con_aperture_dia = in.con_aperture_dia;
  const DiameterCheck check = check_cone_diameters(h);
  if (check.verdict != DiameterVerdict::kFits) {
    d.refusal = check.words;
    return d;
  }
  // The step fills in whichever of length and flare was not given; set_gains needs the flare for
  // the phase error.
  d.refusal = in.by_length ? take_axial_length(h, in.axial_length)
                           : take_flare_angle(h, in.flare_deg);
  // A refusal returns with the gains still 0 and gain_estimable still true, so callers must test
  // the refusal before they use the horn.
  if (!d.refusal.empty()) return d;
  d.refusal = gain_refusal(h);
  if (!d.refusal.empty()) return d;
  set_gains(h);
  return d;
}
