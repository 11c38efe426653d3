// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/support/inch_text.h"

#include <cmath>
#include <cstdlib>
#include <regex>

#include "dialogue/support/kovris_run.h"

namespace {

struct Number {
  std::string text;
  int decimals = 0;
  bool length = false;  ///< followed by " mm" or " inches"
};

/// The line's words with each number as "#" and each length's unit as
/// "LEN", and its numbers in order.
std::string skeleton(const std::string& line, std::vector<Number>& numbers) {
  // Group 1 is the number, group 2 its digits after the point and group 3 the unit, which counts
  // only when one space away and not the start of a longer word. "12.50 mm" gives text "12.50", 2
  // decimals and length true.
  static const std::regex number(R"(([-+]?\d+(?:\.(\d+))?)( (?:mm|inches)(?![A-Za-z_]))?)");
  std::string out;
  std::size_t last = 0;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    out += line.substr(last, m.position() - last);
    // The unit is swallowed with the number, so "3 mm" and "0.12 inches" both become "# LEN",
    // while a length facing a bare number makes the skeletons differ.
    out += m[3].matched ? "# LEN" : "#";
    numbers.push_back({m[1].str(), static_cast<int>(m[2].length()), m[3].matched});
    last = m.position() + m.length();
  }
  return out + line.substr(last);
}

bool starts_with(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::string inch_text_faults(const std::string& mm, const std::string& in,
                             const std::vector<std::string>& free) {
  std::string faults;
  static const std::regex mm_word(R"((^|[^A-Za-z_])mm([^A-Za-z_]|$))");
  const std::vector<std::string> a = split_lines(mm), b = split_lines(in);
  // Done ahead of the line count, so a leftover mm is reported even when the texts cannot be
  // paired line by line.
  for (const std::string& line : b)
    if (std::regex_search(line, mm_word)) faults += "a length in mm: " + line + "\n";
  if (a.size() != b.size())
    return faults + std::to_string(a.size()) + " lines in mm, " + std::to_string(b.size()) +
           " in inches\n";
  for (std::size_t k = 0; k < a.size(); ++k) {
    std::vector<Number> x, y;
    const std::string sx = skeleton(a[k], x), sy = skeleton(b[k], y);
    // Numbers are paired by their place in the line, so where the words differ they are not
    // compared.
    if (sx != sy) {
      faults += "other words:\n  " + a[k] + "\n  " + b[k] + "\n";
      continue;
    }
    bool is_free = false;
    for (const std::string& f : free) is_free = is_free || starts_with(a[k], f);
    const bool fixed = starts_with(a[k], "# phase centre") || starts_with(a[k], "# at the focus");
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (!x[i].length) {
        if (!is_free && x[i].text != y[i].text)
          faults += "the figure " + y[i].text + " for " + x[i].text + ":\n  " + b[k] + "\n";
        continue;
      }
      const double mm_value = std::strtod(x[i].text.c_str(), nullptr);
      const double in_value = std::strtod(y[i].text.c_str(), nullptr);
      // One last place of each figure, in mm: "100.0" against "3.94" allows 0.1 + 0.254 = 0.354,
      // and 3.94 * 25.4 = 100.076 is within it.
      const double places = std::pow(10.0, -x[i].decimals) + 25.4 * std::pow(10.0, -y[i].decimals);
      // The factor 1 + 1e-9 keeps floating-point rounding from failing a difference right on the
      // limit.
      if (!(std::fabs(in_value * 25.4 - mm_value) <= places * (1 + 1e-9)))
        faults += y[i].text + " inches is not " + x[i].text + " mm:\n  " + b[k] + "\n";
      // On these lines "12.3" mm needs three decimals, such as "0.484" inches.
      if (fixed && y[i].decimals != x[i].decimals + 2)
        faults += y[i].text + " inches is not to two decimals more than " + x[i].text +
                  " mm:\n  " + b[k] + "\n";
    }
  }
  return faults;
}
