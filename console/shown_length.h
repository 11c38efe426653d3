// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A length in the text of a command that computes in double (kovris
// pattern, kovris simulate): in mm, or with --inches in inches of exactly
// kMmPerInch (console/units.h).
//
// The inch figure carries more digits than the mm figure, so that it is
// never the coarser of the two: two decimals more (0.0001 inch is
// 0.00254 mm, against 0.01 mm), or one significant digit more (an inch
// figure's first digit stands one or two places lower than the mm
// figure's, so its last digit is worth at most 0.254 of the mm figure's
// last digit).
#pragma once

#include <string>

/// `mm` as "33.18 mm" (`decimals` decimals, as fixed_text writes them) or,
/// with `inches`, as "1.3063 inches" (`decimals` + 2).
std::string fixed_length_text(double mm, int decimals, bool inches);

/// `mm` as "78.81 mm" (`significant` digits in plain decimals, as
/// plain_number writes them) or, with `inches`, as "3.1028 inches"
/// (`significant` + 1).
std::string significant_length_text(double mm, int significant, bool inches);
