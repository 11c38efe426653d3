// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/support/pattern_json_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

namespace {

/// The comma-separated numbers of `text`.
std::vector<double> items(const std::string& text) {
  std::vector<double> v;
  // The last item ends at text.size(), which moves at one past it and stops the loop:
  // "22.86,10.16" has size 11, so at goes 0, 6, 12. An empty text still gives one item, 0.
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    v.push_back(std::strtod(text.substr(at, comma - at).c_str(), nullptr));
    at = comma + 1;
  }
  return v;
}

}  // namespace

void hold_input(JsonHeld& j, const std::vector<std::string>& args) {
  std::map<std::string, std::string> given;
  std::string operand;
  // Starts after the command. Other options take the next argument as their value, whatever it
  // looks like, and the extra step keeps that value from being read as the operand. An option
  // typed twice keeps its last value.
  for (std::size_t k = 1; k < args.size(); ++k) {
    if (args[k] == "--inches" || args[k] == "--json") {
      given[args[k]] = "";
    } else if (args[k].compare(0, 2, "--") == 0 && k + 1 < args.size()) {
      given[args[k]] = args[k + 1];
      ++k;
    } else {
      operand = args[k];
    }
  }
  const bool inches = given.count("--inches") != 0;
  const double unit = inches ? 25.4 : 1;
  j.is("input.inches", inches ? "true" : "false");
  auto number = [&](const std::string& key, double x) {
    // The tolerance grows with the value but not below 1e-12: 10000 is held to 1e-8. That leaves
    // room only for rounding in the conversion to mm.
    j.near("input." + key, x, 1e-12 * std::max(1.0, std::fabs(x)));
  };
  if (!operand.empty()) j.is("input.template", "\"" + operand + "\"");
  const struct {
    const char* option;
    const char* key;
    bool length;
  } numbers[] = {{"--freq", "freq_mhz", false},         {"--fd", "f_over_d", false},
                 {"--rim-angle", "rim_angle_deg", false}, {"--focus-offset", "focus_offset_mm", true},
                 {"--dish", "diameter_mm", true},         {"--surface-rms", "surface_rms_mm", true},
                 {"--elevation", "elevation_deg", false}, {"--receiver-temp", "receiver_temp_k", false},
                 {"--receiver-nf", "receiver_noise_figure_db", false},
                 {"--step", "step_deg", false},           {"--to", "to_deg", false},
                 {"--threads", "threads", false}};
  // Only the entries marked as lengths are converted: "--dish 40" with --inches is expected as
  // 1016 mm, while an angle stays as typed.
  for (const auto& n : numbers)
    if (given.count(n.option))
      number(n.key, std::strtod(given[n.option].c_str(), nullptr) * (n.length ? unit : 1));
  if (given.count("--elevation")) {
    // The scene's defaults when not given.
    number("sky_temp_k", given.count("--sky-temp") ? std::strtod(given["--sky-temp"].c_str(), nullptr) : 10);
    number("ground_temp_k",
           given.count("--ground-temp") ? std::strtod(given["--ground-temp"].c_str(), nullptr) : 290);
    j.is("input.e_plane", "\"" + (given.count("--e-plane") ? given["--e-plane"] : "vertical") + "\"");
  }
  if (given.count("--receiver-temp") || given.count("--receiver-nf"))
    number("line_loss_db",
           given.count("--line-loss") ? std::strtod(given["--line-loss"].c_str(), nullptr) : 0);
  // The step and end angle have defaults only for this command; any other is expected to echo a
  // mesh instead. A typed --step or --to was already held by the table above.
  if (args[0] == "pattern") {
    if (!given.count("--step")) number("step_deg", 1);
    if (!given.count("--to")) number("to_deg", 90);
  } else {
    j.is("input.mesh", "\"" + (given.count("--mesh") ? given["--mesh"] : "normal") + "\"");
  }
  for (const auto& [option, key] : std::map<std::string, std::string>{
           {"--plot", "plot"}, {"--dish-plot", "dish_plot"}, {"--keep", "keep"}})
    if (given.count(option)) j.is("input." + key, "\"" + given[option] + "\"");
  if (given.count("--guide")) {
    const std::string g = given["--guide"];
    j.is("input.guide", "\"" + g + "\"");
    // The standard guides these tests name, by their inside sides in mm.
    const std::map<std::string, std::vector<double>> standard = {
        {"WR90", {22.86, 10.16}}, {"WR-90", {22.86, 10.16}}};
    std::vector<double> sides = standard.count(g) ? standard.at(g) : items(g);
    // The sides from the table are in mm already, so only typed sides are converted; a WR90 given
    // with --inches stays 22.86 by 10.16.
    if (!standard.count(g))
      for (double& s : sides) s *= unit;
    // Two sides make a rectangular guide, H first; a single number is the diameter of a circular
    // one.
    if (sides.size() == 2) {
      number("guide_h_mm", sides[0]);
      number("guide_e_mm", sides[1]);
    } else {
      number("guide_diameter_mm", sides.at(0));
    }
  }
  if (given.count("--horn")) {
    const std::vector<double> h = items(given["--horn"]);
    // The order typed is H side, E side, axial length. at() throws when one is missing.
    number("mouth_h_mm", h.at(0) * unit);
    number("mouth_e_mm", h.at(1) * unit);
    number("axial_length_mm", h.at(2) * unit);
  }
  if (given.count("--cone")) {
    const std::vector<double> c = items(given["--cone"]);
    number("mouth_diameter_mm", c.at(0) * unit);
    number("axial_length_mm", c.at(1) * unit);
  }
  // Shares its key with the mouth of --cone, but gives no axial length.
  if (given.count("--dual-mode"))
    number("mouth_diameter_mm", std::strtod(given["--dual-mode"].c_str(), nullptr) * unit);
}
