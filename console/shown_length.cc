// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/shown_length.h"

#include "console/number_text.h"
#include "console/units.h"

// Lengths are converted to inches before rounding, so the inch text never inherits the mm text's
// rounding error.
std::string fixed_length_text(double mm, int decimals, bool inches) {
  return inches ? fixed_text(mm / kMmPerInch, decimals + 2) + " inches"
                : fixed_text(mm, decimals) + " mm";
}

std::string significant_length_text(double mm, int significant, bool inches) {
  // For 33.1795 at 2 digits, 1.30628 keeps three: "1.31 inches".
  return inches ? plain_number(mm / kMmPerInch, significant + 1) + " inches"
                : plain_number(mm, significant) + " mm";
}
