// Entry W: the W2IMU dual-mode feedhorn.
#include <cmath>
#include <iomanip>
#include <ostream>

#include "conical/ask_length.h"
#include "conical/cone_geometry.h"
#include "conical/entries.h"
#include "conical/conical_horn.h"
#include "conical/w2imu_design.h"
#include "console/console.h"
#include "console/units.h"

bool Conical_horn::W2IMU_feedhorn(Console& con) {
  const char mode = con.letter(
      "\nWould you like a suggestion for the aperture diameter [Yes or No]?  ");
  if (mode == 'Y') {
    // f/D of a real dish; the bound keeps the estimate finite.
    const double ratio =
        con.number(" \n Enter f/D ratio: ", Range::above_up_to(0.0, 100.0));
    con_aperture_dia = suggested_aperture_wavelengths(ratio);
    con.out << "\n    Estimated aperture diameter = " << std::setprecision(3)
            << con_aperture_dia << " wavelengths = " << std::setprecision(3)
            << con_aperture_dia * wavelength / metric << " " << units
            << " \n\n";
  }

  con.out
      << "\n"
      << "ENTER DESIRED PHYSICAL DIMENSIONS OF W2IMU Dual-Mode FEEDHORN: \n";
  // Three errors (the counter passing 3) end the questions; the over-moding
  // warning only asks again.
  bad = 1;
  while (bad >= 1) {
    circ_wg_diam = ask_cone_length(
        con, "Enter input circular waveguide diameter of horn in ");
    con_aperture_dia =
        ask_cone_length(con, "Enter aperture diameter of dual-mode horn in ");
    if (circ_wg_diam * kTE11Cutoff < wavelength) {
      con.out << " ERROR - frequency below input waveguide cutoff \n";
      if (++bad > 3) break;
    } else if (con_aperture_dia * kTM11CutoffCheck < wavelength) {
      con.refuse(" ERROR - aperture too small for TM11 mode ");
      if (++bad > 3) break;
    } else if (circ_wg_diam > con_aperture_dia) {
      // The flare widens from the waveguide to the aperture, never back.
      con.refuse(" ERROR - aperture smaller than input waveguide ");
      if (++bad > 3) break;
    } else if (con_aperture_dia * kTE12Cutoff > wavelength) {
      con.out << " WARNING - output section can propagate additional modes \n";
    } else {
      bad = 0;
    }
  }
  // Only the last answers of questions that gave up can get here without
  // an aperture that has a flare angle (0 or less, or so small the angle
  // overflows).
  if (con_aperture_dia > 0.0)
    flare_angle = w2imu_flare_angle(con_aperture_dia, wavelength);
  if (!(con_aperture_dia > 0.0) || !std::isfinite(flare_angle * crad)) {
    con.refuse("An aperture of " + cone_length_text(con_aperture_dia) +
               " has no flare half-angle: no feedhorn is designed.");
    return false;
  }
  con.out << "\n     Flare half-angle = " << std::setprecision(3)
          << flare_angle * crad << " degrees\n";

  // A length with no real value is said in words where the number and its
  // unit would stand.
  const char kPhasingLine[] = "\n\n    Output phasing section length = ";
  if (!tm11_propagates(con_aperture_dia, wavelength)) {
    con.out << kPhasingLine << std::setprecision(3)
            << "no value (the TM11 mode does not propagate in an aperture of "
            << cone_length_text(con_aperture_dia) << "; it needs more than "
            << cone_length_text(wavelength / kTM11CutoffExact) << ")"
            << " \n\n";
    return true;
  }
  const double guide__TE11_wavelength =
      guide_wavelength(con_aperture_dia, kTE11CutoffExact, wavelength);
  const double guide__TM11_wavelength =
      guide_wavelength(con_aperture_dia, kTM11CutoffExact, wavelength);
  const double phasing_section_length_mm =
      phasing_section_length(guide__TE11_wavelength, guide__TM11_wavelength);
  if (!std::isfinite(phasing_section_length_mm)) {
    con.out << kPhasingLine << std::setprecision(3)
            << "too large to compute (in an aperture of "
            << cone_length_text(con_aperture_dia)
            << " both modes travel at the same speed)"
            << " \n\n";
    return true;
  }
  con.out << kPhasingLine << std::setprecision(3)
          << phasing_section_length_mm / metric << " " << units << " \n\n";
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
