// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Turning a point measured on an offset dish into coordinates of its parent
// paraboloid.
#pragma once

#include <cmath>

/// A point given by its depth `xa` (mm, from the large axis into the dish)
/// and its distance `ya` (mm, from the bottom edge along the large axis),
/// with the large axis at `angle` (radians) to the paraboloid axis, lies at
/// (xr, yr) in parabola coordinates relative to the bottom edge:
///   xr = ya cos(angle) - xa sin(angle),  yr = xa cos(angle) + ya sin(angle).
/// A plain rotation: exact to the rounding of cos and sin.
void Rotate_point(double xa, double ya, double angle, double& xr, double& yr);

/// The same rotation with cos and sin taken once, for turning many points by
/// one angle (the curve fit's trials): the very same arithmetic, so the same
/// numbers to the last bit.
class Rotation {
 public:
  explicit Rotation(double angle) : cos_(std::cos(angle)), sin_(std::sin(angle)) {}
  void apply(double xa, double ya, double& xr, double& yr) const {
    xr = ya * cos_ - xa * sin_;
    yr = xa * cos_ + ya * sin_;
  }

 private:
  double cos_;
  double sin_;
};
