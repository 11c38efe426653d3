// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The door of the horn room: the menu entries of the rectangular horns
// (entries.cc) and their commands (commands.cc). Both call the designs
// (horn_design.h) and print their report (horn_report.h); the record and
// its template are horn.h.
#pragma once

#include <iosfwd>

class Console;

/// Entry H: designs the optimum horn for a gain of 10 to 25 dB, evaluates it,
/// lets the user change the dimensions and evaluate again, and offers the
/// cutting template.
void newhorn(Console& con);

/// Entry E: evaluates a horn of measured dimensions and offers a template to
/// copy it.
void oldhorn(Console& con);

/// Entry F: a feed horn for a dish of given f/D from the G3RPE curves, then
/// as entry H.
void feedhorn(Console& con);

// The same entries as commands (kovris horn, horn-gain, feed-horn): the
// options in place of the answers, the entry's result lines (or --json) on
// `out`, messages on `err`; argv[1] is the command's name. Each returns the
// exit status: 0 done, 2 a usage error or a value the entry refuses, 1 a
// file or stream that could not be written.

int run_horn(int argc, const char* const* argv, std::ostream& out,
             std::ostream& err);
int run_horn_gain(int argc, const char* const* argv, std::ostream& out,
                  std::ostream& err);
int run_feed_horn(int argc, const char* const* argv, std::ostream& out,
                  std::ostream& err);
