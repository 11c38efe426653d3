// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The arithmetic of a metal-plate lens fed by a rectangular horn.
//
// The lens is a stack of flat plates parallel to the E-field, `spacing` mm
// apart. Between the plates the wave travels as in a waveguide, faster than
// in free space, so the stack is a medium of refractive index below 1 and
// the lens is thicker at its rim than at its centre. Its focal length is
// chosen so that the rim is seen from the focus at the horn's E-plane
// beamwidth.
//
// Plain functions over numbers and records: lengths in millimetres, angles
// in radians, gains in dB. Each is exact to double precision unless it says
// otherwise; the beamwidth is an empirical rule of thumb. The whole design
// (design_lens) and its steps, the checks of entry L's answers, are at the
// end: they read and print nothing, and say what they refuse or warn of in
// the dialogue's words.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lens/plate_table.h"

struct HornSizes;

/// Most plates on each side of the centre plate that a lens can have: the
/// count is held as a 16-bit integer.
constexpr int kMaxPlates = 32767;

/// Plates on each side of the centre plate (plate spacings in the lens
/// radius) for a lens of about `diameter` mm with plates `spacing` mm apart
/// (`spacing` > 0): the whole number of plate pairs in the diameter, plus one
/// when the remainder exceeds a quarter of a plate pair (half a spacing).
/// 290 mm at 20 mm gives 7, 300 mm gives 8. It is 0 for a diameter of no
/// more than half a spacing. A count above kMaxPlates (an infinite diameter
/// too) is returned as kMaxPlates + 1.
int plate_count(double diameter, double spacing);

/// The lens diameter, mm, of `plates` plates a side `spacing` mm apart:
/// plates x 2 x spacing.
double lens_diameter(int plates, double spacing);

/// Gain of the lens over its feed horn, dB: the ratio of the two apertures
/// squared, 10 log10((diameter / E_aperture)^2), both in mm, both > 0.
double lens_gain(double diameter, double E_aperture);

/// Refractive index of the plate medium, sqrt(1 - (wavelength / (2
/// spacing))^2): the phase velocity of the TE1 mode between parallel plates.
/// Needs wavelength / 2 <= spacing; 0 at exactly half a wavelength, just
/// below 1 for wide spacings. At 10 GHz and 20 mm it is about 0.662.
double plate_index(double wavelength, double spacing);

/// E-plane beamwidth of a rectangular horn, radians: 56 degrees for an
/// E-plane aperture of one wavelength, inversely proportional to the
/// aperture (a rule of thumb, not a pattern calculation), converted with
/// the program's degrees per radian. Against the 3 dB width of the pattern
/// of a uniform E-plane aperture, integrated numerically (small angles):
/// in phase it is 50.8 degrees per wavelength of aperture, 53.9 with the
/// optimum horn's phase error of 1/4 wavelength, 55.8 with 0.3 and 63.8
/// with 0.4; so 56 fits a horn with about 0.3 wavelength of E-plane phase
/// error, and is 10 % wide for an in-phase aperture.
double horn_E_beamwidth(double E_aperture, double wavelength);

/// True when the horn's E-plane beam is narrower than 180 degrees, so that
/// a lens can have a positive focal length for it: the aperture must be
/// more than 56 / 180 of a wavelength (about 0.311). False for apertures
/// of 0 or less.
bool horn_beam_fits_lens(double E_aperture, double wavelength);

/// The smallest E-plane aperture, mm, that `horn_beam_fits_lens` accepts
/// (it must be exceeded): 56 / (crad x pi) wavelengths.
double smallest_E_aperture(double wavelength);

/// Focal length, mm, at which a lens of `diameter` mm fills the beamwidth
/// `beamwidth` (radians, 0 < beamwidth < pi): diameter / (2 tan(bw / 2)).
/// 320 mm and 28 degrees give about 642 mm.
double focal_length(double diameter, double beamwidth);

/// Radius, mm, of the lens surface through the centre plate: (1 - index) x
/// focal length. A double-curved lens has twice this radius on each face.
double curve_radius(double index, double focal_length);

/// True when plate `i` (counted outwards from the centre plate, which is 0)
/// reaches the lens surface of radius `radius` mm: radius > 0 and
/// i x spacing <= radius. A plate beyond the radius has no circle to cut.
bool curve_reaches(double radius, int i, double spacing);

/// Radius, mm, of the circle in which plate `i` cuts a lens surface of
/// radius `radius` mm: cos(asin(i x spacing / radius)) x radius, that is
/// sqrt(radius^2 - (i x spacing)^2). Only for plates where `curve_reaches`
/// is true.
double curve(double radius, int i, double spacing);

/// The zone step of a zoned lens, mm: the thickness of plate medium that
/// delays the wave by one wavelength, wavelength / (1 - index). About
/// 88.7 mm at 10 GHz and 20 mm spacing.
double zone_step(double wavelength, double index);

// ------------------------------------------------------------- the design

