// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/json_words.h"

#include <cmath>

#include "console/json.h"

// Units are matched only at the end of the key, so "gain_dbi" cannot match "_db" and the order of
// the list does not matter.
std::string words_key(const std::string& key) {
  for (const char* unit :
       {"_mm", "_dbi", "_db", "_deg", "_k", "_percent", "_wavelengths"}) {
    const std::string u = unit;
    // The strict comparison keeps a key that is nothing but a unit whole: "_mm" becomes
    // "_mm_words", not "_words".
    if (key.size() > u.size() &&
        key.compare(key.size() - u.size(), u.size(), u) == 0)
      return key.substr(0, key.size() - u.size()) + "_words";
  }
  return key + "_words";
}

void number_or_words(JsonWriter& j, const std::string& key,
                     std::optional<double> value, const std::string& words) {
  // Finiteness is tested here because the writer would turn NaN or an infinity into null by
  // itself, without the words beside it.
  if (value && std::isfinite(*value)) {
    j.field(key, *value);
    return;
  }
  j.null_field(key);
  j.field(words_key(key), words);
}
