// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "conical/conical_horn.h"

#include <cmath>
#include <iomanip>
#include <ostream>

#include "antenna/cone_geometry.h"
#include "antenna/cone_phase_loss.h"
#include "conical/entries.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

using kovris::crad;

// Works through the analysis of a given conical horn as a console dialogue, from the two diameters
// to the gains and the offer of a template. One record passes through the steps: the diameters
// come first, then the axial length or the flare angle is taken and the other derived from it, and
// the gains are worked out last. A step that turns down an answer prints its own message and
// returns false, on which its caller asks again or ends the entry.
Conical_horn::Conical_horn()
    : axial_length(0.0),
      con_aperture_dia(0.0),
      circ_wg_diam(0.0),
      flare_angle(0.0),
      con_gain(0.0),
      gain_estimable(true),
      w2imu_flare(false) {}

double Conical_horn::ask_waveguide_diameter(Console& con) {
  return ask_length(
      con,
      std::string("\nEnter input circular waveguide diameter of horn in ") +
          units + ": ",
      Range::any(), Overflow::kLength);
}

bool Conical_horn::ask_diameters(Console& con, const char* horn_kind,
                                 DiameterCheck check) {
  // Holds the number of errors plus one, so that the loop runs before any error has been made; 0
  // is kept for diameters that fit.
  bad = 1;
  while (bad >= 1) {
    circ_wg_diam = ask_waveguide_diameter(con);
    con_aperture_dia = ask_length(con,
                                  std::string("\nEnter aperture diameter of ") +
                                      horn_kind + " in " + units + ": ",
                                  Range::any(), Overflow::kLength);
    switch (check(con, *this)) {
      case DiameterVerdict::kFits:
        bad = 0;
        break;
      case DiameterVerdict::kError:
        // The third error takes the count from 3 to 4 and ends the questions, with the diameters
        // of that round left in the record.
        if (++bad > 3) return false;
        break;
      // The count stays as it is, so warnings alone can repeat the questions without limit.
      case DiameterVerdict::kWarning:
        break;
    }
  }
  return true;
}

Conical_horn::DiameterVerdict Conical_horn::check_cone_diameters(
    Console& c, const Conical_horn& h) {
  // Equal diameters pass, because they make a straight tube, which the later steps handle.
  if (h.con_aperture_dia < h.circ_wg_diam) {
    c.refuse(" ERROR - aperture smaller than waveguide ");
    return DiameterVerdict::kError;
  }
  // The product is the longest wavelength the guide carries. This test comes before the one for
  // additional modes, so a diameter that fits has the wavelength between the two products, ends
  // included.
  if (h.circ_wg_diam * kTE11Cutoff < h.wavelength) {
    c.out << " ERROR - frequency below waveguide cutoff \n";
    return DiameterVerdict::kError;
  }
  if (h.circ_wg_diam * kTM01Cutoff > h.wavelength) {
    c.out << " WARNING - waveguide can propagate additional modes \n";
    return DiameterVerdict::kWarning;
  }
  return DiameterVerdict::kFits;
}

// Both fields are overwritten before the test, so after a false return they hold the refused
// length and its flare. The caller has to try again until it gets true before using the record.
bool Conical_horn::take_axial_length(Console& con, double mm) {
  axial_length = mm;
  flare_angle = flare_from_length(con_aperture_dia, circ_wg_diam, axial_length);
  // A flare too slight for a double is no cone; only the straight tube has
  // none by design.
  if (flare_angle > 0.0 || straight_tube()) return true;
  con.refuse("An axial length of " +
             length_text(axial_length, UnitWord::kName) +
             " is too long for these diameters: the flare half-angle "
             "would be 0. Enter a shorter length.");
  return false;
}

void Conical_horn::write_flare_from_length(std::ostream& os) const {
  os << "\n\nThe Flare half-angle is measured from the axis to one "
        "side.";
  os << "\n     Flare half-angle = " << std::setprecision(3)
     << flare_angle * crad << " degrees\n";
}

bool Conical_horn::take_flare_angle(Console& con, double degrees) {
  flare_angle = degrees / crad;
  axial_length = length_from_flare(con_aperture_dia, circ_wg_diam, flare_angle);
  // Dividing by crad can round the very smallest positive angle to 0, and a slightly larger one
  // can still give an infinite length; each test catches one of these cases.
  if (flare_angle > 0.0 && std::isfinite(axial_length)) return true;
  con.refuse("A flare half-angle of " + format_g(degrees) +
             " degrees is too small for these diameters: the axial "
             "length would be too long to compute. Enter a larger "
             "angle.");
  return false;
}

void Conical_horn::write_length_from_flare(std::ostream& os) const {
  os << "\n\n     Axial length = " << std::setprecision(3)
     << in_user_unit(axial_length) << " \n\n";
}

