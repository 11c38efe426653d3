// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The door of the dish room: the menu entries of the parabolic dishes
// (entries.cc) and their commands (commands.cc). Both call the designs
// (dish_design.h, offset_design.h, curve_fit.h) and print their reports
// (dish_report.h, offset_report.h, fit_report.h); entry D's template is
// template.h.
#pragma once

#include <iosfwd>

class Console;

/// Entry D: a prime-focus dish from its diameter and depth (or f/D): focal
/// length, feed illumination, feed horn, gain, and the profile template.
void pdish(Console& con);

/// Entry O: an offset dish from four measurements: focal point, tilt, feed
/// angles and gain.
void odish(Console& con);

/// Entry T: an offset dish found by fitting a parabola to more measured
/// points.
void o_curfit(Console& con);

/// The commands of the same entries, `kovris dish`, `kovris offset-dish`
/// and `kovris offset-fit`: the arguments from argv[1] (the command's name)
/// on, the results on `out`, messages on `err`. They call the entries' own
/// designs and print their reports, so the figures are the dialogue's.
/// Return 0 done, 2 a usage error or a refused value, 1 a file or stream
/// not written.
int run_dish(int argc, const char* const* argv, std::ostream& out,
             std::ostream& err);
int run_offset_dish(int argc, const char* const* argv, std::ostream& out,
                    std::ostream& err);
int run_offset_fit(int argc, const char* const* argv, std::ostream& out,
                   std::ostream& err);
