/*
 * Turns a wanted gain into the dimensions of an optimum horn and estimates a horn's simple gain.
 * lookup asks for the gain, optimum_dimensions scales the table entry and apertures by the
 * wavelength, and write_optimum_dimensions prints them. The wavelength must be set first, as the
 * constructor leaves it at zero.
 */
#include "horn/horn.h"

#include <cmath>
#include <ostream>

#include "console/console.h"
#include "console/length.h"

const char kNoPhaseCenter[] =
    "not defined for these dimensions";

namespace {

/// Axial length of the optimum horn of each whole gain in dB, in
/// wavelengths; entries 0 to 9 are never used. Single precision, as the
/// designs were always made with it: 0.08 is 0.0799999982.
const float G[26] = {0,   0,    0,   0,    0,   0,   0,   0,    0,   0,
                     0.08f, 0.24f, 0.4f, 0.6f, 0.88f, 1.25f, 1.7f, 2.25f,
                     3,   4,    5.2f, 6.7f, 8.7f, 11.2f, 14.3f, 18.3f};

}  // namespace

Horn::Horn() : simplegain(0.0) {
  freq = 0.0;
  wavelength = 0.0;
  H_wg = 0.0;
  E_wg = 0.0;
  axial_length = 0.0;
  H_aperture = 0.0;
  E_aperture = 0.0;
  horn_gain = 0.0;
  E_phase_center = 0.0;
  H_phase_center = 0.0;
  E_flare_angle = 0.0;
  H_flare_angle = 0.0;
  E_side = 0.0;
  E_ang = 0.0;
  H_side = 0.0;
  H_ang = 0.0;
}

bool optimum_gain_accepted(double gain) {
  return !(gain < 10.0 || gain > 25.0);
}

void Horn::lookup(Console& con) {
  double gain = 0.0;
  // Serves as the loop flag and ends at 0, so an earlier value is lost; newhorn tests it before
  // the call.
  bad = 1;
  while (bad != 0) {
    gain = con.number("\nEnter desired gain of horn in dB: ");
    if (!optimum_gain_accepted(gain)) {
      con.out << kOptimumGainRefusal;
    } else {
      bad = 0;
    }
  }
  optimum_dimensions(gain);
  write_optimum_dimensions(con.out);
}

void Horn::optimum_dimensions(double gain) {
  // The cast drops the fraction, and an accepted gain keeps the index within G.
  const int i = static_cast<int>(gain);
  axial_length = G[i] * wavelength;
  // This is 10^(i/10): 20 dB gives 100, so the H-plane aperture is 10 x 0.4675 wavelengths.
  const double gain_ratio = std::exp(i * 0.2302585);
  H_aperture = std::sqrt(gain_ratio) * (wavelength * 0.4675);
  E_aperture = std::sqrt(gain_ratio) * (wavelength * 0.3463);
}

void Horn::write_optimum_dimensions(std::ostream& os) const {
  os << "\n"
     << " CALCULATED HORN DIMENSIONS: \n";
  os.precision(4);
  os << "\n"
     << "   Axial length of horn is " << in_user_unit(axial_length) << "\n"
     << "   H-plane aperture of horn is " << in_user_unit(H_aperture) << "\n"
     << "   E-plane aperture of horn is " << in_user_unit(E_aperture);
}

void Horn::simple_gain() {
  simplegain = 10 * std::log10(H_aperture / wavelength * 4.5 *
                               (E_aperture / wavelength)) +
               2.14;
}
