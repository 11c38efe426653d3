// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// One template of each kind the program draws, typed as the dialogues ask,
// for the tests that write every kind in every form.
#pragma once

#include <ostream>
#include <string>

struct Template {
  const char* what;
  char key;
  std::string answers;  ///< up to the description line; the name follows
  int pages;
};

/// Each kind of template, each fitting the sheet (so that a PDF page shows
/// all of it).
inline const Template kTemplates[] = {
    {"one-page horn", 'h', "10000 22.86 10.16 15\nn\nyes\nOne page\n", 1},
    {"two-page horn", 'h', "10000\n22.86\n10.16\n20\nn\ny\nTwo pages\n", 2},
    {"horn from its dimensions", 'e', "10000 22.86 10.16\n150 140 100\ny\n\n", 2},
    {"feed horn", 'f', "10000 22.86 10.16\n0.6\nn\ny\nfeed\n", 1},
    {"dish", 'd', "10000 300 n 40 y\nTest dish\n", 1},
    {"cone", 'C', "24000\n9 40\nL\n60\ny\nSmall cone\n", 1},
    {"optimum cone", 'G', "24000\n15\n9\ny\n\n", 1},
    {"W2IMU flare", 'W', "10000\ny\n0.6\n20 42\ny\nflare\n", 1},
};

inline void PrintTo(const Template& t, std::ostream* os) { *os << t.what; }
