// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Entry W: the W2IMU dual-mode feedhorn.
#include <cmath>
#include <iomanip>
#include <ostream>
#include <string>

#include "antenna/cone_geometry.h"
#include "conical/entries.h"
#include "conical/conical_horn.h"
#include "antenna/w2imu_design.h"
#include "console/console.h"
#include "console/length.h"

using kovris::crad;

const Range& w2imu_f_over_d_range() {
  // f/D of a real dish; the bound keeps the estimate finite.
  static const Range range = Range::above_up_to(0.0, 100.0);
  return range;
}

void Conical_horn::suggest_aperture(Console& con, double ratio) {
  con_aperture_dia = suggested_aperture_wavelengths(ratio);
  con.out << "\n    Estimated aperture diameter = ";
  const std::string none = suggestion_problem(ratio);
  if (none.empty())
    con.out << std::setprecision(3) << con_aperture_dia << " wavelengths = "
            << std::setprecision(3)
            << in_user_unit(con_aperture_dia * wavelength);
  else
    con.out << none;
  con.out << " \n\n";
}

std::string Conical_horn::suggestion_problem(double ratio) const {
  const double wavelengths = suggested_aperture_wavelengths(ratio);
  if (w2imu_aperture_carries_tm11(wavelengths * wavelength, wavelength))
    return "";
  // Smaller than the aperture check below accepts: the feed would not
  // excite its TM11 mode, so this is no suggestion.
  return "none: f/D " + format_g(ratio, 6) + " gives " +
         format_g(wavelengths, 3) +
         " wavelengths, below the smallest aperture that carries the TM11 "
         "mode, " +
         length_text(wavelength / kTM11CutoffCheck, UnitWord::kName) + " (" +
         format_g(1.0 / kTM11CutoffCheck, 3) + " wavelengths, from f/D " +
         format_g(1.0 / (kTM11CutoffCheck * kSuggestedAperturePerFoD), 3) +
         ")";
}

Conical_horn::DiameterVerdict Conical_horn::check_w2imu_diameters(
    Console& c, const Conical_horn& h) {
  if (h.circ_wg_diam * kTE11Cutoff < h.wavelength) {
    c.out << " ERROR - frequency below input waveguide cutoff \n";
    return DiameterVerdict::kError;
  }
  if (!w2imu_aperture_carries_tm11(h.con_aperture_dia, h.wavelength)) {
    c.refuse(" ERROR - aperture too small for TM11 mode ");
    return DiameterVerdict::kError;
  }
  if (h.circ_wg_diam > h.con_aperture_dia) {
    // The flare widens from the waveguide to the aperture, never back.
    c.refuse(" ERROR - aperture smaller than input waveguide ");
    return DiameterVerdict::kError;
  }
  if (h.con_aperture_dia * kTE12Cutoff > h.wavelength) {
    c.out << " WARNING - output section can propagate additional modes \n";
    return DiameterVerdict::kWarning;
  }
  return DiameterVerdict::kFits;
}

bool Conical_horn::W2IMU_feedhorn(Console& con) {
  const char mode = con.letter(
      "\nWould you like a suggestion for the aperture diameter [Yes or No]?  ");
  if (mode == 'Y')
    suggest_aperture(
        con, con.number(" \n Enter f/D ratio: ", w2imu_f_over_d_range()));

  con.out
      << "\n"
      << "ENTER DESIRED PHYSICAL DIMENSIONS OF W2IMU Dual-Mode FEEDHORN: \n";
  // Three errors end the questions; the over-moding warning only asks
  // again. Should the questions give up, the design goes on with the last
  // answers.
  ask_diameters(con, "dual-mode horn", check_w2imu_diameters);
  return design_w2imu(con);
}

Conical_horn::PhasingSection Conical_horn::phasing_section() const {
  // A length with no real value is said in words where the number and its
  // unit would stand.
  if (!tm11_propagates(con_aperture_dia, wavelength))
    return {NAN,
            "no value (the TM11 mode does not propagate in an aperture of " +
                length_text(con_aperture_dia, UnitWord::kName) +
                "; it needs more than " +
                length_text(wavelength / kTM11CutoffExact, UnitWord::kName) +
                ")"};
  const double guide_TE11_wavelength =
      guide_wavelength(con_aperture_dia, kTE11CutoffExact, wavelength);
  const double guide_TM11_wavelength =
      guide_wavelength(con_aperture_dia, kTM11CutoffExact, wavelength);
  const double length_mm =
      phasing_section_length(guide_TE11_wavelength, guide_TM11_wavelength);
  if (!std::isfinite(length_mm))
    return {length_mm, "too large to compute (in an aperture of " +
                           length_text(con_aperture_dia, UnitWord::kName) +
                           " both modes travel at the same speed)"};
  return {length_mm, ""};
}

bool Conical_horn::design_w2imu(Console& con) {
  // Only the last answers of questions that gave up can get here without
  // an aperture that has a flare angle (0 or less, or so small the angle
  // overflows).
  if (con_aperture_dia > 0.0)
    flare_angle = w2imu_flare_angle(con_aperture_dia, wavelength);
  if (!(con_aperture_dia > 0.0) || !std::isfinite(flare_angle * crad)) {
    con.refuse("An aperture of " +
               length_text(con_aperture_dia, UnitWord::kName) +
               " has no flare half-angle: no feedhorn is designed.");
    return false;
  }
  con.out << "\n     Flare half-angle = " << std::setprecision(3)
          << flare_angle * crad << " degrees\n";
  // The flare section's template: the cone from the waveguide to the
  // aperture at this half-angle, its own axial length.
  w2imu_flare = true;
  axial_length = circ_wg_diam < con_aperture_dia
                     ? length_from_flare(con_aperture_dia, circ_wg_diam,
                                         flare_angle)
                     : 0.0;

  const PhasingSection phasing = phasing_section();
  con.out << "\n\n    Output phasing section length = "
          << std::setprecision(3);
  if (phasing.words.empty())
    con.out << in_user_unit(phasing.length_mm);
  else
    con.out << phasing.words;
  con.out << " \n\n";
  return true;
}

void imu_horn(Console& con) {
  con.out
      << "\n\nW2IMU Dual-mode FEEDHORN CALCULATIONS AND CONSTRUCTION TEMPLATE "
      << "GENERATION\n\n";
  Conical_horn horn;
  horn.get_freq(con);
  if (!horn.W2IMU_feedhorn(con)) return;
  const char mode = con.letter(
      "\nDo you want to make a PostScript template "
      "for the flare section[Yes or No]?  ");
  if (mode == 'Y') horn.PS_template(con);
}
