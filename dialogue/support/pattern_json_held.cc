// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/support/pattern_json_held.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "console/json_words.h"
#include "dialogue/support/commands.h"

// Holds the flat path-to-text map of a JSON object against the lines a run printed. The checks
// that compare a path's value first enter the path in held_, and all_held then reports numbers
// whose path never got there, so it has to run after all the others. The free functions find a
// line by its beginning, cut its figures out as text, pick them by position and pass them to the
// checks. Figures stay text up to that point because the decimals printed set the tolerance.
JsonHeld::JsonHeld(std::map<std::string, std::string> values) : values_(std::move(values)) {}

std::string JsonHeld::raw(const std::string& path) const {
  const auto it = values_.find(path);
  return it == values_.end() ? "" : it->second;
}

// Values are JSON text, so a string still has its opening quote. Strings, null, true, false and
// missing paths give NaN, where strtod would give 0 for them; the NaN then fails the comparisons
// in printed, near and exact.
double JsonHeld::number(const std::string& path) const {
  const std::string v = raw(path);
  if (v.empty() || v == "null" || v == "true" || v == "false" || v[0] == '"') return std::nan("");
  return std::strtod(v.c_str(), nullptr);
}

void JsonHeld::printed(const std::string& path, const std::string& text, double scale) {
  // Marked before the comparison, so a figure that differs is reported here and not a second time
  // by all_held.
  held_.insert(path);
  ASSERT_TRUE(has(path)) << "no " << path << " for the text's " << text;
  // The tolerance comes from the text: "4.65" has two decimals, so half is 0.005 and 4.645 to
  // 4.655 is accepted; "290" has none, so half is 0.5.
  const std::size_t point = text.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  const double half = 0.5 * std::pow(10.0, -decimals);
  const double shown = std::strtod(text.c_str(), nullptr);
  // The small relative and absolute slack lets a value through that sits right on the rounding
  // boundary, where binary fractions can put the difference a hair above half.
  EXPECT_LE(std::fabs(number(path) * scale - shown), half * (1 + 1e-9) + 1e-12)
      << path << " = " << raw(path) << " (x " << scale << "), the text " << text;
}

void JsonHeld::near(const std::string& path, double value, double tolerance) {
  held_.insert(path);
  ASSERT_TRUE(has(path)) << "no " << path;
  EXPECT_NEAR(number(path), value, tolerance) << path;
}

void JsonHeld::exact(const std::string& path, double value) {
  held_.insert(path);
  ASSERT_TRUE(has(path)) << "no " << path;
  EXPECT_EQ(number(path), value) << path << " = " << raw(path);
}

void JsonHeld::words(const std::string& path, const std::string& text) {
  held_.insert(path);
  EXPECT_EQ(raw(path), "null") << path;
  // Only the last component of the path goes through words_key; what stands before it is kept, so
  // "dish.gain_dbi" splits into "dish." and "gain_dbi". Without a dot rfind gives npos, which plus
  // 1 wraps to 0: the prefix is then empty and the whole path is the key.
  const std::string w = path.substr(0, path.rfind('.') + 1) +
                        words_key(path.substr(path.rfind('.') + 1));
  EXPECT_EQ(raw(w), "\"" + text + "\"") << w;
}

void JsonHeld::is(const std::string& path, const std::string& json) {
  held_.insert(path);
  EXPECT_EQ(raw(path), json) << path;
}

// Looks only for the index just past the end, "[3]" when three entries are expected, and marks
// nothing as held.
void JsonHeld::no_more(const std::string& array, std::size_t count) const {
  EXPECT_FALSE(has(array + "[" + std::to_string(count) + "]")) << array << " has more than "
                                                                << count << " entries";
}

