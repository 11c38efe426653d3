// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The smooth-walled conical horn fed by a circular waveguide: the record of
// menu entries C (analysis of a given horn), G (optimum horn for a gain) and
// W (W2IMU dual-mode feedhorn), and the steps those entries call in turn.
//
// All lengths in mm, angles in radians, gains in dBi. Every number printed is
// preceded by its own digit count; the count stays on the console stream.
#pragma once

#include <string>

#include "antenna/antenna.h"
#include "conical/flat_pattern.h"
#include "drawing/drawing.h"

class Console;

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
};

/// The cone template as a drawing: the flat pattern `p` of `horn` (see
/// conical/flat_pattern.h), its description comments and label, with the
/// user's description line. The drawing keeps the pattern's exact numbers;
/// the file writes them with 4 significant digits.
Drawing cone_drawing(const Conical_horn& horn, const FlatPattern& p,
                     const std::string& descriptor);
