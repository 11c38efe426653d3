// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// A figure that an entry shows as words (no value, too large to compute) is
// null in the JSON object, with the entry's words beside it under the
// figure's name without its unit: "gain_dbi": null, "gain_words": "...".
#pragma once

#include <optional>
#include <string>

class JsonWriter;

/// `key` without a unit at its end (_mm, _db, _dbi, _deg, _k, _percent,
/// _wavelengths) and with "_words": where the words of a figure go.
std::string words_key(const std::string& key);

/// `value` under `key`; without a value (or with NaN or an infinity), null
/// under `key` and `words` under words_key(key).
void number_or_words(JsonWriter& j, const std::string& key,
                     std::optional<double> value, const std::string& words);
