// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Entry G: the optimum conical horn for a gain.
#include <climits>
#include <cmath>
#include <iomanip>
#include <ostream>

#include "antenna/cone_geometry.h"
#include "conical/entries.h"
#include "conical/conical_horn.h"
#include "conical/optimum_design.h"
#include "console/console.h"
#include "console/length.h"

using kovris::crad;

namespace {

/// The least gain with a flare angle, rounded up to the 1/1000 dB the
/// refusal names: 10.645.
std::string least_gain_text() {
  return fixed_text(std::ceil(least_gain_with_flare() * 1000.0) / 1000.0, 3);
}

}  // namespace

bool Conical_horn::wider_than_optimum_aperture(double gain) const {
  // Only a gain with a flare angle has an aperture to compare with.
  const OptimumDesign d = optimum_design(gain, wavelength, 0.0);
  return has_flare_angle(d) && circ_wg_diam > d.aperture_dia;
}

bool Conical_horn::optimum_gain_answered(Console& con, double gain) const {
  if (!optimum_gain_in_range(gain)) return true;
  if (has_flare_angle(optimum_design(gain, wavelength, 0.0))) return true;
  con.refuse("A gain of " + format_g(gain) +
             " dBi needs an aperture under 1.5 wavelengths, which has no "
             "flare angle: enter a gain from " +
             least_gain_text() + " to 25 dBi.");
  return false;
}

Conical_horn::DiameterVerdict Conical_horn::check_optimum_waveguide(
    Console& con, double gain) const {
  if (circ_wg_diam * kTE11Cutoff < wavelength) {
    con.out << " ERROR - frequency below waveguide cutoff \n";
    return DiameterVerdict::kError;
  }
  if (wider_than_optimum_aperture(gain)) {
    // The horn's small end cannot be wider than its mouth: an error that
    // counts like the cutoff, so the waveguide is asked again.
    con.refuse(" ERROR - waveguide wider than the aperture of " +
               length_text(optimum_design(gain, wavelength, 0.0).aperture_dia,
                           UnitWord::kName) +
               " ");
    return DiameterVerdict::kError;
  }
  if (circ_wg_diam * kTM01Cutoff > wavelength) {
    con.out << " WARNING - waveguide can propagate additional modes \n";
    return DiameterVerdict::kWarning;
  }
  return DiameterVerdict::kFits;
}

bool optimum_gain_in_range(double gain) {
  return !(gain < kOptimumMinGain || gain > kOptimumMaxGain);
}

bool Conical_horn::optimum_horn(Console& con) {
  double gain = 0.0;
  // A gain out of range counts without limit (passes end only on a gain in
  // range, or on the counter passing 3 at a waveguide below cutoff); the
  // count stops short of wrapping round.
  auto count_error = [this] {
    if (bad < SHRT_MAX) ++bad;
  };
  bad = 1;
  while (bad != 0) {
    for (;;) {
      gain = con.number("\nEnter desired gain of conical horn in dBi: ");
      if (optimum_gain_answered(con, gain)) break;
    }
    if (!optimum_gain_in_range(gain)) {
      con.out << kOptimumConeGainRefusal;
      count_error();
    } else {
      bad = 0;
    }
    circ_wg_diam = ask_waveguide_diameter(con);
    if (check_optimum_waveguide(con, gain) == DiameterVerdict::kError) {
      count_error();
      if (bad > 3) break;
    }
  }
  return design_optimum(con, gain);
}

bool Conical_horn::design_optimum(Console& con, double gain) {
  if (gain < kOptimumMinGain) {
    con.refuse("The questions ended with a gain of " + format_g(gain) +
               " dBi, below the 10 dBi this design starts at: no horn is "
               "designed.");
    return false;
  }
  const OptimumDesign design = optimum_design(gain, wavelength, circ_wg_diam);
  if (circ_wg_diam < 0.0) {
    con.refuse("The questions ended with a waveguide of " +
               length_text(circ_wg_diam, UnitWord::kName) +
               ": no horn is designed.");
    return false;
  }
  if (wider_than_optimum_aperture(gain)) {
    con.refuse("The questions ended with a waveguide of " +
               length_text(circ_wg_diam, UnitWord::kName) +
               ", wider than the aperture of " +
               length_text(design.aperture_dia, UnitWord::kName) +
               ": no horn is designed.");
    return false;
  }
  if (!computable(design)) {
    con.refuse("A gain of " + format_g(gain) +
               " dBi gives a horn too large to compute: no horn is designed.");
    return false;
  }
  con_aperture_dia = design.aperture_dia;
  flare_angle = design.flare_angle;
  axial_length = design.axial_length;

  con.out << "\n\n     The optimum conical horn for has an aperture diameter = "
          << std::setprecision(4) << in_user_unit(con_aperture_dia) << " \n";
  con.out << "with a flare half-angle = " << std::setprecision(3)
          << flare_angle * crad << " degrees\n";
  con.out << "and an axial length = " << std::setprecision(3)
          << in_user_unit(axial_length) << " \n\n";
  con.out << "The Flare half-angle is measured from the axis to one side.\n";
  return true;
}

void con_opt(Console& con) {
  con.out
      << "\n\nOPTIMAL CONICAL HORN ANTENNA DESIGN AND CONSTRUCTION TEMPLATE "
      << "GENERATION\n\n";
  Conical_horn horn;
  horn.get_freq(con);
  if (!horn.optimum_horn(con)) return;
  horn.gain(con);
  const char mode =
      con.letter("\nDo you want to make a PostScript template [Yes or No]?  ");
  if (mode == 'Y') horn.PS_template(con);
}
