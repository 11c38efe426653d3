// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris offset-dish` and `kovris offset-fit`: entries O and T with their
// measurements given as options. Both run the entries' own steps (the
// three-point search or the curve fit, then the shared report) on the
// command's console, so the figures and their digits are the dialogue's.
#include "dish/entries.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "antenna/guide_option.h"
#include "console/command.h"
#include "console/json_words.h"
#include "console/option_items.h"
#include "console/units.h"
#include "dish/aperture_gain.h"
#include "dish/curve_fit.h"
#include "dish/offset_dish.h"
#include "dish/offset_feed.h"

using kovris::crad;
using kovris::max_pts;

namespace {

// String literals that the compiler joins to the text around them, so that both commands describe
// the shared options in the same words. Every line but the last needs its backslash, and no comma
// may follow a piece.
#define KOVRIS_OFFSET_MEASUREMENTS                                            \
  "  --freq MHZ          the frequency\n"                                     \
  "  --large-axis D      diameter of the large axis of the rim\n"            \
  "  --small-axis D      diameter of the small axis of the rim\n"            \
  "  --depth DEPTH       depth of the dish at its deepest point, from a "    \
  "straight-\n"                                                               \
  "                      edge along the large axis\n"                        \
  "  --position P        distance of the deepest point from the bottom "     \
  "edge along\n"                                                              \
  "                      the large axis\n"

// Kept apart from the measurements so that offset-fit can put its --point lines between the two.
#define KOVRIS_OFFSET_COMMON                                                  \
  "  --inches            lengths are in inches (default mm)\n"               \
  "  --json              one JSON object (lengths in mm) instead of the "    \
  "report\n"                                                                  \
  "  --help              this text\n"                                        \
  "Refused values and usage errors: one line on the standard error, "        \
  "status 2.\n"

constexpr const char kOffsetDishHelp[] =
    "Usage: kovris offset-dish --freq MHZ --large-axis D --small-axis D\n"
    "                          --depth DEPTH --position P [--inches] "
    "[--json]\n"
    "\n"
    "An offset-fed dish from four measurements (menu entry O): the parent\n"
    "paraboloid found through the bottom edge, the deepest point and the top "
    "edge,\n"
    "where the focus lies, the tilt for a beam on the horizon, the feed "
    "angles and\n"
    "beamwidth, and the gain.\n"
    "\n" KOVRIS_OFFSET_MEASUREMENTS KOVRIS_OFFSET_COMMON;

// The 20 is plain text: it has to agree with kMostPoints, max_pts - 3, which run_offset_fit
// enforces.
constexpr const char kOffsetFitHelp[] =
    "Usage: kovris offset-fit --freq MHZ --large-axis D --small-axis D\n"
    "                         --depth DEPTH --position P\n"
    "                         [--point DEPTH,POSITION ...] [--inches] "
    "[--json]\n"
    "\n"
    "An offset-fed dish fitted to measured points (menu entry T): a grid "
    "search over\n"
    "the focal length and the vertex offset through the bottom edge, the "
    "deepest\n"
    "point, the further points and the top edge; then the report of "
    "offset-dish.\n"
    "The report follows the search's progress lines, as in the entry.\n"
    "\n" KOVRIS_OFFSET_MEASUREMENTS
    "  --point DEPTH,POSITION  a further point: its depth and its distance "
    "from the\n"
    "                      bottom edge along the large axis; up to 20 "
    "times\n" KOVRIS_OFFSET_COMMON;

#undef KOVRIS_OFFSET_MEASUREMENTS
#undef KOVRIS_OFFSET_COMMON

// The names stand without their dashes. offset-fit copies this list and adds point to the copy.
const std::vector<OptionSpec> kMeasurements = {{"freq", "MHZ"},
                                               {"large-axis", "D"},
                                               {"small-axis", "D"},
                                               {"depth", "DEPTH"},
                                               {"position", "P"}};

/// The frequency and the four measurements, in the ranges of entry O or,
/// `fitting`, of entry T. False after the usage error or refusal.
bool read_measurements(Command& cmd, OffsetDish& dish, bool fitting,
                       double& typed_large) {
  if (!read_frequency(cmd, dish)) return false;
  // typed_large stays in the unit it was typed in: with --inches, 24 stays 24. The fit's ranges
  // for the depth, the position and the further points are made from it, so the large axis has to
  // be read before them.
  if (!cmd.number("large-axis",
                  fitting ? fitted_large_axis_range() : Range::positive(),
                  typed_large))
    return false;
  dish.set_large_axis(typed_large);
  const std::string* small = cmd.needed("small-axis");
  if (small == nullptr ||
      !cmd.length("--small-axis", *small, Range::positive(),
                  Overflow::kPassOn, dish.small_diameter))
    return false;
  // Entry T goes on with the axes the wrong way round after the warning;
  // entry O's search refuses them.
  if (fitting && dish.large_diameter < dish.small_diameter)
    cmd.console().refuse(kAxesSwapped);
  const std::string* depth = cmd.needed("depth");
  if (depth == nullptr ||
      !cmd.length("--depth", *depth,
                  fitting ? fitted_depth_range(typed_large)
                          : Range::positive(),
                  Overflow::kPassOn, dish.odepth))
    return false;
  // For entry O the position may have either sign; for the fit it has to lie on the dish.
  const std::string* position = cmd.needed("position");
  return position != nullptr &&
         cmd.length("--position", *position,
                    fitting ? on_dish_range(typed_large) : Range::any(),
                    Overflow::kPassOn, dish.odepth_position);
}

/// The report's figures, as the shared report of entries O and T computes
/// them.
void report_fields(JsonWriter& j, const OffsetDish& dish) {
  // The taper needs the aim's R_aim and feed angle, so the aim comes first. Both commands get here
  // after dish.report has run, and members such as BW3 are read as they stand then.
  const OffsetAim aim =
      offset_aim(dish.focal_length, dish.xbot, dish.ybot, dish.xtop,
                 dish.ytop, dish.small_diameter, dish.odepth);
  const OffsetTaper taper =
      offset_taper(aim.R_aim, aim.small_feedangle, dish.small_diameter);
  // The gain is reckoned on a circle as wide as the small axis, since the tilted rim of an offset
  // dish looks round when seen along the beam.
  const double area = circular_aperture(dish.small_diameter);
  j.field("focal_length_mm", dish.focal_length);
  // The parent parabola reaches from its axis to the top edge: ytop is counted up from the bottom
  // edge and ybot down from it, so 500 and 10 give a diameter of 1020 mm.
  j.field("parabola_diameter_mm", 2 * (dish.ytop + dish.ybot));
  // Less than 1 mm counts as at the edge: 0.4 gives true, 1.0 gives false.
  j.field("vertex_at_bottom_edge", dish.ybot < 1.0);
  j.field("vertex_behind_bottom_edge_mm", dish.xbot);
  j.field("vertex_below_bottom_edge_mm", dish.ybot);
  j.field("parabola_f_over_d", dish.f_over_D);
  j.field("focus_to_bottom_edge_mm", aim.bottom_string);
  j.field("focus_to_top_edge_mm", aim.top_string);
  // The tilt and BW3 are in radians and need crad; the two illumination angles are in degrees
  // already.
  j.field("tilt_above_horizontal_deg", dish.tilt_angle * crad);
  j.field("large_axis_illumination_angle_deg", dish.large_feedang_deg);
  j.field("small_axis_illumination_angle_deg", dish.small_feedang_deg);
  // Without a taper there is no beamwidth and words take the number's place, so a reader of the
  // JSON must expect either.
  number_or_words(j, "feed_3db_beamwidth_deg",
                  taper.has_taper ? std::optional<double>(dish.BW3 * crad)
                                  : std::nullopt,
                  kOffsetNoBeamwidth);
  j.field("equivalent_f_over_d", dish.equiv_f_over_D);
  // The two gains differ in efficiency alone, so the second is 10 log10(0.6 / 0.5), about 0.8 dB,
  // higher.
  j.field("gain_50_percent_dbi",
          aperture_gain_dBi(0.5, area, dish.get_wl()));
  j.field("gain_60_percent_dbi",
          aperture_gain_dBi(0.6, area, dish.get_wl()));
}

// The lengths are written as the dish holds them, in mm, also when --inches was given; the
// separate inches field tells how they were typed.
void input_fields(JsonWriter& j, const OffsetDish& dish) {
  j.field("freq_mhz", dish.Antenna::freq);
  j.field("large_axis_mm", dish.large_diameter);
  j.field("small_axis_mm", dish.small_diameter);
  j.field("depth_mm", dish.odepth);
  j.field("position_mm", dish.odepth_position);
}

}  // namespace

