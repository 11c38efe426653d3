// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The standard rectangular waveguides by their EIA names, WR-10 to WR-2300:
// inside dimensions, broad (H-plane) by narrow (E-plane) side. The number of
// the name is the broad side in hundredths of an inch, rounded; the sides are the
// standard's inch values, exactly, times 25.4 mm.
#pragma once

#include <optional>
#include <string>

struct WaveguideSize {
  double broad_mm;
  double narrow_mm;
};

/// Whether `name` begins as a standard guide's name does: "WR" in any case.
bool has_waveguide_prefix(const std::string& name);

/// The guide named `name`: "WR90", "WR-90", "wr90" and the like; empty for
/// a name not in the table.
std::optional<WaveguideSize> standard_waveguide(const std::string& name);
