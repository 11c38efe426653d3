// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris dish`: entry D with its answers given as options. The dish runs
// through the entry's own steps (focus, illumination, calc_gain) on the
// command's console, so the figures and their digits are the dialogue's.
#include "dish/entries.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "antenna/guide_option.h"
#include "console/command.h"
#include "console/json_words.h"
#include "console/units.h"
#include "dish/dish.h"
#include "dish/dish_feed.h"
#include "dish/dish_template.h"

using kovris::crad;

namespace {

constexpr const char kDishHelp[] =
    "Usage: kovris dish --freq MHZ --diameter D (--fd F/D | --depth DEPTH)\n"
    "                   [--template FILE [--description TEXT]] [--inches] "
    "[--json]\n"
    "\n"
    "A prime-focus parabolic dish (menu entry D): focal length, the angle "
    "the rim\n"
    "subtends at the focus, space attenuation, the feed taper for 10 dB "
    "edge\n"
    "illumination, a simple feed horn for it, and the gain at 50 % "
    "efficiency.\n"
    "\n"
    "  --freq MHZ          the frequency\n"
    "  --diameter D        the dish diameter\n"
    "  --fd F/D            its f/D ratio, or\n"
    "  --depth DEPTH       its depth at the centre, from a straightedge "
    "across\n"
    "                      the rim\n"
    "  --template FILE     also write the profile template; FILE's ending "
    "picks the\n"
    "                      form (.ps, .pdf, .svg, .dxf)\n"
    "  --description TEXT  the template's description line (empty if not "
    "given)\n"
    "  --inches            lengths are in inches (default mm)\n"
    "  --json              one JSON object (lengths in mm) instead of the "
    "report\n"
    "  --help              this text\n"
    "Refused values and usage errors: one line on the standard error, "
    "status 2.\n";

/// A number, or null and the words the report says in its place.
void value_or_words(JsonWriter& j, const std::string& key, double value,
                    const char* words) {
  // The words decide, not the value: a feed that stopped early leaves its later fields at 0, and
  // that 0 would otherwise go out as a real figure.
  if (words == nullptr)
    j.field(key, value);
  else
    number_or_words(j, key, std::nullopt, words);
}

}  // namespace

// Runs in stages, each relying on the one before: which options go together, then their values,
// then the dish's own steps, then the template, and last the closing output. The feed and gain
// steps need the focal length and f/D that focus leaves in the dish. The template is written
// before finish, so a template that fails ends the command without the JSON object.
int run_dish(int argc, const char* const* argv, std::ostream& out,
             std::ostream& err) {
  Command cmd("dish", kDishHelp, out, err);
  if (!cmd.read(argc, argv,
                {{"freq", "MHZ"},
                 {"diameter", "D"},
                 {"fd", "F/D"},
                 {"depth", "DEPTH"},
                 {"template", "FILE"},
                 {"description", "TEXT"}}))
    return cmd.status();
  const bool by_fd = cmd.has("fd");
  // The comma runs usage first, drops its result and returns the status read afterwards; the later
  // refusals use the same form.
  if (by_fd && cmd.has("depth"))
    return cmd.usage("--fd and --depth both give the dish's shape; give one"),
           cmd.status();
  // Past this check exactly one of the two options is present, so by_fd alone tells which, and the
  // depth's value can be dereferenced below without a null test.
  if (!by_fd && !cmd.has("depth"))
    return cmd.usage("--fd or --depth is needed"), cmd.status();
  if (cmd.has("description") && !cmd.has("template"))
    return cmd.usage("--description goes with --template"), cmd.status();

  Dish dish;
  if (!read_frequency(cmd, dish)) return cmd.status();
  const std::string* diameter = cmd.needed("diameter");
  // The null test must come first, since the length check dereferences the pointer. A size too
  // large for a double is passed on here and left to focus to judge.
  if (diameter == nullptr ||
      !cmd.length("--diameter", *diameter, Range::positive(),
                  Overflow::kPassOn, dish.diameter))
    return cmd.status();
  // Only one of the two fields is filled: focus takes the f/D when the depth is 0 and works from
  // the depth otherwise. A depth of 0 must therefore not get through as an answer.
  if (by_fd) {
    if (!cmd.number("fd", Range::positive(), dish.f_over_D))
      return cmd.status();
  } else if (!cmd.length("--depth", *cmd.options().value("depth"),
                         Range::positive(), Overflow::kPassOn, dish.depth)) {
    return cmd.status();
  }

  Console& con = cmd.console();
  // Set before focus, so that what focus says in refusing the sizes can serve as the command's
  // refusal.
  cmd.mark();
  dish.focus(con);
  // focus sets bad to 4 when the focal length or f/D does not fit a double; the feed and gain
  // steps must not run on such a dish.
  if (dish.bad_input() >= 3) return cmd.refuse_said(), cmd.status();
  dish.illumination(con);
  dish.calc_gain(con);

  const std::string* file = cmd.options().value("template");
  if (file != nullptr) {
    if (const char* refusal = dish_template_refusal(dish))
      return cmd.refuse(refusal), cmd.status();
    const std::string* description = cmd.options().value("description");
    // Marked afresh so that a failure reports just what the template writer said, not the figures
    // printed above.
    cmd.mark();
    if (!write_dish_template_file(con, dish, *file,
                                  description ? *description : ""))
      return cmd.failed(cmd.said_since_mark()), cmd.status();
  }

  // Worked out again because the dish keeps no feed status, and its own space attenuation, taper
  // and horn fields stay 0.
  const DishFeed feed = dish_feed(dish.f_over_D, dish.focal_length);
  const DishFeedWords words = dish_feed_words(feed.status);
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    // The qualifier is needed: Dish has a freq of its own that hides this one and stays 0.
    j.field("freq_mhz", dish.Antenna::freq);
    j.field("diameter_mm", dish.diameter);
    // Echoes just the shape that was given; the f/D below is written either way. For 600 mm and a
    // depth of 75, the input holds the depth and the result an f/D of 0.5.
    if (by_fd)
      j.field("f_over_d", dish.f_over_D);
    else
      j.field("depth_mm", dish.depth);
    if (file != nullptr) {
      j.field("template", *file);
      const std::string* d = cmd.options().value("description");
      j.field("description", d ? *d : "");
    }
    j.end_object();
    j.field("f_over_d", dish.f_over_D);
    j.field("focal_length_mm", dish.focal_length);
    j.field("illumination_angle_deg", dish.feedang_deg);
    value_or_words(j, "space_attenuation_db", feed.space_attn,
                   words.space_attn);
    value_or_words(j, "desired_taper_db", feed.desired_taper,
                   words.desired_taper);
    value_or_words(j, "simple_horn_diameter_wavelengths",
                   feed.simple_horn_diameter, words.horn);
    value_or_words(j, "feed_3db_beamwidth_deg", dish.BW3 * crad,
                   words.beamwidth);
    // The gain has its own test because the feed status says nothing about it: a dish of 1e160 mm
    // at f/D 0.5 has a finite focal length, but its diameter squared overflows.
    value_or_words(j, "gain_dbi", dish.dish_gain,
                   std::isfinite(dish.dish_gain) ? nullptr : kDishGainTooLarge);
  });
}
