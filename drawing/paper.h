// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The sheet of paper the system prints on, as Debian's paper library finds
// it: the PAPERSIZE environment variable, else the first word of the file
// named by PAPERCONF, else the first word of /etc/papersize (lines starting
// with '#' are comments there). Names are matched in any case.
#pragma once

#include <string>

/// A sheet, mm. Sizes are the ISO 216 and ANSI/US trade sizes, exact.
struct Paper {
  std::string name;  ///< lower case, as the size table names it
  double width_mm;
  double height_mm;
};

/// The sheet used when no paper is set or its name is unknown: the largest
/// that both A4 and US Letter hold, so it prints on either at 100 %.
constexpr double kDefaultPaperWidthMM = 210.0;
constexpr double kDefaultPaperHeightMM = 279.4;

/// The paper of that name (any case, blanks around it ignored): a0 to a6,
/// b4, b5, letter, legal, executive, tabloid, ledger, statement. False for an
/// unknown name.
bool paper_named(const std::string& name, Paper& paper);

/// The system's paper from the three sources above, given explicitly so that
/// it can be tested: `papersize` and `paperconf` are the two variables'
/// values (null when unset); `default_file` is /etc/papersize. An unset or
/// empty source falls through to the next; a set but unknown name gives the
/// default sheet ("default", 210 by 279.4 mm), as does having none.
Paper paper_from(const char* papersize, const char* paperconf,
                 const std::string& default_file = "/etc/papersize");

/// The system's paper, from this process's environment. On Windows only
/// the two variables count: it has no /etc/papersize.
Paper system_paper();

/// The paper in a sentence: "A4 paper (210 by 297 mm)", "Letter paper
/// (215.9 by 279.4 mm)"; the default sheet as "the page of 210 by 279.4 mm
/// that both A4 and US Letter hold (no paper size this program knows is
/// set)".
std::string paper_words(const Paper& paper);
