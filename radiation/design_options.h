// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// A horn given on the command line instead of by a template: the options
// --freq, --guide and --horn or --cone that `kovris pattern` and `kovris
// simulate` both take, read through the commands' one option reader
// (console/command.h) and its --guide (antenna/guide_option.h).
//
// Lengths are typed in mm, or in inches of exactly 25.4 mm (kMmPerInch,
// console/units.h): these commands' figures are new and are computed in
// double precision, so they do not take the entries' unit switch (whose
// inch is the float kMmPerInchFloat).
#pragma once

#include <string>
#include <vector>

#include "radiation/horn_design.h"

class Command;

/// The horn of --guide and --horn or --cone into `d`, at `freq_mhz` (the
/// number --freq gave, 0 when it was not given), lengths in inches when
/// `inches`. False after the usage error; the horn's own faults are
/// horn_design_fault's to find.
bool read_design_options(Command& cmd, double freq_mhz, bool inches,
                         HornDesign& d);

/// The lengths `typed` (plain decimals) in mm: each times kMmPerInch when
/// `inches`. False after the refusal of one too large for a double, which
/// names `option` and the item's meaning from `meanings` (none for an
/// option of one value; console/subject.h).
bool read_lengths(Command& cmd, const char* option,
                  const std::vector<std::string>& typed, bool inches,
                  std::vector<double>& mm,
                  const std::vector<const char*>& meanings = {});

/// Why the horn `d` that the options of `cmd` gave (read_design_options) is
/// no horn (horn_design_fault, its lengths in `unit`), as one line that
/// names the option and, for an item of a list, the item it refuses:
/// "--horn: the H-plane aperture 20 is not accepted here: no horn: the
/// H-plane aperture is narrower than the waveguide"; the horn as a whole
/// ("--horn: no horn: ...") where no one item is at fault. Empty when `d`
/// is a horn.
std::string option_design_fault(const Command& cmd, const HornDesign& d,
                                TypedUnit unit);
