// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/design_options.h"

#include "console/options.h"
#include "antenna/standard_waveguide.h"

// Turns the horn options of a command line into a HornDesign in millimetres, or into one sentence
// saying what is wrong. design_from_options settles which horn is meant and that the frequency and
// guide are there, then fills the design through parse_list, which changes its vector only on
// success. An empty result means success; after a message the design may be partly filled. Whether
// the sizes make a horn is not checked here.
std::optional<std::string> parse_list(const std::string& option, const std::string& text,
                                      std::size_t count, std::vector<double>& values,
                                      const char* names) {
  const auto read = parse_decimal_list(text);
  if (!read || read->size() != count)
    return option + " needs " + names + ", not '" + text + "'";
  values = *read;
  return std::nullopt;
}

std::optional<std::string> design_from_options(const DesignOptions& r,
                                         HornDesign& d) {
  if (r.horn && r.cone) return std::string("--horn and --cone name two horns; give one");
  if (!r.horn && !r.cone) return std::string("no horn: give a TEMPLATE, or --horn or --cone");
  if (!r.freq) return std::string("--freq is needed with --horn and --cone");
  if (!r.guide) return std::string("--guide is needed with --horn and --cone");
  const double unit = r.inches ? 25.4 : 1.0;
  d.freq_mhz = *r.freq;
  std::vector<double> v;
  if (r.cone) {
    d.kind = HornKind::conical;
    // Looked up before the number is read, so that WR90 with --cone is told that a diameter is
    // wanted.
    if (standard_waveguide(*r.guide))
      return std::string("a conical horn's --guide is the circular guide's diameter, "
                   "not '" + *r.guide + "'");
    if (auto bad = parse_list("--guide", *r.guide, 1, v,
                              "the circular waveguide's diameter"))
      return bad;
    d.guide_h = v[0] * unit;
    if (auto bad = parse_list("--cone", *r.cone, 2, v,
                              "APERTURE_DIAMETER,AXIAL_LENGTH"))
      return bad;
    d.aperture_h = v[0] * unit;
    d.axial_length = v[1] * unit;
    return std::nullopt;
  }
  d.kind = HornKind::pyramidal;
  if (const auto wg = standard_waveguide(*r.guide)) {
    // The table's sides are already in millimetres, so --inches does not scale them: with WR90 it
    // applies to --horn alone.
    d.guide_h = wg->broad_mm;
    d.guide_e = wg->narrow_mm;
  } else {
    // A name that begins as a guide's does but is none.
    if (has_waveguide_prefix(*r.guide))
      return std::string("unknown waveguide '" + *r.guide + "'");
    if (auto bad = parse_list("--guide", *r.guide, 2, v,
                              "H_WG,E_WG or a standard guide such as WR90"))
      return bad;
    d.guide_h = v[0] * unit;
    d.guide_e = v[1] * unit;
  }
  // With --inches, 4,3,6 becomes 101.6, 76.2 and 152.4 mm.
  if (auto bad = parse_list("--horn", *r.horn, 3, v,
                            "H_APERTURE,E_APERTURE,AXIAL_LENGTH"))
    return bad;
  d.aperture_h = v[0] * unit;
  d.aperture_e = v[1] * unit;
  d.axial_length = v[2] * unit;
  return std::nullopt;
}