void JsonHeld::all_held() const {
  // The figures by the rule every command's table is held to; the inputs
  // too, each echoed as typed (dialogue/support/pattern_json_input.h).
  EXPECT_EQ(unheld_figures(values_, held_), "");
  for (const auto& [path, v] : values_) {
    // A leading digit or minus tells a number from the other JSON texts, which begin with a quote
    // or are null, true or false.
    const bool numeric = !v.empty() && (std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '-');
    if (numeric && path.compare(0, 6, "input.") == 0) {
      EXPECT_TRUE(held_.count(path)) << "no check held " << path << " = " << v;
    }
  }
}

std::vector<std::string> number_texts(const std::string& text) {
  std::vector<std::string> v;
  for (std::size_t i = 0; i < text.size();) {
    const auto digit = [&](std::size_t k) {
      return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
    };
    // Digits right after a letter are skipped as a group; skipping only the first would leave the
    // second 1 of "S11" to be read as a number.
    const bool after_word = i > 0 && std::isalpha(static_cast<unsigned char>(text[i - 1]));
    // A minus counts only at the start or after a blank, so "1-2" gives "1" and "2", and "-14.66"
    // after a blank keeps its sign.
    const bool sign = text[i] == '-' && digit(i + 1) && (i == 0 || text[i - 1] == ' ');
    if (after_word && digit(i)) {
      while (digit(i)) ++i;
      continue;
    }
    if (!sign && !digit(i)) {
      ++i;
      continue;
    }
    // Character i is a sign or digit already tested. A point is taken only with a digit after it,
    // so "7.41." gives "7.41" and leaves the full stop out.
    std::size_t j = i + 1;
    while (digit(j) || (text[j] == '.' && digit(j + 1))) ++j;
    v.push_back(text.substr(i, j - i));
    i = j;
  }
  return v;
}

// Callers also use the empty result to tell that an optional line was not printed.
std::string line_starting(const std::string& text, const std::string& start) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.compare(0, start.size(), start) == 0) return line;
  return "";
}

