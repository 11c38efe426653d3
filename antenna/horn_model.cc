// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The rectangular horn's dimensions, its flare angles and side plates, and
// its gain corrected for the phase error across the aperture.
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "antenna/horn_figures.h"
#include "antenna/horn_gain.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

namespace {

// Turns the horn's lengths into flare angles, side-plate sizes and a gain corrected for phase
// error. An Antenna record holds the state: horn_dimensions asks for three of the lengths,
// horn_angles works out the flare from them and the guide's sides, and horn_sizes and horn_flare
// copy the record into the plain structs that corrected_horn_gain reads. The wavelength and guide
// sides must be set beforehand. horn_flare hands out whatever horn_angles last stored, so a
// changed length needs horn_angles run again first.
const Range kHornDimensionRange = Range::between(kMinHornDimension,
                                                 kMaxHornDimension);

}  // namespace

void Antenna::horn_dimensions(Console& con) {
  con.out << "\n"
          << "ENTER DESIRED PHYSICAL DIMENSIONS OF HORN: ";
  const std::string u(units);
  // The answer comes back in mm whatever unit the prompt names, so nothing after this converts.
  axial_length = ask_length(con, "\nEnter axial length of horn in " + u + ": ",
                            kHornDimensionRange, Overflow::kLength);
  H_aperture =
      ask_length(con, "\nEnter H-plane aperture of horn in " + u + ": ",
                 kHornDimensionRange, Overflow::kLength);
  E_aperture =
      ask_length(con, "\nEnter E-plane aperture of horn in " + u + ": ",
                 kHornDimensionRange, Overflow::kLength);
}

HornAngles horn_flare_angles(const HornSizes& h) {
  HornAngles a;
  // For a 140 mm aperture on a 22.86 mm guide, 150 mm long: atan(58.57 / 150) = 21.3 degrees. An
  // aperture narrower than the guide gives a negative angle.
  a.E_flare_angle = std::atan2((h.H_aperture - h.H_wg) * 0.5, h.axial_length);
  a.E_side = h.axial_length / std::cos(a.E_flare_angle);
  // This half-angle is measured along the slanted plate, so it divides by E_side and not by the
  // axial length.
  a.E_ang = std::atan2((h.E_aperture - h.E_wg) * 0.5, a.E_side);
  a.H_flare_angle = std::atan2((h.E_aperture - h.E_wg) * 0.5, h.axial_length);
  a.H_side = h.axial_length / std::cos(a.H_flare_angle);
  a.H_ang = std::atan2((h.H_aperture - h.H_wg) * 0.5, a.H_side);
  return a;
}

HornSizes Antenna::horn_sizes() const {
  HornSizes h;
  h.wavelength = wavelength;
  h.H_wg = H_wg;
  h.E_wg = E_wg;
  h.axial_length = axial_length;
  h.H_aperture = H_aperture;
  h.E_aperture = E_aperture;
  return h;
}

HornAngles Antenna::horn_flare() const {
  HornAngles a;
  a.E_flare_angle = E_flare_angle;
  a.H_flare_angle = H_flare_angle;
  a.E_side = E_side;
  a.E_ang = E_ang;
  a.H_side = H_side;
  a.H_ang = H_ang;
  return a;
}

void Antenna::horn_angles() {
  const HornAngles a = horn_flare_angles(horn_sizes());
  E_flare_angle = a.E_flare_angle;
  E_side = a.E_side;
  E_ang = a.E_ang;
  H_flare_angle = a.H_flare_angle;
  H_side = a.H_side;
  H_ang = a.H_ang;
}

double corrected_horn_gain(const HornSizes& h, const HornAngles& a,
                           std::vector<std::string>& said) {
  const double gain =
      10 * (std::log10(h.E_aperture * h.H_aperture /
                       (h.wavelength * h.wavelength)) +
            1.008);
  // The names cross here: H_flare_angle is derived from the E aperture, so it belongs with
  // E_aperture. Pairing like with like would give both planes a wrong rho.
  const double s = phase_error(h.E_aperture, a.H_flare_angle, h.wavelength);
  const double t = phase_error(h.H_aperture, a.E_flare_angle, h.wavelength);
  // The loss curves give their words on a stream; each is kept as one
  // message.
  std::ostringstream e_words, h_words;
  const double e_loss = Le(s, e_words);
  const double h_loss = Lh(t, h_words);
  for (const std::ostringstream* w : {&e_words, &h_words})
    if (!w->str().empty()) said.push_back(w->str());
  return gain - (e_loss + h_loss);
}
