// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The options every command shares that the antenna record's questions ask:
// --freq MHZ (get_freq) and --guide for a rectangular waveguide (get_wg).
#pragma once

class Antenna;
class Command;

/// Reads --freq into `a` (freq and wavelength) with get_freq's range;
/// false after the usage error or refusal.
bool read_frequency(Command& cmd, Antenna& a);

/// Reads --guide into `a`'s H_wg and E_wg: "H_WG,E_WG" in the user's unit
/// with get_wg's limits, or a standard guide by name ("WR90", "WR-90", any
/// case; antenna/standard_waveguide.h), whose sides are exact whatever the
/// unit. A broad side that does not suit `a`'s wavelength is refused in
/// get_wg's words, named as --guide's H-plane side (console/subject.h); it
/// is tested before the narrow side is read, so that of two wrong sides the
/// first is named. Needs read_frequency first; false after the usage error
/// or refusal.
bool read_rectangular_guide(Command& cmd, Antenna& a);
