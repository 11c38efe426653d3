// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/guide_option.h"

#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "antenna/standard_waveguide.h"
#include "console/command.h"

bool read_frequency(Command& cmd, Antenna& a) {
  double mhz = 0.0;
  if (!cmd.number("freq", frequency_range(), mhz)) return false;
  a.set_freq(mhz);
  return true;
}

bool read_guide_sides(Command& cmd, std::optional<WaveguideSize>& standard,
                      std::vector<std::string>& sides) {
  const std::string* text = cmd.needed("guide");
  if (text == nullptr) return false;
  standard = standard_waveguide(*text);
  if (standard) return true;
  // A name that begins as a guide's does but is none.
  if (has_waveguide_prefix(*text))
    return cmd.usage("unknown waveguide '" + *text + "'");
  return cmd.items("guide", 2, "H_WG,E_WG or a standard guide such as WR90",
                   sides);
}

bool read_guide_diameter(Command& cmd, const char* names, std::string& typed) {
  const std::string* text = cmd.needed("guide");
  if (text == nullptr) return false;
  if (standard_waveguide(*text))
    return cmd.usage(
        "a conical horn's --guide is the circular guide's diameter, not '" +
        *text + "'");
  std::vector<std::string> items;
  if (!cmd.items("guide", 1, names, items)) return false;
  typed = items[0];
  return true;
}

bool read_rectangular_guide(Command& cmd, Antenna& a) {
  std::optional<WaveguideSize> standard;
  std::vector<std::string> sides;
  if (!read_guide_sides(cmd, standard, sides)) return false;
  if (standard) {
    a.H_wg = standard->broad_mm;
    a.E_wg = standard->narrow_mm;
  } else {
    // The limits of get_wg's two questions: the broad side's only test is
    // the frequency's below; the narrow side is drawn in the templates. The
    // broad side is tested before the narrow one is read, so that of two
    // wrong sides the refusal names the first.
    const Subject broad("--guide", "the H-plane side");
    const Subject narrow("--guide", "the E-plane side");
    if (!cmd.length(broad, sides[0], Range::any(), Overflow::kPassOn,
                    a.H_wg))
      return false;
    if (!a.waveguide_suits())
      return cmd.refuse(broad, sides[0], kGuideOutOfRange);
    return cmd.length(narrow, sides[1],
                      Range::between(kMinHornDimension, kMaxHornDimension),
                      Overflow::kLength, a.E_wg);
  }
  if (!a.waveguide_suits())
    return cmd.refuse(Subject("--guide"), *cmd.options().value("guide"),
                      kGuideOutOfRange);
  return true;
}
