// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/json_words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "console/json.h"

// Checks how the key for a figure's words is derived and when those words are written. The first
// test compares keys directly; the second wraps each value in an object and compares the complete
// output, so a surplus or absent words field fails as well.
TEST(JsonWords, TheWordsKeyDropsTheUnit) {
  const std::pair<const char*, const char*> cases[] = {
      {"gain_dbi", "gain_words"},
      {"space_attenuation_db", "space_attenuation_words"},
      {"source_height_mm", "source_height_words"},
      {"feed_3db_beamwidth_deg", "feed_3db_beamwidth_words"},
      {"noise_temperature_k", "noise_temperature_words"},
      {"aperture_efficiency_percent", "aperture_efficiency_words"},
      {"phase_centre_e_wavelengths", "phase_centre_e_words"},
      {"f_over_d", "f_over_d_words"},
      {"_mm", "_mm_words"},
  };
  // The last two rows are the edges: "f_over_d" has no unit to drop, and "_mm" is kept whole
  // although it consists of nothing but a unit.
  for (const auto& c : cases) EXPECT_EQ(words_key(c.first), c.second);
}

TEST(JsonWords, NullAndWordsWithoutANumber) {
  struct Case {
    std::optional<double> value;
    const char* json;
  };
  // An empty optional, an infinity and NaN must all give the same text, while 2.5 must come
  // without words.
  const Case cases[] = {
      {2.5, "{\"gain_dbi\": 2.5}\n"},
      {std::nullopt, "{\"gain_dbi\": null, \"gain_words\": \"no value\"}\n"},
      {HUGE_VAL, "{\"gain_dbi\": null, \"gain_words\": \"no value\"}\n"},
      {NAN, "{\"gain_dbi\": null, \"gain_words\": \"no value\"}\n"},
  };
  for (const Case& k : cases) {
    std::ostringstream os;
    JsonWriter j(os);
    j.begin_object();
    number_or_words(j, "gain_dbi", k.value, "no value");
    j.end_object();
    EXPECT_EQ(os.str(), k.json);
  }
}