namespace {

/// Whether the line gives its lengths in inches (after --inches).
bool inches_in(const std::string& line) { return line.find(" inches") != std::string::npos; }

/// "E x, H y" after `label` in `line`: the E and H parts.
std::pair<std::string, std::string> planes_of(const std::string& part) {
  // Whatever stands before "E " is dropped: "-3 dB beamwidth E 4.65 deg, H 4.70 deg" gives "4.65
  // deg" and "4.70 deg", so the 3 of the label is not read as a figure.
  const std::size_t e = part.find("E "), h = part.find(", H ");
  if (e == std::string::npos || h == std::string::npos) return {"", ""};
  return {part.substr(e + 2, h - e - 2), part.substr(h + 4)};
}

/// A figure "12.3 deg" or its words.
void figure_or_words(JsonHeld& j, const std::string& path, const std::string& shown,
                     const std::string& unit) {
  // A figure is one number followed by nothing but the unit. A text such as "over 90 deg" also
  // ends in the unit and has one number, but its first character that is not part of a number
  // stands at 0, not where the unit begins, so it is held as words.
  if (shown.size() > unit.size() && shown.compare(shown.size() - unit.size(), unit.size(), unit) == 0 &&
      number_texts(shown).size() == 1 && shown.find_first_not_of("-0123456789.") == shown.size() - unit.size())
    j.printed(path, number_texts(shown)[0]);
  else
    j.words(path, shown);
}

void hold_beamwidths(JsonHeld& j, const std::string& prefix, const std::string& lines,
                     const std::string& start, const std::string& key) {
  const std::string line = line_starting(lines, start);
  ASSERT_FALSE(line.empty()) << start;
  const auto [e, h] = planes_of(line.substr(start.size()));
  figure_or_words(j, prefix + key + "_e_deg", e, " deg");
  figure_or_words(j, prefix + key + "_h_deg", h, " deg");
}

void hold_phase_centres(JsonHeld& j, const std::string& prefix, const std::string& lines) {
  const std::string line = line_starting(lines, "# phase centre (fit ");
  ASSERT_FALSE(line.empty());
  const std::size_t colon = line.find("): ");
  // Cut before the colon, so that the centres after it are not counted. Two numbers are one range
  // for both planes, four are a pair for E and then one for H; the keys hold the second of each
  // pair.
  const std::vector<std::string> fit = number_texts(line.substr(0, colon));
  ASSERT_TRUE(fit.size() == 2 || fit.size() == 4) << line;
  j.printed(prefix + "phase_centre_fit_e_deg", fit[1]);
  j.printed(prefix + "phase_centre_fit_h_deg", fit.size() == 2 ? fit[1] : fit[3]);
  const std::string rest = line.substr(colon + 3);
  const char* planes[] = {"e", "h", "mean"};
  // One sentence stands in for all six figures: the mm keys carry it as their words, while the
  // wavelengths keys are plain null.
  if (rest == "the pattern carries no power there to fit") {
    for (const char* p : planes) {
      j.words(prefix + "phase_centre_" + p + "_mm", rest);
      j.is(prefix + "phase_centre_" + p + "_wavelengths", "null");
    }
    return;
  }
  const std::vector<std::string> n = number_texts(rest);
  ASSERT_EQ(n.size(), 6u) << line;
  // With --inches the text gives the centres in inches, the JSON in mm.
  const double scale = inches_in(line) ? 1 / 25.4 : 1;
  // The numbers come in pairs, length then wavelengths, for E, H and the mean: H, k = 1, reads
  // n[2] and n[3]. Only the length depends on the unit, so only it is scaled.
  for (int k = 0; k < 3; ++k) {
    j.printed(prefix + "phase_centre_" + planes[k] + "_mm", n[2 * k], scale);
    j.printed(prefix + "phase_centre_" + planes[k] + "_wavelengths", n[2 * k + 1]);
  }
}

/// One plane's part of the dish pattern's line: "4.65 deg", "-14.66 dB at
/// 7.41 deg" or the words.
void dish_plane_part(JsonHeld& j, const std::string& path, const std::string& part,
                     const std::string& sidelobe_angle) {
  // An empty sidelobe_angle means the figure has no angle beside it, so one number is expected
  // instead of two.
  if (part == "none within ten beamwidths") {
    j.words(path, part);
    if (!sidelobe_angle.empty()) j.is(sidelobe_angle, "null");
    return;
  }
  const std::vector<std::string> n = number_texts(part);
  ASSERT_EQ(n.size(), sidelobe_angle.empty() ? 1u : 2u) << part;
  j.printed(path, n[0]);
  if (!sidelobe_angle.empty()) j.printed(sidelobe_angle, n[1]);
}

// Lines that belong to every dish summary are asserted; for the optional ones a missing line
// requires a missing key. A failed ASSERT leaves only this function, and the caller goes on.
void hold_dish(JsonHeld& j, const std::string& d, const std::string& lines) {
  // The f/D line carries the rim angle too. Without it the angle has a line of its own, and the
  // JSON must have no f/D.
  const std::string fd = line_starting(lines, "# f/D ");
  if (!fd.empty()) {
    const std::vector<std::string> n = number_texts(fd);
    ASSERT_EQ(n.size(), 2u) << fd;
    j.printed(d + "f_over_d", n[0]);
    j.printed(d + "rim_angle_deg", n[1]);
  } else {
    const std::string rim = line_starting(lines, "# rim angle ");
    ASSERT_FALSE(rim.empty());
    EXPECT_FALSE(j.has(d + "f_over_d"));
    j.printed(d + "rim_angle_deg", number_texts(rim)[0]);
  }
  const std::vector<std::string> rim = number_texts(line_starting(lines, "# level at the rim: "));
  ASSERT_EQ(rim.size(), 2u);
  j.printed(d + "rim_level_e_db", rim[0]);
  j.printed(d + "rim_level_h_db", rim[1]);
  // A line showing -1.43 dB goes with 1.43 under the key; the scale of -1 turns the key's value
  // back before the two are compared.
  const std::vector<std::string> taper =
      number_texts(line_starting(lines, "# edge taper with space attenuation "));
  ASSERT_EQ(taper.size(), 3u);
  // The line gives the spreading as the loss it adds (negative dB); the
  // key as the dish command's positive attenuation.
  j.printed(d + "space_attenuation_db", taper[0], -1);
  j.printed(d + "edge_taper_e_db", taper[1]);
  j.printed(d + "edge_taper_h_db", taper[2]);
  const std::string focus = line_starting(lines, "# at the focus: ");
  // The hyphens of "(--focus-offset)" have no digit after them, so the option's name does not
  // disturb the count.
  ASSERT_EQ(number_texts(focus).size(), 1u) << focus;
  j.printed(d + "focus_point_mm", number_texts(focus)[0], inches_in(focus) ? 1 / 25.4 : 1);
  j.is(d + "focus_point_given",
       focus.find("(--focus-offset)") != std::string::npos ? "true" : "false");
  const std::vector<std::string> eff = number_texts(line_starting(lines, "# efficiency: "));
  ASSERT_EQ(eff.size(), 5u);
  const char* factors[] = {"spillover", "illumination", "phase", "polarisation", "aperture"};
  for (int k = 0; k < 5; ++k) j.printed(d + factors[k] + "_efficiency", eff[k]);

  const std::string dish = line_starting(lines, "# dish ");
  const std::string pattern = line_starting(lines, "# dish pattern: ");
  // "# dish " also begins the "# dish pattern: " line. When the two searches find the same line,
  // no line for the dish itself was printed.
  if (dish.empty() || dish == pattern) {
    EXPECT_FALSE(j.has(d + "diameter_mm"));
    return;
  }
  const std::vector<std::string> n = number_texts(dish);
  ASSERT_FALSE(n.empty());
  j.printed(d + "diameter_mm", n[0], inches_in(dish) ? 1 / 25.4 : 1);
  if (dish.find(": no gain: the feed puts no power on it") != std::string::npos) {
    j.words(d + "gain_dbi", "no gain: the feed puts no power on it");
    j.words(d + "beamwidth_deg", "no gain: the feed puts no power on it");
    EXPECT_TRUE(pattern.empty());
  } else {
    // The third number, n[2], is held to no key here.
    ASSERT_GE(n.size(), 4u) << dish;
    j.printed(d + "gain_dbi", n[1]);
    j.printed(d + "beamwidth_deg", n[3]);
  }
  if (pattern.empty()) {
    EXPECT_FALSE(j.has(d + "pattern.beamwidth_e_deg"));
    return;
  }
  // "-3 dB beamwidth E ..., H ...; first null E ..., H ...; first sidelobe
  // E ..., H ..."
  std::vector<std::string> parts;
  // 16 is the length of "# dish pattern: ". The last part has no "; " after it: substr then takes
  // the whole rest, and the loop ends once that part is stored.
  for (std::string rest = pattern.substr(16);;) {
    const std::size_t semi = rest.find("; ");
    parts.push_back(rest.substr(0, semi));
    if (semi == std::string::npos) break;
    rest = rest.substr(semi + 2);
  }
  ASSERT_EQ(parts.size(), 3u) << pattern;
  const struct {
    const char* key;
    bool sidelobe;
  } figures[] = {{"beamwidth", false}, {"first_null", false}, {"first_sidelobe", true}};
  // The parts are matched by their order, not by their words. The third gives
  // "first_sidelobe_e_db" for the level and "first_sidelobe_e_deg" for its angle.
  for (int k = 0; k < 3; ++k) {
    const auto [e, h] = planes_of(parts[k]);
    const std::string key = d + "pattern." + figures[k].key;
    const char* unit = figures[k].sidelobe ? "_db" : "_deg";
    dish_plane_part(j, key + "_e" + unit, e, figures[k].sidelobe ? key + "_e_deg" : "");
    dish_plane_part(j, key + "_h" + unit, h, figures[k].sidelobe ? key + "_h_deg" : "");
  }
  const std::string surface = line_starting(lines, "# surface ");
  if (surface.empty()) {
    EXPECT_FALSE(j.has(d + "surface.ruze_loss_db"));
  } else {
    // The first number of the line is held to no key here.
    const std::vector<std::string> s = number_texts(surface);
    ASSERT_EQ(s.size(), 3u) << surface;
    j.printed(d + "surface.ruze_loss_db", s[1]);
    j.printed(d + "surface.gain_dbi", s[2]);
  }
  const std::string noise = line_starting(lines, "# noise at ");
  if (noise.empty()) {
    EXPECT_FALSE(j.has(d + "noise.antenna_temp_k"));
  } else {
    // The results are the last two of the five numbers; the three before them are not held here.
    const std::vector<std::string> s = number_texts(noise);
    ASSERT_EQ(s.size(), 5u) << noise;
    j.printed(d + "noise.antenna_temp_k", s[3]);
    j.printed(d + "noise.spillover_temp_k", s[4]);
  }
  const std::string system = line_starting(lines, "# system ");
  if (system.empty()) {
    EXPECT_FALSE(j.has(d + "system.system_temp_k"));
  } else {
    const std::vector<std::string> s = number_texts(system);
    ASSERT_EQ(s.size(), 2u) << system;
    j.printed(d + "system.system_temp_k", s[0]);
    j.printed(d + "system.g_over_t_db_per_k", s[1]);
  }
}

}  // namespace

