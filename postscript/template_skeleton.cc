// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "postscript/template_skeleton.h"

#include <ostream>

#include "console/text_field.h"

void write_unit_procs(std::ostream& os, bool mm_first) {
  if (mm_first)
    os << "/mm { 2.834646 mul } def\n/in { 72 mul } def\n";
  else
    os << "/in { 72 mul } def\n/mm { 2.834646 mul } def\n";
}

void take_text(std::ostringstream& os, std::string& into) {
  into = os.str();
  os.str("");
}

void write_description(std::ostream& os, const std::string& descriptor) {
  // The dialogue and the commands let no control character through; a line
  // end here would end the comment and run the rest as PostScript.
  os << "%" << blanks_for_controls(descriptor) << "%\n";
}

void write_origin(std::ostream& os, const Point& offset) {
  os << offset.x() << " mm " << offset.y() << " mm translate\n";
}

void write_label_font(std::ostream& os) {
  os << "/Helvetica-Bold findfont\n14 scalefont\nsetfont\n";
}
