// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The smooth-walled conical horn fed by a circular waveguide: the record of
// menu entries C (analysis of a given horn), G (optimum horn for a gain) and
// W (W2IMU dual-mode feedhorn), and the steps those entries call in turn.
//
// All lengths in mm, angles in radians, gains in dBi. Every number printed is
// preceded by its own digit count; the count stays on the console stream.
#pragma once

#include <iosfwd>
#include <string>

#include "antenna/antenna.h"
#include "conical/flat_pattern.h"
#include "drawing/drawing.h"
#include "postscript/template_file.h"

class Console;
struct Range;

class Conical_horn : public Antenna {
 public:
  Conical_horn();

  /// mm, waveguide end to aperture along the axis. Hides Antenna's: all
  /// conical code uses this one.
  double axial_length;
  double con_aperture_dia;  ///< mm, inside diameter of the aperture
  double circ_wg_diam;      ///< mm, inside diameter of the input waveguide
  double flare_angle;       ///< radians, axis to wall
  double con_gain;          ///< dBi
  /// False once `gain` found the phase error beyond the loss model: then
  /// `con_gain` holds no gain and the template says so in words.
  bool gain_estimable;
  /// The record is the flare section of entry W's dual-mode feedhorn: the
  /// template says so, and `axial_length` is the flare's own.
  bool w2imu_flare;

  /// Entry C: asks the two diameters (three errors end the questions) and
  /// the axial length or the flare angle, and prints the other. False when
  /// the diameter questions ended at their error limit: nothing to compute.
  bool dimensions(Console& con);

  /// Entry G: asks the gain and the waveguide, prints the optimum design.
  /// False when there is no design to go on with.
  bool optimum_horn(Console& con);

  /// Writes the cone's flat pattern as a true-scale PostScript template,
  /// after its naming dialogue, and prints the pattern's dimensions. A
  /// straight tube, a flare without a positive sine or a pattern too large
  /// to compute writes no file and says so in one line.
  void PS_template(Console& con);

  /// Prints the uncorrected aperture gain (efficiency 52 %).
  void simple_gain(Console& con);

  /// Prints the gain corrected for the aperture phase error, or says that
  /// the phase error is too large for it to be estimated.
  void gain(Console& con);

  /// Entry W: the optional aperture suggestion, the two diameters (three
  /// errors end the questions), the flare angle and the phasing section.
  /// False when the last aperture typed has no flare angle (0 or less).
  bool W2IMU_feedhorn(Console& con);

  /// An aperture as wide as the waveguide: a straight tube, no cone.
  bool straight_tube() const { return con_aperture_dia == circ_wg_diam; }

  /// What a check of the two diameters found; the check prints its own
  /// message for an error or a warning.
  enum class DiameterVerdict { kFits, kError, kWarning };
  using DiameterCheck = DiameterVerdict (*)(Console& con,
                                            const Conical_horn& horn);

  /// Asks the input waveguide diameter and the aperture diameter (prompt
  /// "Enter aperture diameter of " + `horn_kind` + " in ") until `check`
  /// finds that they fit. A warning only asks again; errors count in `bad`,
  /// and the fourth ends the questions with the answers of the last round.
  /// True (and `bad` 0) when they fit.
  bool ask_diameters(Console& con, const char* horn_kind, DiameterCheck check);

  /// Asks "Enter input circular waveguide diameter of horn in " in the
  /// user's unit; mm.
  static double ask_waveguide_diameter(Console& con);

  // ---- The steps the entries' questions lead to, one by one, so that the
  // commands (conical/entries.h) run them on their options' values. Each
  // prints and refuses exactly as inside its entry.

  /// Entry C's check of the two diameters.
  static DiameterVerdict check_cone_diameters(Console& con,
                                              const Conical_horn& horn);
  /// Entry W's check of the two diameters.
  static DiameterVerdict check_w2imu_diameters(Console& con,
                                               const Conical_horn& horn);