void hold_summary(JsonHeld& j, const std::string& prefix, const std::string& lines) {
  hold_beamwidths(j, prefix, lines, "# -3 dB beamwidth: ", "beamwidth");
  hold_beamwidths(j, prefix, lines, "# -10 dB beamwidth: ", "beamwidth_10db");
  hold_phase_centres(j, prefix, lines);
  // The rim level stands in every dish summary, so its absence means that there is no dish, and
  // the JSON must then have no rim angle either.
  if (line_starting(lines, "# level at the rim: ").empty()) {
    EXPECT_FALSE(j.has(prefix + "dish.rim_angle_deg"));
    return;
  }
  hold_dish(j, prefix + "dish.", lines);
}

void hold_design_header(JsonHeld& j, const std::string& line) {
  const std::vector<std::string> n = number_texts(line);
  // at() throws when the line has no number, which fails the test instead of reading past the end.
  j.printed("design.freq_mhz", n.at(0));
  // The lengths in the text's unit, the JSON's in mm.
  const double scale = inches_in(line) ? 1 / 25.4 : 1;
  const auto length = [&](const std::string& path, const std::string& shown) {
    j.printed(path, shown, scale);
  };
  // The shape decides how many numbers follow the frequency: three for a circular guide, five for
  // a rectangular one, H before E for both guide and mouth.
  if (line.find("circular waveguide ") != std::string::npos) {
    ASSERT_EQ(n.size(), 4u) << line;
    length("design.guide_diameter_mm", n[1]);
    length("design.mouth_diameter_mm", n[2]);
    length("design.axial_length_mm", n[3]);
  } else {
    ASSERT_EQ(n.size(), 6u) << line;
    length("design.guide_h_mm", n[1]);
    length("design.guide_e_mm", n[2]);
    length("design.mouth_h_mm", n[3]);
    length("design.mouth_e_mm", n[4]);
    length("design.axial_length_mm", n[5]);
  }
  // The wavelength is the speed of light over the frequency, with the
  // program's own speed of light, 299792456 m/s (every wavelength it prints
  // is worked with that).
  j.near("design.wavelength_mm", 299792.456 / j.number("design.freq_mhz"), 1e-9);
}
