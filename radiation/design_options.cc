// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "radiation/design_options.h"

#include <optional>

#include "antenna/guide_option.h"
#include "console/command.h"

bool read_lengths(Command& cmd, const char* option,
                  const std::vector<std::string>& typed, bool inches,
                  std::vector<double>& mm) {
  const double unit = inches ? 25.4 : 1.0;
  mm.clear();
  for (const std::string& item : typed) {
    double v = 0;
    if (!cmd.number(option, item, Range::any(), v)) return false;
    mm.push_back(v * unit);
  }
  return true;
}

bool read_design_options(Command& cmd, double freq_mhz, bool inches,
                         HornDesign& d) {
  const bool horn = cmd.has("horn"), cone = cmd.has("cone");
  if (horn && cone)
    return cmd.usage("--horn and --cone name two horns; give one");
  if (!horn && !cone)
    return cmd.usage("no horn: give a TEMPLATE, or --horn or --cone");
  if (!cmd.has("freq"))
    return cmd.usage("--freq is needed with --horn and --cone");
  if (!cmd.has("guide"))
    return cmd.usage("--guide is needed with --horn and --cone");
  d.freq_mhz = freq_mhz;
  std::vector<std::string> typed;
  std::vector<double> mm;
  if (cone) {
    d.kind = HornKind::conical;
    std::string diameter;
    if (!read_guide_diameter(cmd, "the circular waveguide's diameter",
                             diameter) ||
        !read_lengths(cmd, "--guide", {diameter}, inches, mm))
      return false;
    d.guide_h = mm[0];
    if (!cmd.items("cone", 2, "APERTURE_DIAMETER,AXIAL_LENGTH", typed) ||
        !read_lengths(cmd, "--cone", typed, inches, mm))
      return false;
    d.aperture_h = mm[0];
    d.axial_length = mm[1];
    return true;
  }
  d.kind = HornKind::pyramidal;
  std::optional<WaveguideSize> standard;
  if (!read_guide_sides(cmd, standard, typed)) return false;
  if (standard) {
    d.guide_h = standard->broad_mm;
    d.guide_e = standard->narrow_mm;
  } else {
    if (!read_lengths(cmd, "--guide", typed, inches, mm)) return false;
    d.guide_h = mm[0];
    d.guide_e = mm[1];
  }
  if (!cmd.items("horn", 3, "H_APERTURE,E_APERTURE,AXIAL_LENGTH", typed) ||
      !read_lengths(cmd, "--horn", typed, inches, mm))
    return false;
  d.aperture_h = mm[0];
  d.aperture_e = mm[1];
  d.axial_length = mm[2];
  return true;
}