/// The feed horn as the horn model of the antenna floor gives it
/// (antenna/horn_figures.h), in the lens's terms. Lengths in mm.
struct LensFeed {
  double H_wg = 0;          ///< inside broad side of the waveguide
  double E_wg = 0;          ///< inside narrow side of the waveguide
  double axial_length = 0;  ///< waveguide end to aperture
  double H_aperture = 0;
  double E_aperture = 0;
  double gain_dbi = 0;  ///< corrected for flare and length
  /// Wavelengths inside the horn mouth; NaN where the horn model could not
  /// compute or place it (antenna/phase_center.h).
  double E_phase_center = 0;
  double H_phase_center = 0;
  /// What the horn models say of a horn outside their range, the gain's
  /// words first, each as the dialogue's screen shows it on the error
  /// stream (console/message_break.h write_message).
  std::vector<std::string> messages;
};

/// The feed horn of sizes `horn`: its gain corrected for the phase error
/// and its two phase centres, from the horn models of the antenna floor,
/// with their words.
LensFeed lens_feed(const HornSizes& horn);

/// What entry L is given. The diameter and spacing are as typed, in mm.
struct LensInput {
  double wavelength = 0;  ///< mm
  double diameter = 0;    ///< approximate: made a whole number of plate pairs
  double spacing = 0;     ///< exact
  LensFeed feed;
};

/// A metal-plate lens and its plate table: everything entry L reports and
/// saves. Set by design_lens; with a refusal only the input is set.
struct Lens {
  double wavelength = 0;  ///< mm
  double spacing = 0;     ///< mm between neighbouring plates
  LensFeed feed;
  int plates = 0;            ///< plates on each side of the centre plate
  double diameter = 0;       ///< mm, plates x 2 x spacing
  double gain_over_horn = 0; ///< dB
  double index = 0;          ///< refractive index of the plates, below 1
  double E_beamwidth = 0;    ///< radians, E-plane beamwidth of the horn
  double focal_length = 0;   ///< mm
  /// True when the phase centres differ by more than 0.062 wavelengths:
  /// the table then shifts the plate centres for the H-plane focus.
  bool compensate = false;
  /// mm, horn mouth to the centre of the lens curve; absent without the
  /// E-plane phase centre, where the focus sits.
  std::optional<double> horn_to_curve_centre;
  double curve_radius = 0;  ///< mm, of the surface through the centre plate
  /// mm, the same radius for the H-plane focal length, when `compensate`.
  std::optional<double> compensated_radius;
  /// Plates 1 to `plates`, at most kReportPlates of them.
  std::vector<PlateRow> rows;
  /// mm, width over the centre plate of the outermost tabled plate that has
  /// one (0 when none has).
  double width_increase = 0;
  bool beyond_curve = false;  ///< a tabled plate lies beyond a curve radius
  double step = 0;            ///< mm, zone step of a zoned lens
  /// Why there is no lens, in the dialogue's words; empty when there is one.
  std::string refusal;
  /// The warnings of the report, in its words and order: the phase
  /// correction (kPhaseCorrectionAdvised or kPhaseCorrectionUnjudged), the
  /// big lens (kBigLens) and a plate beyond a curve (kBeyondCurveNote).
  std::vector<std::string> warnings;

  /// More plates than the table shows.
  bool big() const { return plates > kReportPlates; }
  /// A zoned lens is worth making: the plates grow wider than a zone step.
  bool zoned() const { return step < width_increase; }
};

/// The dialogue's words (with their blanks and line end) when plates
/// `spacing` mm apart do not work at `wavelength` mm: below half a
/// wavelength they are below cutoff, at a wavelength or more too wide.
/// nullptr when the spacing is accepted.
const char* spacing_problem(double spacing, double wavelength);

/// Why a lens of about `diameter` mm cannot be made of plates `spacing` mm
/// apart (no plate a side, or more than 32767), in the dialogue's words
/// (lengths in the user's unit); "" when it can.
std::string diameter_problem(double diameter, double spacing);

/// Why a horn of E-plane aperture `E_aperture` mm cannot feed a lens at
/// `wavelength` mm, in the dialogue's words; empty words when it can.
/// `final`: no horn the dimensions' range allows can, so asking again is no
/// use.
struct HornFeedProblem {
  std::string words;
  bool final = false;
};
HornFeedProblem horn_feed_problem(double E_aperture, double wavelength);

/// The horn entries' words (antenna/antenna.h kGuideWiderThanAperture) when
/// the waveguide's broad side `H_wg` is wider than the horn's H-plane
/// aperture `H_aperture` (mm); nullptr when it is not.
const char* guide_problem(double H_wg, double H_aperture);

/// The lens for `in`: the checks of the answers in the order the `lens`
/// command makes them (spacing, diameter, horn, waveguide), the first that
/// fails its refusal; then the plate count and diameter, gain over the
/// horn, index, beamwidth and focal length (the functions above), the
/// phase-centre check, the plate table cut to kReportPlates and the zone
/// step.
Lens design_lens(const LensInput& in);

/// The report's words of the phase-centre check: the H-plane compensation
/// advised (two lines), or not judged for want of a phase centre.
extern const char kPhaseCorrectionAdvised[];
extern const char kPhaseCorrectionUnjudged[];
/// The report's line before a table cut to kReportPlates plates.
extern const char kBigLens[];
/// The note below a plate table in which a plate lies beyond a curve
/// radius (with its blank line and line ends).
extern const char kBeyondCurveNote[];
