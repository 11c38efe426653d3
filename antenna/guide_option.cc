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

bool read_rectangular_guide(Command& cmd, Antenna& a) {
  const std::string* text = cmd.needed("guide");
  if (text == nullptr) return false;
  if (const auto wg = standard_waveguide(*text)) {
    a.H_wg = wg->broad_mm;
    a.E_wg = wg->narrow_mm;
  } else {
    if (has_waveguide_prefix(*text))
      return cmd.usage("unknown waveguide '" + *text + "'");
    std::vector<std::string> sides;
    if (!cmd.items("guide", 2, "H_WG,E_WG or a standard guide such as WR90",
                   sides))
      return false;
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
    return cmd.refuse(Subject("--guide"), *text, kGuideOutOfRange);
  return true;
}
