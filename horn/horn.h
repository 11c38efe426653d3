// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A rectangular (pyramidal) horn: its dimensions, its figures, the flat
// pattern of its four side plates and its true-scale cutting template.
//
// The design that fills it in is horn/horn_design.h, its report
// horn/horn_report.h; the entries that tie them together are behind
// horn/entries.h. Lengths in mm, angles in radians.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "antenna/horn_figures.h"
#include "drawing/drawing.h"
#include "drawing/overlap.h"
#include "drawing/point.h"
#include "postscript/template_file.h"

class Console;

struct Horn {
  double freq = 0;          ///< MHz
  double wavelength = 0;    ///< mm, free-space wavelength at `freq`
  double H_wg = 0;          ///< mm, waveguide's inside broad side
  double E_wg = 0;          ///< mm, waveguide's inside narrow side
  double axial_length = 0;  ///< mm, waveguide end to aperture
  double H_aperture = 0;    ///< mm
  double E_aperture = 0;    ///< mm
  // The flare of the side plates (antenna/horn_figures.h).
  double E_flare_angle = 0;  ///< rad
  double H_flare_angle = 0;  ///< rad
  double E_side = 0;         ///< mm, slant length
  double E_ang = 0;          ///< rad
  double H_side = 0;         ///< mm, slant length
  double H_ang = 0;          ///< rad
  double simple_gain = 0;     ///< dBi, uncorrected aperture gain estimate
  double horn_gain = 0;       ///< dBi, corrected for flare and length
  double E_phase_center = 0;  ///< wavelengths inside the mouth; NaN: none
  double H_phase_center = 0;  ///< wavelengths inside the mouth; NaN: none
  Point inner[6];  ///< mm, flat-pattern corners along the throat edges
  Point outer[6];  ///< mm, flat-pattern corners along the mouth edges

  /// The dimensions the horn figures are computed from.
  HornSizes sizes() const;

  /// Lays the four side plates out flat, joined along their folding edges,
  /// with a 7 mm solder flap: `inner` along the throat edges, `outer` along
  /// the mouth edges, mm, `inner`[0] at the origin. Needs the flare angles
  /// of the current dimensions.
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
  void PS_template(Console& con) const;

  /// The template as PS_template writes it, without its naming dialogue,
  /// of a pattern that can be drawn (template_refusal empty): to the file
  /// `name` (its ending picks the form) with `descriptor` as the
  /// description line. Nothing is said: the plates laid apart, the
  /// off-sheet warning and a file not written are in the result, in the
  /// words PS_template says them.
  TemplateResult PS_template_named(const std::string& name,
                                   const std::string& descriptor) const;

  /// Why the template cannot be drawn, in the dialogue's words: a pattern
  /// whose corners cannot be computed, or whose template_span exceeds
  /// kMaxDrawnMM (lengths in the user's unit); empty when it can. Needs
  /// coords.
  std::string template_refusal() const;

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

 private:
  /// What PS_template and PS_template_named share once the file is open:
  /// the plates laid apart noticed, then the drawing written.
  TemplateResult write_template(TemplateFile& file,
                                const std::string& descriptor) const;
};

/// The line on the error stream when the template lays the plates out
/// apart for a pattern that would overlap itself (no line end).
extern const char kPlatesApart[];
