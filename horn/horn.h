// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A rectangular (pyramidal) horn: the optimum-horn table, the simple gain
// estimate, the report of an evaluation, the flat pattern of its four side
// plates and the true-scale PostScript cutting template.
//
// The horn model itself (dimensions, flare angles, corrected gain, phase
// centres) lives in the antenna record (antenna/antenna.h); the entries that
// tie it together are in horn/entries.h.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "drawing/drawing.h"
#include "drawing/overlap.h"
#include "drawing/point.h"
#include "postscript/template_file.h"

class Console;
struct Range;

class Horn : public Antenna {
 public:
  /// Everything zero, every pattern point at the origin.
  Horn();

  /// Asks "Enter desired gain of horn in dB: " until the answer lies from 10
  /// to 25 (each miss says "Gain must be between 10 and 25 dB"; non-numbers
  /// are the console's), then sets the optimum horn of the whole dB below the
  /// answer from the table of axial lengths in wavelengths: apertures
  /// sqrt(gain ratio) x 0.4675 and x 0.3463 wavelengths. Prints the three
  /// dimensions with 4 significant digits, which stay set on the console.
  ///
  /// The two constants are the H- and E-plane apertures, in wavelengths, of
  /// the family's horn of gain ratio 1; the apertures grow as the square
  /// root of the gain ratio G. Their product makes the aperture H E =
  /// 0.1619 G wavelength^2, an aperture efficiency of 1 / (4 pi 0.1619) =
  /// 0.49 (3.1 dB below a uniform aperture, near the 0.51 of an optimum
  /// horn in Balanis, Antenna Theory); their ratio, H / E = 1.35, is the
  /// family's aspect. With the table's lengths the phase-error-corrected gain
  /// of antenna/horn_gain.h comes out within 0.15 dB of the whole dB asked,
  /// from 10 to 25 dB (measured at 10 GHz on WR-90).
  void lookup(Console& con);

  /// What lookup sets for an accepted gain (dB, 10 to 25): the optimum
  /// horn of the whole dB below it.
  void optimum_dimensions(double gain);

  /// lookup's result lines: " CALCULATED HORN DIMENSIONS: " and the three
  /// dimensions with 4 significant digits, which stay set on `os`; no line
  /// end after the last.
  void write_optimum_dimensions(std::ostream& os) const;

  /// simplegain = 10 log10(4.5 H E / wavelength^2) + 2.14 dBi: about i + 0.76
  /// for the optimum horn of i dB.
  void simple_gain();

  /// Lays the four side plates out flat, joined along their folding edges,
  /// with a 7 mm solder flap: `inner` along the throat edges, `outer` along
  /// the mouth edges, mm, `inner`[0] at the origin. Needs horn_angles on the
  /// current dimensions.
  void coords();

  /// Asks a description line and a file name and writes the one-page
  /// pattern, or (when it is 260 mm tall or more, or would overlap itself)
  /// one E-plane and one H-plane plate on two pages, each labelled to be
  /// cut twice; the SVG and DXF then hold all four plates. A pattern laid
  /// out apart because it would overlap itself is said in one line
  /// (kPlatesApart) on the error stream once the file is open. Needs
  /// coords. When the drawing runs off the paper it is printed on, the
  /// template driver says so on the error stream after the file is written
  /// and tiles it. A pattern whose template_span exceeds kMaxDrawnMM
  /// (drawing/drawing_limit.h) is refused in one line on the error stream
  /// before the naming dialogue, and no file is written.
  void PS_template(Console& con);

  /// The template as PS_template writes it, without its naming dialogue:
  /// to the file `name` (its ending picks the form) with `descriptor` as
  /// the description line. Refusals, the off-sheet warning and a file not
  /// written are said on the console's error stream, as in PS_template.
  TemplateOutcome PS_template_named(Console& con, const std::string& name,
                                    const std::string& descriptor);

  /// The four side plates and the solder flap of the one-page flat
  /// pattern, as cut: plate k from inner[k] and inner[k + 1] to outer[k + 1]
  /// and outer[k] (k = 0 to 3), the flap from the hinge inner[4]-outer[4]
  /// out to inner[5] and outer[5]. Neighbours share their folding edge.
  /// Needs coords.
  std::vector<Outline> pattern_pieces() const;

  /// Whether the one-page flat pattern would lie over itself
  /// (drawing/overlap.h): pieces that overlap other than along their
  /// folding edges, or a flap whose ends cross. A short horn with a wide
  /// flare turns its plates through so much that the last ones come back
  /// across the first; such a horn is cut as separate plates. Needs coords.
  bool pattern_overlaps() const;

  /// Whether the template lays the plates out apart, one of each pair to a
  /// page, because the pattern would overlap itself on one page
  /// (pattern_overlaps), not because it is too tall for one. Needs coords.
  bool plates_apart_for_overlap() const;

  /// The largest width or height of what one page of the template draws,
  /// mm, from the corners of the lines (the line width not counted). Needs
  /// coords; leaves the record as it is.
  double template_span() const;

  /// The template as a drawing, with the user's description line (the
  /// template driver judges its fit on the paper). Needs coords; leaves the
  /// record as it is (the two-page template's H-plane plate is laid out on
  /// its own).
  Drawing template_drawing(const std::string& descriptor) const;

  /// The two gains and the two phase centres, with 3 significant digits,
  /// which stay set on `ostrm`. The text does not depend on `interactive`.
  void write_data(std::ostream& ostrm, int interactive);

  double simplegain;  ///< dBi, uncorrected aperture gain estimate
  Point inner[6];     ///< mm, flat-pattern corners along the throat edges
  Point outer[6];     ///< mm, flat-pattern corners along the mouth edges
};

/// The gains lookup accepts, dB: 10 to 25, ends included.
bool optimum_gain_accepted(double gain);

/// What lookup prints for a gain it does not accept (no line end).
constexpr const char kOptimumGainRefusal[] = "Gain must be between 10 and 25 dB";

/// The f/D entry F accepts: greater than 0, at most 100.
const Range& feed_f_over_d_range();

/// The evaluation every horn entry runs on its current dimensions: the
/// simple gain, the flare angles, the corrected gain, the phase centres and
/// the report (write_data) on the console.
void evaluate_horn(Horn& h, Console& con);

/// The line on the error stream when the template lays the plates out
/// apart for a pattern that would overlap itself (no line end).
extern const char kPlatesApart[];

/// Words that stand where a phase centre has no value: they replace the
/// number and " wavelengths inside horn mouth".
extern const char kNoPhaseCenter[];
