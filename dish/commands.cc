// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The commands of entries D, O and T: `kovris dish`, `kovris offset-dish`
// and `kovris offset-fit`. Each reads its options, calls the entry's
// design and prints the entry's report, or the JSON object of the same
// result; what the design refuses is refused in its words.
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
#include "console/message_break.h"
#include "console/option_items.h"
#include "console/progress_line.h"
#include "console/units.h"
#include "dish/curve_fit.h"
#include "dish/dish_design.h"
#include "dish/dish_report.h"
#include "dish/fit_report.h"
#include "dish/offset_design.h"
#include "dish/offset_report.h"
#include "dish/template.h"

using kovris::crad;
using kovris::max_pts;

// ----------------------------------------------------------------- dish

namespace {

// Takes three dish commands from option text to printed result. Each builds a Command, reads the
// options into an input structure, passes that to a design function and returns cmd.status() at
// the first thing refused. The report goes to cmd.console().out, and cmd.finish receives a lambda
// that fills the JSON object from the same design result. The two offset commands share
// read_measurements, input_fields and report_fields, which keeps their options and JSON keys
// alike. A result's refusal has to be tested before its figures are used.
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
  // Null words mean that the figure exists. Otherwise the value is dropped and only the words are
  // passed on, so callers may hand over a figure that has no meaning in that case.
  if (words == nullptr)
    j.field(key, value);
  else
    number_or_words(j, key, std::nullopt, words);
}

}  // namespace

// Checks which options are present before reading any value, so a wrong combination is reported
// ahead of a bad number. Then come the design, the report, the template file if asked for, and the
// JSON fields.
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
  // After the two checks below exactly one of --fd and --depth is present. Reading the shape
  // further down relies on that, and the JSON input object uses by_fd again to echo the option
  // that was given.
  const bool by_fd = cmd.has("fd");
  // The comma operator calls usage first and then returns the status as it stands after that call.
  // The refusals below are written in the same form, and their order matters for the same reason.
  if (by_fd && cmd.has("depth"))
    return cmd.usage("--fd and --depth both give the dish's shape; give one"),
           cmd.status();
  if (!by_fd && !cmd.has("depth"))
    return cmd.usage("--fd or --depth is needed"), cmd.status();
  // The description is used only along with a template file, so given alone it would have no
  // effect on the result.
  if (cmd.has("description") && !cmd.has("template"))
    return cmd.usage("--description goes with --template"), cmd.status();

  Antenna antenna;
  if (!read_frequency(cmd, antenna)) return cmd.status();
  // Only one of f_over_D and depth is filled in below; the other keeps the value that DishInput
  // starts with.
  DishInput in;
  in.wavelength = antenna.wavelength;
  const std::string* diameter = cmd.needed("diameter");
  // The null test has to stand first, because the length call dereferences the pointer.
  if (diameter == nullptr ||
      !cmd.length("--diameter", *diameter, Range::positive(),
                  Overflow::kPassOn, in.diameter))
    return cmd.status();
  // In the else branch the depth is dereferenced without a null test: by_fd is false there, and
  // the check above has already returned if --depth was absent too.
  if (by_fd) {
    if (!cmd.number("fd", Range::positive(), in.f_over_D))
      return cmd.status();
  } else if (!cmd.length("--depth", *cmd.options().value("depth"),
                         Range::positive(), Overflow::kPassOn, in.depth)) {
    return cmd.status();
  }

  const Dish dish = design_dish(in);
  if (dish.refusal != nullptr) return cmd.refuse(dish.refusal), cmd.status();
  // The report is written before the template is tried, so a template that is refused or fails
  // ends the command after the report has gone to this stream.
  write_dish_report(cmd.console().out, dish);

  const std::string* file = cmd.options().value("template");
  if (file != nullptr) {
    // Asked before the writer is called, so a dish that cannot have a template does not reach the
    // file step at all.
    if (const char* refusal = dish_template_refusal(dish))
      return cmd.refuse(refusal), cmd.status();
    const std::string* description = cmd.options().value("description");
    // The file goes out through the template writer, which returns its
    // warnings, or why the file was not written.
    if (!template_done(cmd, write_dish_template_file(
                                dish, *file, description ? *description : "")))
      return cmd.status();
  }

  const DishFeed& feed = dish.feed;
  // One feed status settles the words for all four feed figures. A null entry in the set means
  // that its figure is shown as a number.
  const DishFeedWords words = dish_feed_words(feed.status);
  // The lambda holds the locals by reference, so it must be used while this function is still
  // running. The input object echoes what was asked for; the fields after it are the design's
  // results.
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    j.field("freq_mhz", antenna.freq);
    j.field("diameter_mm", dish.diameter);
    // Only the shape that was given is echoed. With --depth the input object holds depth_mm, and
    // the ratio worked out from it appears just once, in the outer object.
    if (by_fd)
      j.field("f_over_d", dish.f_over_D);
    else
      j.field("depth_mm", dish.depth);
    if (file != nullptr) {
      j.field("template", *file);
      const std::string* d = cmd.options().value("description");
      // An absent description is shown as an empty string, the same text that was handed to the
      // template writer.
      j.field("description", d ? *d : "");
    }
    j.end_object();
    j.field("f_over_d", dish.f_over_D);
    j.field("focal_length_mm", dish.focal_length);
    j.field("illumination_angle_deg", feed_angle_deg(dish));
    value_or_words(j, "space_attenuation_db", feed.space_attn,
                   words.space_attn);
    value_or_words(j, "desired_taper_db", feed.desired_taper,
                   words.desired_taper);
    value_or_words(j, "simple_horn_diameter_wavelengths",
                   feed.simple_horn_diameter, words.horn);
    // The product with crad gives the degrees that the key promises; the offset commands convert
    // their angles in the same way.
    value_or_words(j, "feed_3db_beamwidth_deg", feed.BW3 * crad,
                   words.beamwidth);
    // JSON has no form for an infinity or a NaN, so a gain that is not finite is replaced by
    // words. This test is on the gain itself and does not depend on the feed status.
    value_or_words(j, "gain_dbi", dish.gain_dbi,
                   std::isfinite(dish.gain_dbi) ? nullptr : kDishGainTooLarge);
  });
}

