// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The W2IMU dual-mode feedhorn as the field solver builds it: entry W's own
// design (antenna/w2imu_design.h: the input guide, the cone to the aperture
// diameter at the flare half-angle 44.6 deg x lambda / D, the phasing
// section in which TE11 and TM11 come 0.75 cycle apart), with the words the
// simulate command refuses a pair of diameters in.
//
// Lengths in mm, frequency in MHz.
#pragma once

#include <optional>
#include <string>

#include "antenna/w2imu_design.h"

/// The geometry of the feed of input diameter `guide` and aperture
/// `aperture` at `freq_mhz`; empty with `why` (one sentence) when the input
/// guide is cut off, the aperture no wider than it, or too small to carry
/// TM11; the diameters in `why` in mm, or in inches of exactly 25.4 mm
/// when they were typed in inches (`inches`).
std::optional<W2imuGeometry> w2imu_geometry(double freq_mhz, double guide, double aperture,
                                            std::string& why, bool inches = false);
