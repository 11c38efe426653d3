// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The design a template carries in every form it is written in: the
// comment block at the head of its PostScript text (title, the generating
// program, the user's description line, frequency, waveguide and
// dimensions), so that a PDF, SVG, DXF or sheets file says what part it is
// as the PostScript file does, and `kovris pattern` reads the design back
// from any of them.
#pragma once

#include <string>
#include <vector>

struct DesignNotes {
  /// The block's lines as the PostScript file has them, each beginning with
  /// "%", without line ends; lines of "%" alone are left out.
  std::vector<std::string> comments;
  /// The first line's text without its "% ": "Template for 15 dBi
  /// pyramidal horn for 10368 MHz".
  std::string title;
  /// The user's description line (the one between "%" and "%").
  std::string description;
  /// The text of every other line of the block that holds a number (the
  /// design's dimensions), "% " and blanks around it taken off and runs of
  /// blanks written as one.
  std::vector<std::string> details;
  bool empty() const { return comments.empty(); }
};

/// The notes of a template from its PostScript text: the first run of
/// comment lines (blank lines within it allowed) that holds the "% generated
/// by" line, before the drawing's first "gsave"; the "%!" line and the
/// printer-correction comment are not part of it. Empty notes when there is
/// no such run.
DesignNotes design_notes(const std::string& postscript);

/// Notes written by hand, for a drawing that is no template (a plot): its
/// comments are the two texts as they are, no "%" before them.
DesignNotes plain_notes(const std::string& title,
                        const std::string& description);
