// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The horn design in a PostScript template the program wrote: the comment
// lines at its top carry the frequency, the waveguide, the apertures and the
// axial length, in the unit the template was made in.
//
// A pyramidal horn's template (entries H, E and F) has
//   "% Template for 15 dBi pyramidal horn for 10000 MHz"
//   "%   Axial length of horn is 37.47  mm.  "
//   "%   H-plane aperture of horn is 78.81  mm.  "
//   "%   E-plane aperture of horn is 58.38  mm.  "
//   "% Waveguide size is 22.86  mm.   x 10.16  mm.  "
// and a conical horn's (entries C and G)
//   "% Template for 19 dBi conical horn for 10000 MHz" (or "... for conical
//     horn for 10000 MHz (gain not estimable)")
//   "% Circular waveguide diameter = 20  mm.   "
//   "% Conical horn aperture diameter = 100  mm.   "
//   "% Axial length = 150  mm.   ",
// with " inches " in place of " mm.  " in English units. Only the comment
// block before the drawing (the first "gsave") is read, every line must
// match whole, and the user's description line, which the program closes
// with "%", can never pass for one of these. The numbers have the 4 (3 for
// the cone) significant digits the template was written with. The flare of
// entry W's dual-mode feedhorn, written with the cone's lines and an axial
// length of 0, is refused: its pattern is not the TE11 cone's.
#pragma once

#include <iosfwd>
#include <optional>
#include <fstream>
#include <string>

#include "radiation/horn_design.h"

/// The PostScript comment text of a template file `file` (its whole
/// content) in whatever form the program wrote it: a PostScript template or
/// sheets file as it is; for a PDF (template or sheets) the comment lines
/// after its header, for an SVG the lines of its <desc>, for a DXF its
/// opening comments (group 999), each after a "%!" line. Anything else is
/// given back as it is.
std::string template_comment_text(const std::string& file);

/// Opens the template `name` for reading into `in`: "" when it opened, or
/// else the commands' words, the name and the system's reason ("cannot
/// read 'h.ps': No such file or directory"); a folder is "it is a folder"
/// on every system (it opens on POSIX systems and fails at its first read,
/// on Windows it does not open).
std::string open_template(const std::string& name, std::ifstream& in);

/// The design in `in` (a template in any form, see above), lengths in mm; empty when `in` is not a template of
/// a pyramidal or conical horn from this program, with `why` set to one
/// sentence (no line end) saying what is missing.
std::optional<HornDesign> read_template_design(std::istream& in,
                                               std::string& why);

/// The dual-mode feedhorn of entry W in its flare-section template: the
/// frequency and the input guide's and the aperture's diameters (mm), from
/// the title "% Template for W2IMU feedhorn flare section for F MHz" (or,
/// as older templates have it, the cone's title with an axial length of 0)
/// and the cone's two diameter lines. The flare's own length is not needed:
/// the feed is rebuilt from the diameters (solver/w2imu_geometry.h).
struct W2imuTemplate {
  double freq_mhz = 0, guide = 0, aperture = 0;
};
std::optional<W2imuTemplate> read_w2imu_template(std::istream& in, std::string& why);