// Options, measurements, three-point search and report follow in this order, and a failure in any
// of them ends the command with the status that cmd holds.
int run_offset_dish(int argc, const char* const* argv, std::ostream& out,
                    std::ostream& err) {
  Command cmd("offset-dish", kOffsetDishHelp, out, err);
  if (!cmd.read(argc, argv, kMeasurements)) return cmd.status();
  OffsetDish dish;
  double typed_large = 0;
  if (!read_measurements(cmd, dish, false, typed_large)) return cmd.status();
  Console& con = cmd.console();
  cmd.mark();
  dish.three_points(con);
  // A bad_input of 3 or more means that the dish was given up. The comma runs refuse_said before
  // status is read, so the code returned is the one that holds after the refusal.
  if (dish.bad_input() >= 3) return cmd.refuse_said(), cmd.status();
  dish.report(con);
  if (dish.bad_input() >= 3) return cmd.refuse_said(), cmd.status();
  // The report's last line ends where the entry's pause begins; here the
  // command ends it.
  con.out << "\n";
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    input_fields(j, dish);
    j.end_object();
    report_fields(j, dish);
  });
}

int run_offset_fit(int argc, const char* const* argv, std::ostream& out,
                   std::ostream& err) {
  Command cmd("offset-fit", kOffsetFitHelp, out, err);
  std::vector<OptionSpec> specs = kMeasurements;
  specs.push_back({"point", "DEPTH,POSITION", true});
  if (!cmd.read(argc, argv, specs)) return cmd.status();
  OffsetDish dish;
  double typed_large = 0;
  if (!read_measurements(cmd, dish, true, typed_large)) return cmd.status();

  const std::vector<std::string> given = cmd.options().values("point");
  // Three of the max_pts places are kept for the bottom edge, the deepest point and the top edge.
  constexpr int kMostPoints = max_pts - 3;
  if (given.size() > static_cast<std::size_t>(kMostPoints))
    return cmd.usage("--point may be given at most " +
                     std::to_string(kMostPoints) + " times"),
           cmd.status();
  // Comes after the limit check, so the count fits an int. Places 0 and 1 belong to the frame; the
  // further points start at 2.
  FitPoints points = dish.fit_frame(static_cast<int>(given.size()));
  const Range on_dish = on_dish_range(typed_large);
  for (std::size_t k = 0; k < given.size(); ++k) {
    // Exactly two items are wanted: 12,340 is depth 12 and position 340, and for the first --point
    // they go to xin[2] and yin[2].
    const auto items = number_items(given[k], 2, 2);
    if (!items)
      return cmd.usage("--point needs DEPTH,POSITION, not '" + given[k] + "'"),
             cmd.status();
    if (!cmd.length("--point", (*items)[0], on_dish, Overflow::kLength,
                    points.xin[k + 2]) ||
        !cmd.length("--point", (*items)[1], on_dish, Overflow::kLength,
                    points.yin[k + 2]))
      return cmd.status();
  }

  // The progress lines are kept apart until the fit is found, so that a
  // refusal says only its own words.
  Console& con = cmd.console();
  // The copied precision gives the held-back lines the digits they would have on the console.
  std::ostringstream progress;
  progress.precision(con.out.precision());
  // The JSON object has no progress lines: they are not even written.
  if (cmd.json()) progress.setstate(std::ios::badbit);
  cmd.mark();
  dish.fit(con, points, progress);
  if (dish.bad_input() >= 3) return cmd.refuse_said(), cmd.status();
  // Written after the refusal check, so a failed fit shows no progress. With --json the text is
  // empty, since a stream with badbit set takes no insertions.
  con.out << progress.str();
  cmd.mark();
  dish.report(con);
  if (dish.bad_input() >= 3) return cmd.refuse_said(), cmd.status();
  // The report's last line ends where the entry's pause begins; here the
  // command ends it.
  con.out << "\n";
  // off_num counts the two leading places and the further points: five --point options make it 7,
  // and the surface points 6.
  const int surface_points = points.off_num - 1;
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    input_fields(j, dish);
    j.key("points");
    j.begin_array();
    // Starts at 2 to list the typed points alone, without the frame's own; with no --point the
    // array is empty.
    for (int i = 2; i < points.off_num; ++i) {
      j.begin_object();
      j.field("depth_mm", points.xin[i]);
      j.field("position_mm", points.yin[i]);
      j.end_object();
    }
    j.end_array();
    j.end_object();
    j.field("surface_points", static_cast<double>(surface_points));
    j.field("average_surface_error_mm", dish.fit_error_mm());
    report_fields(j, dish);
  });
}
