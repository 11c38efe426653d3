// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "lens/plate_table.h"

#include "lens/lens_design.h"

PlateRow plate_row(double radius, int i, double spacing,
                   std::optional<double> c_radius) {
  PlateRow row;
  const double radius_2 = 2.0 * radius;
  // Radius 50 and spacing 20 put plate 2 at 40 mm: its circle is 30 mm, its extra width 20 mm.
  if (curve_reaches(radius, i, spacing)) {
    row.single_radius = curve(radius, i, spacing);
    row.width_increase = radius - *row.single_radius;
  }
  if (curve_reaches(radius_2, i, spacing))
    row.double_radius = curve(radius_2, i, spacing);
  // The shift compares two widths, so both the single curve and the H-plane curve must reach the
  // plate.
  if (c_radius && row.width_increase &&
      curve_reaches(*c_radius, i, spacing)) {
    const double c_width = *c_radius - curve(*c_radius, i, spacing);
    row.shift = (*row.width_increase - c_width) / 2.0;
  }
  return row;
}
