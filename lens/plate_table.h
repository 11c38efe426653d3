// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// One row of the lens plate table: where plate i cuts the lens surfaces.
//
// The lens surface through the centre plate has radius `radius` (single
// curve: one curved face) or twice that (double curve: both faces curved,
// each with the doubled radius). Plate i, i spacings from the axis, cuts a
// surface in a circle whose radius the table gives, and is wider than the
// centre plate by the difference of the radii. When the horn's H-plane
// phase centre lies away from its E-plane one, the plate centres of a
// double-curved lens are shifted to bring the H-plane focus in as well.
//
// A plate farther from the axis than a surface's radius has no circle on
// it: those values are absent (std::nullopt), never a number.
#pragma once

#include <optional>

/// Plates a side that the report tabulates; a bigger lens is cut to this.
constexpr int kReportPlates = 24;

struct PlateRow {
  std::optional<double> single_radius;   ///< mm, circle on the single curve
  std::optional<double> double_radius;   ///< mm, circle on a double curve
  std::optional<double> width_increase;  ///< mm, width over the centre plate
  std::optional<double> shift;  ///< mm, plate-centre shift, toward the horn
};

/// Row of plate `i` (i >= 1) for a lens of centre-plate curve radius
/// `radius` mm (> 0) and plate spacing `spacing` mm. When `c_radius` (the
/// curve radius for the H-plane focal length, mm) is given, the shift is
/// half the difference between the plate's extra width for the E-plane
/// focus and for the H-plane focus:
///   ((radius - curve(radius)) - (c_radius - curve(c_radius))) / 2.
/// A `c_radius` of 0 or less (H-plane focus at or behind the lens) leaves
/// every shift absent. Exact to double precision.
PlateRow plate_row(double radius, int i, double spacing,
                   std::optional<double> c_radius = std::nullopt);
