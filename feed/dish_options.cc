// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/dish_options.h"

#include <cmath>

#include "console/number_text.h"
#include "console/units.h"

// Turns the dish options of a command line into one checked request. Each number goes through a
// single helper that parses it and holds it to a range; the options are checked against one
// another only once their values are read. The first fault found comes back as the text of the
// usage error, and an empty result means success. After a fault the caller's struct may be partly
// filled.
const std::vector<OptionSpec> kDishWholeOptions = {
    {"surface-rms", "MM"},     {"elevation", "DEG"},
    {"sky-temp", "K"},         {"ground-temp", "K"},
    {"e-plane", "vertical|horizontal"},
    {"receiver-temp", "K"},    {"receiver-nf", "DB"},
    {"line-loss", "DB"},       {"dish-plot", "FILE"}};

namespace {

/// The number of option `name`, when given, checked against [lo, hi].
std::optional<std::string> number(const Options& o, const char* name,
                                  double lo, double hi, const std::string& range,
                                  std::optional<double>& into) {
  const std::string* text = o.value(name);
  // An option not given is no fault: `into` stays as it was, and its being empty tells the caller
  // so.
  if (!text) return std::nullopt;
  const std::optional<double> v = parse_decimal(*text);
  if (!v) return std::string("--") + name + " needs a number, not '" + *text + "'";
  // Negated so that a NaN, for which both comparisons are false, is refused too; both ends of the
  // range are allowed.
  if (!(*v >= lo && *v <= hi))
    return std::string("--") + name + " must be " + range + ", not '" + *text + "'";
  into = v;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> read_dish_whole_options(const Options& o,
                                                   bool inches,
                                                   bool dish_given,
                                                   DishWholeOptions& into) {
  DishWholeRequest& r = into.request;
  r.inches = inches;
  const double unit = inches ? kMmPerInch : 1.0;
  std::optional<double> rms, sky, ground, line;
  // Temperatures, losses and the surface error from 0 to figures no dish
  // comes near; a noise figure of 0 dB is a receiver at 0 K.
  const double big = 1e6;
  const std::string from0 = "from 0 to 1000000";
  // The limit is in the unit typed, since the conversion to mm follows the check: 1000 mm is 1000
  // / 25.4 = 39.37 inches.
  if (auto bad = number(o, "surface-rms", 0, (inches ? 1000 / kMmPerInch : 1000),
                        inches ? "from 0 to " + plain_number(1000 / kMmPerInch, 5) + " inches"
                               : std::string("from 0 to 1000 mm"),
                        rms))
    return bad;
  if (rms) r.surface_rms_mm = *rms * unit;
  if (auto bad = number(o, "elevation", 0, 90, "from 0 to 90 degrees", r.elevation_deg))
    return bad;
  if (auto bad = number(o, "sky-temp", 0, big, from0 + " K", sky)) return bad;
  if (auto bad = number(o, "ground-temp", 0, big, from0 + " K", ground)) return bad;
  if (sky) r.sky_k = *sky;
  if (ground) r.ground_k = *ground;
  if (const std::string* plane = o.value("e-plane")) {
    if (*plane == "vertical") r.e_plane_vertical = true;
    else if (*plane == "horizontal") r.e_plane_vertical = false;
    else return "--e-plane is vertical or horizontal, not '" + *plane + "'";
  }
  if (auto bad = number(o, "receiver-temp", 0, big, from0 + " K", r.receiver_k))
    return bad;
  if (auto bad = number(o, "receiver-nf", 0, 100, "from 0 to 100 dB", r.receiver_nf_db))
    return bad;
  if (auto bad = number(o, "line-loss", 0, 100, "from 0 to 100 dB", line)) return bad;
  if (line) r.line_loss_db = *line;
  if (const std::string* plot = o.value("dish-plot")) into.plot = *plot;

  // Checked after the values, so --elevation 95 without --dish is reported as out of range, not as
  // lacking the dish.
  for (const OptionSpec& s : kDishWholeOptions)
    if (o.has(s.name) && !dish_given)
      return std::string("--") + s.name + " needs the dish's --dish";
  // What counts is that both were given, not their values: a receiver of 0 K is still a receiver.
  if (r.receiver_k && r.receiver_nf_db)
    return "--receiver-temp and --receiver-nf name two receivers; give one";
  // An elevation of 0, the horizon, counts as given. --surface-rms and --dish-plot need only the
  // dish.
  for (const char* name : {"sky-temp", "ground-temp", "e-plane", "receiver-temp",
                           "receiver-nf", "line-loss"})
    if (o.has(name) && !r.elevation_deg)
      return std::string("--") + name + " needs the dish's --elevation";
  if (o.has("line-loss") && !r.receiver_k && !r.receiver_nf_db)
    return "--line-loss needs the receiver's --receiver-temp or --receiver-nf";
  return std::nullopt;
}