// ------------------------------------------------ offset-dish and fit

namespace {

// A macro rather than a constant, because only string literals standing side by side are joined by
// the compiler. A change here alters the help of both offset commands.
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

// Kept apart from the measurements so that offset-fit can put its --point text between the two
// blocks.
#define KOVRIS_OFFSET_COMMON                                                  \
  "  --inches            lengths are in inches (default mm)\n"               \
  "  --json              one JSON object (lengths in mm) instead of the "    \
  "report\n"                                                                  \
  "  --help              this text\n"                                        \
  "Refused values and usage errors: one line on the standard error, "        \
  "status 2.\n"

// The space between a literal and a macro name is needed: without it C++ reads the name as a
// suffix of the literal and the macro is not expanded.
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

// The limit of 20 is typed out in this text, while run_offset_fit takes its limit from max_pts -
// 3. A change to max_pts needs this text changed with it.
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
    "The search's progress goes to the standard error, the report alone to the\n"
    "standard output: one line rewritten in place at a terminal, else a line\n"
    "per focal length tried (with --json, only at a terminal).\n"
    "\n" KOVRIS_OFFSET_MEASUREMENTS
    "  --point DEPTH,POSITION  a further point: its depth and its distance "
    "from the\n"
    "                      bottom edge along the large axis; up to 20 "
    "times\n" KOVRIS_OFFSET_COMMON;

#undef KOVRIS_OFFSET_MEASUREMENTS
#undef KOVRIS_OFFSET_COMMON

// The options common to both offset commands. The names must match those that read_measurements
// asks for; run_offset_fit adds --point to its own copy.
const std::vector<OptionSpec> kMeasurements = {{"freq", "MHZ"},
                                               {"large-axis", "D"},
                                               {"small-axis", "D"},
                                               {"depth", "DEPTH"},
                                               {"position", "P"}};

/// The frequency and the four measurements, in the ranges of entry O or,
/// `fitting`, of entry T. False after the usage error or refusal.
bool read_measurements(Command& cmd, Antenna& antenna, bool fitting,
                       OffsetMeasurements& m, double& typed_large) {
  // The frequency comes first because the wavelength stored in the measurements is taken from the
  // antenna it fills in.
  if (!read_frequency(cmd, antenna)) return false;
  m.wavelength = antenna.wavelength;
  // Read as a plain number and not as a length, since the ranges for a fitted dish are worked out
  // from the figure as typed. The caller gets it back through typed_large to limit the further
  // points in the same way.
  if (!cmd.number("large-axis",
                  fitting ? fitted_large_axis_range() : Range::positive(),
                  typed_large))
    return false;
  // From here the axis is held in mm, while typed_large stays in the unit of the command line. The
  // two must not be mixed up.
  m.large_diameter = typed_large * metric;
  const std::string* small = cmd.needed("small-axis");
  if (small == nullptr ||
      !cmd.length("--small-axis", *small, Range::positive(),
                  Overflow::kPassOn, m.small_diameter))
    return false;
  // Entry T goes on with the axes the wrong way round after the warning,
  // said on the error stream as the entry says it; entry O's search
  // refuses them.
  if (fitting)
    if (const char* warning =
            offset_axes_warning(m.large_diameter, m.small_diameter))
      cmd.say_warning(warning);
  // When fitting, the range allowed for the depth follows from the large axis, so that axis must
  // have been read by now.
  const std::string* depth = cmd.needed("depth");
  if (depth == nullptr ||
      !cmd.length("--depth", *depth,
                  fitting ? fitted_depth_range(typed_large)
                          : Range::positive(),
                  Overflow::kPassOn, m.odepth))
    return false;
  const std::string* position = cmd.needed("position");
  // For offset-dish a position of any value passes here and is left to the design to judge; when
  // fitting it must lie on the dish. This last test is also the function's result.
  return position != nullptr &&
         cmd.length("--position", *position,
                    fitting ? on_dish_range(typed_large) : Range::any(),
                    Overflow::kPassOn, m.odepth_position);
}

/// The report's figures, as the report of entries O and T shows them.
void report_fields(JsonWriter& j, const OffsetDish& dish) {
  // Both offset commands call this, so the same figure has the same key in each. The caller must
  // already have found that the dish was not refused.
  j.field("focal_length_mm", dish.focal_length);
  j.field("parabola_diameter_mm", parabola_diameter(dish));
  // The vertex counts as being at the edge when it lies less than 1 mm below it: 0.4 gives true,
  // 1.0 gives false. A negative offset also gives true. The exact figure follows in
  // vertex_below_bottom_edge_mm.
  j.field("vertex_at_bottom_edge", dish.ybot < 1.0);
  j.field("vertex_behind_bottom_edge_mm", dish.xbot);
  j.field("vertex_below_bottom_edge_mm", dish.ybot);
  j.field("parabola_f_over_d", dish.f_over_D);
  j.field("focus_to_bottom_edge_mm", dish.aim.bottom_string);
  j.field("focus_to_top_edge_mm", dish.aim.top_string);
  j.field("tilt_above_horizontal_deg", dish.tilt_angle * crad);
  j.field("illumination_angle_large_axis_deg",
          dish.aim.large_feedangle * crad);
  j.field("illumination_angle_small_axis_deg",
          dish.aim.small_feedangle * crad);
  // Without a taper BW3 is not read at all; the empty optional makes the words stand in for the
  // beamwidth.
  number_or_words(j, "feed_3db_beamwidth_deg",
                  dish.taper.has_taper
                      ? std::optional<double>(dish.taper.BW3 * crad)
                      : std::nullopt,
                  kOffsetNoBeamwidth);
  j.field("equivalent_f_over_d", dish.taper.equiv_f_over_D);
  j.field("gain_50_percent_dbi", dish.gain_50_dbi);
  j.field("gain_60_percent_dbi", dish.gain_60_dbi);
}

void input_fields(JsonWriter& j, const Antenna& antenna,
                  const OffsetMeasurements& m) {
  // Writes into an object that the caller has opened and will close, which lets offset-fit add its
  // points to the same object. The lengths are the converted ones, whatever unit was typed.
  j.field("freq_mhz", antenna.freq);
  j.field("large_axis_mm", m.large_diameter);
  j.field("small_axis_mm", m.small_diameter);
  j.field("depth_mm", m.odepth);
  j.field("position_mm", m.odepth_position);
}

}  // namespace

