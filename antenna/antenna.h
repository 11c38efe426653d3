// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The antenna record that every antenna kind is built on, the program-wide
// constants, and the questions most entries begin with: the frequency, the
// feeding rectangular waveguide and the waveguide-in-aperture check.
//
// All lengths are in millimetres, angles in radians, frequencies in MHz.
#pragma once

#include <iosfwd>

class Console;
struct Range;
struct HornAngles;
struct HornSizes;

/// The program-wide constants of the design formulas, in their own
/// namespace so that no local name hides them. A .cc file that computes with
/// them names the ones it uses in a using-declaration; a header writes them
/// in full (kovris::crad).
namespace kovris {

/// Speed of light, m/s. This value, not 299792458: every wavelength the
/// program prints was computed with it.
constexpr double c = 299792456.0;
/// pi to 8 digits, as the program's formulas use it (the drawings and the
/// pattern mathematics use the full kPi of drawing/measure.h).
constexpr double pi = 3.1415927;
/// Degrees per radian; every degree/radian conversion uses it.
constexpr double crad = 57.29578;
/// Most measured points in the offset-dish curve fitting.
constexpr int max_pts = 23;

}  // namespace kovris

/// Lowest and highest frequency the program accepts, MHz.
constexpr double kMinFreqMHz = 0.001;
constexpr double kMaxFreqMHz = 10000000.0;

/// The frequencies get_freq accepts.
const Range& frequency_range();

/// The line get_wg prints for a waveguide that does not suit the frequency.
constexpr const char kGuideOutOfRange[] =
    " ERROR - frequency out of waveguide range \n";

/// Whether a waveguide of broad side `H_wg` is wider than the H-plane
/// aperture `H_aperture` (mm) of the horn it feeds: no horn at all.
inline bool guide_wider_than_aperture(double H_wg, double H_aperture) {
  return H_wg > H_aperture;
}

/// What the entries say of such a horn.
constexpr const char kGuideWiderThanAperture[] =
    "\n\n *** ERROR - waveguide H dimension larger than horn aperture \n\n"
    " *** Probably can't use a rectangular feedhorn for this f/D and "
    "waveguide.\n";

/// Smallest and largest horn dimension `horn_dimensions` accepts, in the
/// unit typed. Zero and negative lengths have no horn; the limits keep the
/// gain's logarithm and the single-precision phase-centre lengths finite.
constexpr double kMinHornDimension = 0.001;
constexpr double kMaxHornDimension = 1000000.0;

class Antenna {
 public:
  Antenna();

  double wavelength;      ///< mm, free-space wavelength at `freq`
  double freq;            ///< MHz
  double H_wg;            ///< mm, inside broad dimension of the waveguide
  double E_wg;            ///< mm, inside narrow dimension of the waveguide
  double axial_length;    ///< mm, waveguide end to aperture
  double H_aperture;      ///< mm
  double E_aperture;      ///< mm
  double horn_gain;       ///< dBi, corrected for flare and length
  double E_phase_center;  ///< wavelengths inside the horn mouth
  double H_phase_center;  ///< wavelengths inside the horn mouth
  double E_flare_angle;   ///< radians
  double H_flare_angle;   ///< radians
  double E_side;          ///< mm, slant length
  double E_ang;           ///< radians
  double H_side;          ///< mm, slant length
  double H_ang;           ///< radians
  double aperture;        ///< mm (range design) or mm^2 (dish area)
  double efficiency;      ///< fraction, 0.5 is 50 %
  double rayleigh_dist;   ///< mm, 2 D^2 / wavelength
  double directivity;     ///< ratio, not dB
  double fod;             ///< f/D of an offset dish
  short bad;              ///< input status of the last checked step

  double get_wl() const { return wavelength; }
  double get_fod() const { return fod; }
  short bad_input() const { return bad; }

  /// Asks "Frequency in MHz: " and sets `freq` and `wavelength`
  /// (wavelength mm = c / (freq MHz * 1000)). Frequencies outside
  /// kMinFreqMHz..kMaxFreqMHz are refused at the prompt.
  void get_freq(Console& con);

  /// What get_freq sets for an answer `mhz` it accepted: `freq` and
  /// `wavelength`. The range get_freq accepts is kFrequencyRange.
  void set_freq(double mhz);

  /// Asks the waveguide's inside dimensions (in the user's unit) until the
  /// broad one lies between half a wavelength and 1/0.98 of a wavelength,
  /// ends included. Leaves `bad` 0 (accepted) or 4 (three pairs rejected).
  void get_wg(Console& con);

  /// The test get_wg makes of each pair: the broad side `H_wg` lies between
  /// half a wavelength and 1/0.98 of a wavelength, ends included. When it
  /// does not, get_wg says kGuideOutOfRange and asks again.
  bool waveguide_suits() const;

  // ---- Rectangular (pyramidal) horn model: antenna/horn_model.cc,
  // antenna/phase_center.cc. Call in this order: get_freq, get_wg, the
  // dimensions (horn_dimensions, or the horn room's designs), then
  // horn_angles; the gain and the phase centres come from the plain
  // functions of antenna/horn_figures.h over horn_sizes() and horn_flare().

  /// Prints "\nENTER DESIRED PHYSICAL DIMENSIONS OF HORN: " and asks the
  /// axial length, the H-plane and the E-plane aperture in the user's unit;
  /// stores them in mm. Each is refused at its prompt (and asked again) unless
  /// it lies from kMinHornDimension to kMaxHornDimension.
  void horn_dimensions(Console& con);

  /// The horn dimensions of the record (antenna/horn_figures.h).
  HornSizes horn_sizes() const;
  /// The flare angles and plates the record holds.
  HornAngles horn_flare() const;

  /// Flare angles of the side plates (rad) and the plates' centre-line
  /// lengths (mm) and half-angles (rad), from the dimensions in mm
  /// (horn_flare_angles).
  void horn_angles();
};
