// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The few exact constants every writer of a drawing shares, and the pattern
// mathematics above the drawing floor: pi and the degree, and the
// PostScript point (1/72 inch) in millimetres.
//
// These are the full double values, for placing lines on a page. The design
// formulas keep their own 8-digit constants (antenna/antenna.h), and the
// template files keep the factors they have always printed (the "mm"
// procedure's 2.834646, the dish curve's 2.834636): those are text.
#pragma once

/// pi to the precision of a double: the one pi of the drawings and of the
/// pattern mathematics above them. (Not the 8-digit `pi` of the design
/// entries.)
constexpr double kPi = 3.14159265358979323846;

/// Degrees to radians and back, exact to rounding.
constexpr double radians(double deg) { return deg * (kPi / 180.0); }
constexpr double degrees(double rad) { return rad * (180.0 / kPi); }

/// PostScript points (1/72 inch) in a millimetre, and a length in points
/// as millimetres.
constexpr double kPointsPerMM = 72.0 / 25.4;
constexpr double mm_of_points(double pt) { return pt * (25.4 / 72.0); }
