// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// A horn given on the command line instead of by a template: the options
// --freq, --guide and --horn or --cone that `kovris pattern` and `kovris
// simulate` both take.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pattern/horn_design.h"

struct DesignOptions {
  std::optional<double> freq;
  std::optional<std::string> guide, horn, cone;
  bool inches = false;
};

/// The comma-separated plain decimals of `text`, `count` of them; the usage
/// message (naming `option` and what it needs, `names`) when one is missing
/// or not a number.
std::optional<std::string> parse_list(const std::string& option,
                                      const std::string& text, std::size_t count,
                                      std::vector<double>& values, const char* names);

/// The design the options give, lengths in mm; a usage message (one
/// sentence, no line end) when they give none or a wrong one.
std::optional<std::string> design_from_options(const DesignOptions& r, HornDesign& d);

/// Why `d`, read from the options `r`, is no horn (horn_design_fault), as
/// one line that names the option and, for an item of a list, the item it
/// refuses: "--horn: the H-plane aperture 20 is not accepted here: no
/// horn: the H-plane aperture is narrower than the waveguide"; lengths in
/// its words in `unit`. Empty when `d` is a horn.
std::string option_design_fault(const DesignOptions& r, const HornDesign& d,
                                LengthUnit unit);
