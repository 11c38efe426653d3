// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The options every command shares that the antenna record's questions ask:
// --freq MHZ (get_freq) and --guide for a rectangular waveguide (get_wg).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "antenna/standard_waveguide.h"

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

/// The --guide of a rectangular guide as typed: a standard guide by name in
/// `standard` (its sides exact, mm), or else its two sides as typed in
/// `sides`, each a plain decimal, for the caller to read in its unit.
/// False after the usage error ("unknown waveguide 'WR-91'", "--guide needs
/// H_WG,E_WG or a standard guide such as WR90, not '...'").
bool read_guide_sides(Command& cmd, std::optional<WaveguideSize>& standard,
                      std::vector<std::string>& sides);

/// The --guide of a circular guide as typed, its one diameter: a standard
/// rectangular guide's name is refused ("a conical horn's --guide is the
/// circular guide's diameter, not 'WR90'"), anything but one plain decimal
/// is a usage error naming `names`. False after the usage error.
bool read_guide_diameter(Command& cmd, const char* names, std::string& typed);
