// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The rectangular horn's dimensions, its flare angles and side plates, and
// its gain corrected for the phase error across the aperture.
#include <cmath>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "antenna/feed_aperture.h"
#include "antenna/horn_gain.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

namespace {

const Range kHornDimensionRange = Range::between(kMinHornDimension,
                                                 kMaxHornDimension);

}  // namespace

void Antenna::horn_dimensions(Console& con) {
  con.out << "\n"
          << "ENTER DESIRED PHYSICAL DIMENSIONS OF HORN: ";
  const std::string u(units);
  axial_length = ask_length(con, "\nEnter axial length of horn in " + u + ": ",
                            kHornDimensionRange, Overflow::kLength);
  H_aperture =
      ask_length(con, "\nEnter H-plane aperture of horn in " + u + ": ",
                 kHornDimensionRange, Overflow::kLength);
  E_aperture =
      ask_length(con, "\nEnter E-plane aperture of horn in " + u + ": ",
                 kHornDimensionRange, Overflow::kLength);
}

void Antenna::G3RPE_approximation(Console& con, double target_f_over_D) {
  const FeedAperture feed = g3rpe_feed_aperture(target_f_over_D, wavelength);
  H_aperture = feed.H;
  E_aperture = feed.E;
  const double apex_length = H_aperture * H_aperture / wavelength;
  // (H_aperture - H_wg) / H_aperture * H_aperture^2 / wavelength tends to 0
  // as H_aperture does (f/D 0.575 / 2.864, which the callers' aperture check
  // then refuses): take that limit rather than divide by zero.
  axial_length = H_aperture != 0.0
                     ? (H_aperture - H_wg) / H_aperture * apex_length
                     : 0.0;
  con.out << "\n\nEstimated feedhorn dimensions:"
          << "\n\n   H aperture = " << in_user_unit(H_aperture)
          << "\n   E aperture = " << in_user_unit(E_aperture)
          << "\n   Axial length = " << in_user_unit(axial_length) << std::endl
          << "\n\n *** YOU must adjust the length of the horn to "
          << "match phase centers ***\n";
}

void Antenna::horn_angles() {
  E_flare_angle = std::atan2((H_aperture - H_wg) * 0.5, axial_length);
  E_side = axial_length / std::cos(E_flare_angle);
  E_ang = std::atan2((E_aperture - E_wg) * 0.5, E_side);
  H_flare_angle = std::atan2((E_aperture - E_wg) * 0.5, axial_length);
  H_side = axial_length / std::cos(H_flare_angle);
  H_ang = std::atan2((H_aperture - H_wg) * 0.5, H_side);
}

void Antenna::horn_calcgain(Console& con) {
  horn_gain =
      10 * (std::log10(E_aperture * H_aperture / (wavelength * wavelength)) +
            1.008);
  const double s = phase_error(E_aperture, H_flare_angle, wavelength);
  const double t = phase_error(H_aperture, E_flare_angle, wavelength);
  const double e_loss = Le(s, con.err);
  const double h_loss = Lh(t, con.err);
  horn_gain = horn_gain - (e_loss + h_loss);
}
