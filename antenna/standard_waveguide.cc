// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/standard_waveguide.h"

#include <cctype>

#include "console/units.h"

namespace {

// Finds a waveguide's inside dimensions from its name. The prefix test gates the lookup, what
// follows the prefix is compared as text with a constant table in inches, and the matching row is
// converted to millimetres on return.
struct Entry {
  const char* number;  // the name without "WR" and its dash
  double broad_in, narrow_in;
};

constexpr Entry kGuides[] = {
    {"2300", 23, 11.5},
    {"2100", 21, 10.5},
    {"1800", 18, 9},
    {"1500", 15, 7.5},
    {"1150", 11.5, 5.75},
    {"975", 9.75, 4.875},
    {"770", 7.7, 3.85},
    {"650", 6.5, 3.25},
    {"510", 5.1, 2.55},
    {"430", 4.3, 2.15},
    {"340", 3.4, 1.7},
    {"284", 2.84, 1.34},
    {"229", 2.29, 1.145},
    {"187", 1.872, 0.872},
    {"159", 1.59, 0.795},
    {"137", 1.372, 0.622},
    {"112", 1.122, 0.497},
    {"102", 1.02, 0.51},
    {"90", 0.9, 0.4},
    {"75", 0.75, 0.375},
    {"62", 0.622, 0.311},
    {"51", 0.51, 0.255},
    {"42", 0.42, 0.17},
    {"34", 0.34, 0.17},
    {"28", 0.28, 0.14},
    {"22", 0.224, 0.112},
    {"19", 0.188, 0.094},
    {"15", 0.148, 0.074},
    {"12", 0.122, 0.061},
    {"10", 0.1, 0.05},
};

}  // namespace

bool has_waveguide_prefix(const std::string& name) {
  // The length test must come first so that both characters exist; the casts keep toupper defined
  // for negative char values.
  return name.size() >= 2 &&
         std::toupper(static_cast<unsigned char>(name[0])) == 'W' &&
         std::toupper(static_cast<unsigned char>(name[1])) == 'R';
}

std::optional<WaveguideSize> standard_waveguide(const std::string& name) {
  if (!has_waveguide_prefix(name)) return std::nullopt;
  std::string number = name.substr(2);  // digits in the table: no case
  // One dash at most is dropped: "WR--90" leaves "-90", which matches no row.
  if (!number.empty() && number[0] == '-') number.erase(0, 1);
  // The whole text must match, so "WR090" finds nothing; "WR-90" gives 22.86 by 10.16 mm.
  for (const Entry& g : kGuides)
    if (number == g.number)
      return WaveguideSize{g.broad_in * kMmPerInch, g.narrow_in * kMmPerInch};
  return std::nullopt;
}
