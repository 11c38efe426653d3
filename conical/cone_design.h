// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The smooth-walled conical horn fed by a circular waveguide: the record of
// menu entries C (a horn of given size), G (the optimum horn for a gain,
// conical/optimum_cone_design.h) and W (the W2IMU dual-mode feedhorn,
// conical/w2imu_feed_design.h), the check of its diameters, and the design
// of entry C: its steps, one for each answer the entry prints a result
// after, and the whole design built from them.
//
// Nothing here reads or prints: refusals and warnings are returned in the
// dialogue's own words, which name lengths in the user's unit.
//
// All lengths in mm, angles in radians, gains in dBi. The geometry and the
// gains are those of antenna/cone_geometry.h and antenna/cone_phase_loss.h.
#pragma once

#include <string>

struct Range;

/// A conical horn: its sizes, the gains found for it and what its template
/// says it is. The designs set what they find; the rest stays 0.
struct Conical_horn {
  double freq = 0;              ///< MHz
  double wavelength = 0;        ///< mm, free-space wavelength at `freq`
  double circ_wg_diam = 0;      ///< mm, inside diameter of the input waveguide
  double con_aperture_dia = 0;  ///< mm, inside diameter of the aperture
  double axial_length = 0;      ///< mm, waveguide end to aperture
  double flare_angle = 0;       ///< radians, axis to wall
  /// dBi, uncorrected (efficiency 52 %): entry C prints it before the
  /// corrected gain.
  double simple_gain = 0;
  /// dBi, corrected for the aperture phase error; not a gain when
  /// `gain_estimable` is false.
  double con_gain = 0;
  /// False once the phase error was found beyond the loss model: then
  /// `con_gain` holds no gain and the report and template say so in words.
  bool gain_estimable = true;
  /// The record is the flare section of entry W's dual-mode feedhorn: the
  /// template says so, and `axial_length` is the flare's own.
  bool w2imu_flare = false;

  /// An aperture as wide as the waveguide: a straight tube, no cone.
  bool straight_tube() const { return con_aperture_dia == circ_wg_diam; }
};

/// What a check of the two diameters found. An error asks both again and
/// counts towards the entry's limit; a warning only asks again.
enum class DiameterVerdict { kFits, kError, kWarning };

/// A check's verdict and its words: said on the error stream
/// (`on_error_stream`) or as a line of its own among the questions. The
/// words keep the blanks the dialogue prints around them; empty when the
/// diameters fit.
struct DiameterCheck {
  DiameterVerdict verdict = DiameterVerdict::kFits;
  std::string words;
  bool on_error_stream = false;
};

/// Entry C's check of the two diameters: the aperture no smaller than the
/// waveguide, the waveguide above the TE11 cutoff (diameter x 1.706 at
/// least the wavelength), and a warning when it also carries TM01
/// (diameter x 1.306 above the wavelength).
DiameterCheck check_cone_diameters(const Conical_horn& horn);

/// The flare half-angles entry C's answer F accepts, degrees.
const Range& flare_degrees_range();

/// The longest cone entry C takes, mm: a kilometre, the longest horn the
/// rectangular horn's questions take (kMaxHornDimension). The formulas give
/// a figure for any length, the gains tending to those of the uniform
/// aperture less Lc(0) as the flare vanishes, but a longer cone is no horn
/// that is built: 50 mm on a 20 mm guide flares by 0.000859 degrees at
/// 1 km, and by 8.59e-298 degrees at 1e300 mm.
constexpr double kMaxConeLengthMM = 1000000.0;

/// kMaxConeLengthMM as the user's unit shows it with 6 digits, mm: the
/// limit named in a refusal is the limit taken (39370.1 inches).
double max_cone_length_mm();

/// Whether an axial length of `mm` is longer than max_cone_length_mm, as
/// both are shown in the user's unit with 6 digits: a refused length never
/// reads as the limit it passes.
bool longer_than_a_horn(double mm);

/// Entry C's answer L: sets the axial length (mm) and the flare angle it
/// gives, atan(0.5 (D - d) / L). The refusal of a length too long to leave
/// a flare (only the straight tube has none by design), or longer than
/// max_cone_length_mm; "" when taken.
std::string take_axial_length(Conical_horn& horn, double mm);

/// Entry C's answer F: sets the flare half-angle (`degrees`, in
/// flare_degrees_range) and the axial length it gives,
/// 0.5 (D - d) / tan(theta). The refusal of an angle too small for a finite
/// length, or for one of at most max_cone_length_mm; "" when taken.
std::string take_flare_angle(Conical_horn& horn, double degrees);

/// Entry C's refusal of an aperture too large for its gains to be computed;
/// "" when they can be.
std::string gain_refusal(const Conical_horn& horn);

/// The phase error at the aperture rim, in wavelengths (0 for a straight
/// tube): D^2 / (8 lambda l) with l the slant length.
double rim_phase_error(const Conical_horn& horn);

/// Sets both gains and `gain_estimable`: the simple gain, and the uniform
/// aperture's gain less the loss Lc of the rim phase error (the loss model
/// holds up to 1 wavelength of it).
void set_gains(Conical_horn& horn);

/// The words said in place of a corrected gain that cannot be estimated.
std::string gain_words(const Conical_horn& horn);

/// The warning said on the error stream, just before the gain line, when
/// the gain cannot be estimated.
constexpr const char kPhaseErrorTooLarge[] =
    "ERROR: excessive phase error in Lc";

/// What entry C is given: the frequency, the two diameters and either the
/// axial length (`by_length`) or the flare half-angle.
struct ConeInput {
  double freq = 0;              ///< MHz
  double wavelength = 0;        ///< mm
  double circ_wg_diam = 0;      ///< mm
  double con_aperture_dia = 0;  ///< mm
  bool by_length = true;
  double axial_length = 0;      ///< mm, when `by_length`
  double flare_deg = 0;         ///< degrees (flare_degrees_range) otherwise
};

/// What a design of this room gives: the horn, or the refusal in the
/// dialogue's words (empty when there is a horn; the horn is then as far as
/// the design got).
struct ConeDesign {
  Conical_horn horn;
  std::string refusal;
};

/// The whole of entry C: the diameter check (an error or a warning is the
/// refusal, as a command has nobody to ask again), the length or the angle,
/// the gains.
ConeDesign design_cone(const ConeInput& in);