  /// Entry C's answer L: the axial length (mm) and the flare angle it
  /// gives; false, with the refusal said, for a length too long to leave a
  /// flare. write_flare_from_length prints the result lines.
  bool take_axial_length(Console& con, double mm);
  void write_flare_from_length(std::ostream& os) const;
  /// Entry C's answer F: the flare half-angle (degrees, in
  /// flare_degrees_range) and the axial length it gives; false, with the
  /// refusal said, for an angle too small. write_length_from_flare prints
  /// the result lines.
  bool take_flare_angle(Console& con, double degrees);
  void write_length_from_flare(std::ostream& os) const;

  /// Entry C's test that the aperture's gains can be computed; false with
  /// the refusal said.
  bool gain_computable(Console& con) const;
  /// The phase error at the aperture rim that `gain` corrects for, in
  /// wavelengths (0 for a straight tube).
  double rim_phase_error() const;
  /// The words `gain` prints in place of a gain that cannot be estimated.
  std::string gain_words() const;

  /// Entry G: false, with the refusal said, for a gain from 10 to 25 dBi
  /// without a flare angle; true for every other gain (those out of range
  /// are refused by kOptimumConeGainRefusal after the waveguide question).
  bool optimum_gain_answered(Console& con, double gain) const;
  /// Entry G's check of `circ_wg_diam` for the horn of `gain`.
  DiameterVerdict check_optimum_waveguide(Console& con, double gain) const;
  /// The waveguide is wider than the aperture of the optimum horn of `gain`.
  bool wider_than_optimum_aperture(double gain) const;
  /// Entry G after its questions: the design for `gain` and `circ_wg_diam`
  /// and its result lines; false, with the refusal said, when there is no
  /// design.
  bool design_optimum(Console& con, double gain);

  /// Entry W's suggestion for a dish of f/D `ratio` (in
  /// w2imu_f_over_d_range): the estimate line, and the diameter in
  /// wavelengths kept in `con_aperture_dia` until the aperture is given.
  /// A diameter below the smallest aperture that carries the TM11 mode is
  /// no suggestion: the line gives suggestion_problem's words instead.
  void suggest_aperture(Console& con, double ratio);
  /// "" when f/D `ratio` suggests an aperture that carries the TM11 mode
  /// (needs `wavelength`); otherwise the words said in the estimate's
  /// place, naming the smallest aperture that does.
  std::string suggestion_problem(double ratio) const;
  /// Entry W after its diameters: the flare angle and the phasing section,
  /// as `W2IMU_feedhorn` prints them; false as there.
  bool design_w2imu(Console& con);
  /// The output phasing section: its length in mm, or the words printed
  /// where it has none (then `length_mm` is not a length).
  struct PhasingSection {
    double length_mm;
    std::string words;
  };
  PhasingSection phasing_section() const;

  /// The template as PS_template writes it and its console lines, without
  /// its naming dialogue: to the file `name` (its ending picks the form)
  /// with `descriptor` as its description line.
  TemplateOutcome PS_template_named(Console& con, const std::string& name,
                                    const std::string& descriptor);
};

/// The flare half-angles entry C's answer F accepts, degrees.
const Range& flare_degrees_range();

/// Entry G's gains, 10 to 25 dBi, ends included.
bool optimum_gain_in_range(double gain);
/// What entry G prints for a gain out of range (no line end).
constexpr const char kOptimumConeGainRefusal[] =
    "Gain must be between 10 and 25 dB";

/// The f/D entry W's suggestion accepts.
const Range& w2imu_f_over_d_range();

/// The cone template as a drawing: the flat pattern `p` of `horn` (see
/// conical/flat_pattern.h), its description comments and label, with the
/// user's description line. The drawing keeps the pattern's exact numbers;
/// the file writes them with 4 significant digits.
Drawing cone_drawing(const Conical_horn& horn, const FlatPattern& p,
                     const std::string& descriptor);
