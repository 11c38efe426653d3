// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entries C, G and W: the conical horns.
#pragma once

class Console;

/// Entry C: calculations and template for a conical horn of given size.
void conhorn(Console& con);

/// Entry G: the optimum conical horn for a gain, and its template.
void con_opt(Console& con);

/// Entry W: the W2IMU dual-mode feedhorn, and the template of its flare.
void imu_horn(Console& con);
