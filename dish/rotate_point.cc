// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/rotate_point.h"

void Rotate_point(double xa, double ya, double angle, double& xr, double& yr) {
  Rotation(angle).apply(xa, ya, xr, yr);
}
