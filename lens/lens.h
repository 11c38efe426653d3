// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The metal-plate lens record and the steps of its design: diameter and
// plate spacing, the design arithmetic, the phase-centre check, the report
// with its plate table, and a character sketch for the saved file.
//
// All lengths in millimetres, angles in radians. The feed horn's fields
// (waveguide, apertures, gain, phase centres) are those of the `Antenna`
// base, filled by the shared horn model.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "antenna/antenna.h"

class Console;

class Lens : public Antenna {
 public:
  /// Every field 0, as a new `Antenna`.
  Lens();

  double Lens_diam;          ///< mm: typed approximately, then adjusted
  double spacing;            ///< mm between neighbouring plates
  double width_increase;     ///< mm, last plate width over the centre plate
  double shift[25];          ///< mm, kept for the record's layout; unused
  short N;                   ///< plates on each side of the centre plate
  double BW_E_horn;          ///< radians, E-plane beamwidth of the horn
  double lens_focal_length;  ///< mm
  double Gain_lens;          ///< dB over the horn
  double index;              ///< refractive index of the plates, below 1
  double lens_to_horn;       ///< mm, horn mouth to centre of the lens curve
  double step;               ///< mm, zone step of a zoned lens
  short compensate;          ///< 1 when H-plane compensation is in order

  /// Asks the approximate diameter and the exact plate spacing (in the
  /// user's unit). The spacing must lie from half a wavelength (included)
  /// to one wavelength (excluded); the second wrong spacing gives up and
  /// leaves `bad` at 3. A diameter of 0 or less is refused at its prompt;
  /// one that would give no plates a side (at most half a spacing) or more
  /// than 32767 is refused once the spacing is accepted, and only the
  /// diameter is asked again. Leaves `bad` 0 when accepted.
  void dimension(Console& con);

  /// Plate count and adjusted diameter, gain over the horn, refractive
  /// index, E-plane beamwidth and focal length (see lens_design.h). Needs an
  /// accepted `dimension`, `wavelength`, and an `E_aperture` for which
  /// `horn_beam_fits_lens` holds.
  void calculate();

  /// Prints both phase centres (at the console's precision) and sets
  /// `compensate` when they differ by more than 0.062 wavelengths; a phase
  /// centre that could not be computed or placed is said so in words and
  /// leaves `compensate` 0, with the line kPhaseCorrectionUnjudged.
  void phasecheck(Console& con);

  /// The design report, all lengths in mm whatever the unit setting. When
  /// `interactive`, it pauses on `con` before the plate table; otherwise it
  /// reads nothing. Sets `lens_to_horn`, `step` and `width_increase` (the
  /// outermost plate that has a width); `N` is cut to 24 for the table and
  /// put back.
  void write_data(Console& con, std::ostream& ostrm, bool interactive);

  /// The character sketch of horn, lens and plate profiles.
  void crude_graphics(std::ostream& ostrm) const;
};

/// "<which> is <pc> wavelengths inside horn mouth" at the stream's
/// precision, or, for a phase centre the horn model could not compute,
/// "<which> cannot be computed for this horn"; then a line end.
void write_phase_center(std::ostream& ostrm, const char* which, double pc);

/// The line phasecheck prints, after the phase centres, when one of them has
/// no value: the H-plane compensation was not judged.
extern const char kPhaseCorrectionUnjudged[];

/// The dialogue's words (with their blanks and line end) when plates
/// `spacing` mm apart do not work at `wavelength` mm: below half a
/// wavelength they are below cutoff, at a wavelength or more too wide.
/// nullptr when the spacing is accepted.
const char* spacing_problem(double spacing, double wavelength);

/// Why a lens of about `diameter` mm cannot be made of plates `spacing` mm
/// apart (no plate a side, or more than 32767), in the dialogue's words
/// (lengths in the user's unit); "" when it can.
std::string diameter_problem(double diameter, double spacing);

/// Why the horn of `lens` (its E-plane aperture, at its wavelength) cannot
/// feed it, in the dialogue's words; empty words when it can. `final`: no
/// horn the dimensions' range allows can, so asking again is no use.
struct HornFeedProblem {
  std::string words;
  bool final = false;
};
HornFeedProblem horn_feed_problem(const Lens& lens);

/// The saved design in the file `name`: the banner, the report (no pause)
/// and the sketch, reported on the error stream as the templates report a
/// file that cannot be opened or written (console/text_file.h).
void save_lens_report(Console& con, Lens& lens,
                      const std::optional<std::string>& name);

/// The note below a plate table in which a plate lies beyond a curve
/// radius (with its blank line and line ends).
extern const char kBeyondCurveNote[];