// The direct path: the measurements are read with fitting off, so no warning about the axes is
// given here, and go straight to the design without a search.
int run_offset_dish(int argc, const char* const* argv, std::ostream& out,
                    std::ostream& err) {
  Command cmd("offset-dish", kOffsetDishHelp, out, err);
  if (!cmd.read(argc, argv, kMeasurements)) return cmd.status();
  Antenna antenna;
  OffsetMeasurements m;
  double typed_large = 0;
  if (!read_measurements(cmd, antenna, false, m, typed_large))
    return cmd.status();
  const OffsetDish dish = design_offset_dish(m);
  if (dish.refusal != nullptr) return cmd.refuse(dish.refusal), cmd.status();
  std::ostream& lines = cmd.console().out;
  write_offset_report(lines, dish);
  // The report's last line ends where the entry's pause begins; here the
  // command ends it.
  lines << "\n";
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    input_fields(j, antenna, m);
    j.end_object();
    report_fields(j, dish);
  });
}

// Reads the same measurements in the narrower ranges for fitting, adds the further points to a
// frame made from them, and runs the search. The fitted dish then goes through the same report and
// JSON fields as offset-dish.
int run_offset_fit(int argc, const char* const* argv, std::ostream& out,
                   std::ostream& err) {
  Command cmd("offset-fit", kOffsetFitHelp, out, err);
  std::vector<OptionSpec> specs = kMeasurements;
  // The third member allows the option to be given more than once; values then returns the whole
  // list.
  specs.push_back({"point", "DEPTH,POSITION", true});
  if (!cmd.read(argc, argv, specs)) return cmd.status();
  Antenna antenna;
  OffsetMeasurements m;
  double typed_large = 0;
  if (!read_measurements(cmd, antenna, true, m, typed_large))
    return cmd.status();

  const std::vector<std::string> given = cmd.options().values("point");
  // Three places are kept for the points that each fit has: the bottom edge, the deepest point and
  // the top edge. With max_pts at 23, for example, 20 would be left.
  constexpr int kMostPoints = max_pts - 3;
  // Must come before the frame is made and filled. At the limit the last point is stored at index
  // max_pts - 2, and more points would run past the places kept for them.
  if (given.size() > static_cast<std::size_t>(kMostPoints))
    return cmd.usage("--point may be given at most " +
                     std::to_string(kMostPoints) + " times"),
           cmd.status();
  // The frame needs the number of further points in advance; their values are filled in by the
  // loop below, before the search reads them.
  FitPoints points = fit_frame(m, static_cast<int>(given.size()));
  const Range on_dish = on_dish_range(typed_large);
  for (std::size_t k = 0; k < given.size(); ++k) {
    // Exactly two numbers are accepted, so both a lone depth and a list of three end in the usage
    // error.
    const auto items = number_items(given[k], 2, 2);
    if (!items)
      return cmd.usage("--point needs DEPTH,POSITION, not '" + given[k] + "'"),
             cmd.status();
    // The option as given names which of several points is refused.
    const std::string option = "--point " + shown_text(given[k]);
    // The depth goes to xin and the position to yin, from index 2 on. With --point 12,340 given
    // first, in mm, xin[2] is 12 and yin[2] is 340; a second --point fills index 3.
    if (!cmd.length({option, "the depth"}, (*items)[0], on_dish,
                    Overflow::kLength, points.xin[k + 2]) ||
        !cmd.length({option, "the position"}, (*items)[1], on_dish,
                    Overflow::kLength, points.yin[k + 2]))
      return cmd.status();
  }

  // The search's progress lines, which the entry shows among its results,
  // go to the error stream: the standard output holds the result alone. A
  // script reading the JSON object gets none unless a person watches the
  // terminal.
  std::ostream& lines = cmd.console().out;
  ProgressLine shown(cmd.error_stream(), cmd.me(),
                     progress_in_place(cmd.error_stream()));
  // Taken from the report's stream, so that the errors in the progress lines are shown to the same
  // number of digits as the report's stream is set to.
  const std::streamsize precision = lines.precision();
  // Holds the progress line by reference, so that object must outlive the search. Each call
  // formats into a stream of its own, which leaves the settings of the report's stream alone.
  const FitProgress progress = [&shown, precision](double error,
                                                   double min_error) {
    std::ostringstream line;
    line.precision(precision);
    write_fit_progress(line, error, min_error);
    shown.show(one_line(line.str()));
  };
  // An empty callback is passed only when --json is given and the error stream is not a terminal;
  // in the other cases the search reports through progress.
  const OffsetFit fit = design_fitted_offset_dish(
      m, points,
      cmd.json() && !progress_in_place(cmd.error_stream()) ? FitProgress()
                                                            : progress);
  // Ends the progress display before a refusal or the report is written, so that their text does
  // not run into a line still being rewritten.
  shown.end();
  // The search can be refused itself, and the dish designed from its result can be refused
  // separately, so both are tested, in that order.
  if (fit.refusal != nullptr) return cmd.refuse(fit.refusal), cmd.status();
  // Written before the dish's own refusal is tested, so the error of the fit is still shown when
  // the fitted dish is refused. With --json the figure is given by average_surface_error_mm
  // instead.
  if (!cmd.json()) write_fit_error(lines, fit);
  if (fit.dish.refusal != nullptr)
    return cmd.refuse(fit.dish.refusal), cmd.status();
  write_offset_report(lines, fit.dish);
  // The report's last line ends where the entry's pause begins; here the
  // command ends it.
  lines << "\n";
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    input_fields(j, antenna, m);
    j.key("points");
    j.begin_array();
    // Starts at 2, where the first --point was stored, and stops before off_num, so the fixed
    // points at the start of the frame are not listed as given ones.
    for (int i = 2; i < points.off_num; ++i) {
      j.begin_object();
      j.field("depth_mm", points.xin[i]);
      j.field("position_mm", points.yin[i]);
      j.end_object();
    }
    j.end_array();
    j.end_object();
    // The count is handed over as a double; whole numbers up to 2^53 stay exact in that type.
    j.field("surface_points", static_cast<double>(fit.surface_points));
    j.field("average_surface_error_mm", fit.fit_error_mm);
    report_fields(j, fit.dish);
  });
}
