// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/option_items.h"

#include "console/options.h"

std::optional<std::vector<std::string>> number_items(const std::string& text,
                                                     std::size_t least,
                                                     std::size_t most) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // The item is stored before it is checked, as typed, so the caller can quote it or parse it
    // again.
    items.push_back(text.substr(
        start, comma == std::string::npos ? std::string::npos : comma - start));
    NumberFault fault = NumberFault::kNotDecimal;
    // "1e999" fails to parse but is kept, as its fault is kTooLarge. An empty item, as after the
    // comma in "30,", is not a decimal and refuses the whole list.
    if (!parse_decimal(items.back(), &fault) && fault != NumberFault::kTooLarge)
      return std::nullopt;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (items.size() < least || items.size() > most) return std::nullopt;
  return items;
}
