// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entries of the parabolic dishes.
#pragma once

class Console;

/// Entry D: a prime-focus dish from its diameter and depth (or f/D): focal
/// length, feed illumination, feed horn, gain, and the profile template.
void pdish(Console& con);

/// Entry O: an offset dish from four measurements: focal point, tilt, feed
/// angles and gain.
void odish(Console& con);

/// Entry T: an offset dish found by fitting a parabola to more measured
/// points.
void o_curfit(Console& con);
