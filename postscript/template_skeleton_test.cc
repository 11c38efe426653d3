// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "postscript/template_skeleton.h"

#include <gtest/gtest.h>

#include <sstream>

#include "drawing/forms.h"

namespace {

TEST(TemplateSkeleton, WritesTheSharedLines) {
  std::ostringstream os;
  write_unit_procs(os, true);
  write_unit_procs(os, false);
  write_printer_correction(os);
  write_description(os, "");
  // A carriage return or a form feed ends a PostScript comment just as a line feed does. Each must
  // come out as a blank, or the showpage after it would run as a command.
  write_description(os, "my horn\rshowpage");
  write_description(os, "my dish\fshowpage");
  write_origin(os, Point(50, 260));
  write_label_font(os);
  EXPECT_EQ(os.str(),
            "/mm { 2.834646 mul } def\n/in { 72 mul } def\n"
            "/in { 72 mul } def\n/mm { 2.834646 mul } def\n"
            "%\n% 100% scaling factors - change for printer correction\n"
            "1.0 1.0 scale \n%\n"
            "%%\n"
            "%my horn showpage%\n"
            "%my dish showpage%\n"
            "50 mm 260 mm translate\n"
            "/Helvetica-Bold findfont\n14 scalefont\nsetfont\n");
}

TEST(TemplateSkeleton, PostScriptStringsStayBalanced) {
  // Both parentheses are escaped even though they balance.
  EXPECT_EQ(ps_string("gain (not estimable)"), "gain \\(not estimable\\)");
  // The input is the four characters a\b) and the result a\\b\), since a backslash must itself be
  // escaped.
  EXPECT_EQ(ps_string("a\\b)"), "a\\\\b\\)");
}

}  // namespace