bool Conical_horn::dimensions(Console& con) {
  con.out << "\n"
          << "ENTER DESIRED PHYSICAL DIMENSIONS OF CONICAL HORN: \n";
  // The diameters have to be settled first, since both ways of fixing the cone's length compute
  // from them.
  const bool fits = ask_diameters(con, "conical horn", check_cone_diameters);
  if (!fits) {
    con.refuse(
        "The diameters were refused three times: no horn is calculated.");
    return false;
  }

  // 'n' stands for no valid choice yet; any letter but L or F is turned back into it below, which
  // repeats the question.
  char mode = 'n';
  while (mode == 'n') {
    con.out << "\nNow we need either the AXIAL LENGTH or the FLARE ANGLE; \n";
    mode = con.letter(
        "Enter L to choose axial Length or F to choose Flare angle: ");
    if (mode == 'L') {
      // The body is empty because take_axial_length prints the refusal itself; each pass asks for
      // a new length.
      while (!take_axial_length(
          con, ask_length(con,
                          std::string("\nEnter axial length of horn in ") +
                              units + ": ",
                          Range::positive(), Overflow::kLength))) {
      }
      write_flare_from_length(con.out);
    } else if (mode == 'F') {
      con.out << " \n The Flare half-angle is measured from the axis to one "
                 "side.";
      while (!take_flare_angle(
          con, con.number(" \n Enter Flare half-angle in degrees: ",
                          flare_degrees_range()))) {
      }
      write_length_from_flare(con.out);
    } else {
      mode = 'n';
    }
  }
  return true;
}

// The figure left in con_gain is provisional: gain overwrites it, so this step has to run first
// for the record to end with the corrected value.
void Conical_horn::simple_gain(Console& con) {
  efficiency = kConeEfficiency;
  con_gain = simple_gain_dBi(con_aperture_dia, wavelength);
  con.out << "Simple (uncorrected aperture) gain for conical horn = "
          << std::setprecision(3) << con_gain << " dBi at "
          << std::setprecision(5) << freq << " MHz\n"
          << "\n";
}

// The tube is recognised by its diameters and not by flare_angle, because answer F stores the
// typed angle even when the diameters are equal.
double Conical_horn::rim_phase_error() const {
  // A straight tube has the waveguide's own flat phase front.
  return straight_tube() ? 0.0
                         : cone_phase_error(con_aperture_dia, flare_angle,
                                            wavelength);
}

std::string Conical_horn::gain_words() const {
  const double s = rim_phase_error();
  std::string why = "not estimable for so large a phase error";
  if (std::isfinite(s))
    why += " (" + format_g(s, 3) + " wavelengths at the aperture rim";
  else
    why += " (too large to compute";
  why += "; the loss model holds up to 1 wavelength)";
  return why;
}

void Conical_horn::gain(Console& con) {
  const double s = rim_phase_error();
  // Starts from the uniform aperture gain, not from the figure simple_gain stored. Beyond the
  // model's range the result is meaningless, so readers of con_gain must look at gain_estimable
  // first.
  con_gain = uniform_gain_dBi(con_aperture_dia, wavelength) - Lc(s);
  gain_estimable = Lc_in_range(s);
  if (gain_estimable) {
    con.out << "Gain for conical horn after phase error correction = "
            << std::setprecision(3) << con_gain << " dBi at "
            << std::setprecision(5) << freq << " MHz"
            << "\n";
  } else {
    // The loss model's 999 dB is no loss at all: the gain line says so in
    // words where the gain and its unit would stand.
    con.refuse("ERROR: excessive phase error in Lc\n");
    con.out << "Gain for conical horn after phase error correction = "
            << std::setprecision(3) << gain_words() << " at "
            << std::setprecision(5) << freq << " MHz"
            << "\n";
  }
  con.out << "\n Phase center is unknown!\n\n";
}

// Both ends are excluded: at 0 degrees the wall never widens, and at 90 degrees the cone has no
// length. The static is built on the first call, so the reference stays valid afterwards.
const Range& flare_degrees_range() {
  static const Range range = Range::strictly_between(0.0, 90.0);
  return range;
}

// Tests both gain formulas, as simple_gain prints one and gain builds on the other. A phase error
// that is too large is not refused here; gain reports that in words.
bool Conical_horn::gain_computable(Console& con) const {
  if (std::isfinite(simple_gain_dBi(con_aperture_dia, wavelength)) &&
      std::isfinite(uniform_gain_dBi(con_aperture_dia, wavelength)))
    return true;
  con.refuse("An aperture of " + length_text(con_aperture_dia, UnitWord::kName) +
             " is too large for its gain to be computed: no gain is given.");
  return false;
}

void conhorn(Console& con) {
  con.out << "\n\nCONICAL HORN ANTENNA CALCULATIONS AND CONSTRUCTION TEMPLATE "
          << "GENERATION\n\n";
  Conical_horn horn;
  horn.get_freq(con);
  // The refusal has already been printed by the step, so the entry just ends.
  if (!horn.dimensions(con)) return;
  if (!horn.gain_computable(con)) return;
  horn.simple_gain(con);
  horn.gain(con);
  const char mode =
      con.letter("\nDo you want to make a PostScript template [Yes or No]?  ");
  if (mode == 'Y') horn.PS_template(con);
}
