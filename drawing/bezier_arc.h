// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A circular arc as cubic Bezier curves, for the forms that have no arc of
// their own (PDF). Each piece spans at most 22.5 degrees, with its control
// points 4/3 tan(step/4) of the radius along the tangents at its ends (the
// classic construction that puts the piece's middle on the circle); such a
// piece strays from the circle by less than 2e-7 of the radius (0.001 mm at
// 5 m).
#pragma once

#include <vector>

#include "drawing/drawing.h"

/// `a` as cubic Bezier pieces of at most 22.5 degrees (one piece at the
/// least): its start point, then each piece's two control points and its
/// end point (1 + 3 n points), mm.
std::vector<Point> bezier_arc(const Arc& a);
