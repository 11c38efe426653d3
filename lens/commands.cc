// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris lens`: entry L with its answers given as options. It checks them
// in the order of the entry's questions, runs the horn model, calls the
// entry's design and prints its report (or the JSON object of the same
// result); what the design refuses is refused in its words.
#include "lens/entries.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "antenna/horn_figures.h"
#include "antenna/guide_option.h"
#include "antenna/phase_center.h"
#include "console/command.h"
#include "console/json_words.h"
#include "console/options.h"
#include "console/units.h"
#include "lens/lens_design.h"
#include "lens/lens_report.h"
#include "lens/plate_table.h"

using kovris::c;

namespace {

// The text lists --inches, --json and --help, which are not in the option table run_lens passes to
// cmd.read; the options that take a value appear in both, so a change to one of those belongs in
// both places.
constexpr const char kLensHelp[] =
    "Usage: kovris lens --freq MHZ --diameter D --spacing S --guide "
    "H_WG,E_WG|WRnn\n"
    "                   --horn H_APERTURE,E_APERTURE,AXIAL_LENGTH [--report "
    "FILE]\n"
    "                   [--inches] [--json]\n"
    "\n"
    "A metal-plate lens fed by a rectangular horn (menu entry L): the "
    "diameter made\n"
    "a whole number of plate pairs, focal length, gain over the horn, the "
    "horn's\n"
    "phase centres and the plate table (all lengths of the report in mm).\n"
    "\n"
    "  --freq MHZ          the frequency\n"
    "  --diameter D        the approximate lens diameter\n"
    "  --spacing S         the exact plate spacing: half a wavelength or "
    "more, less\n"
    "                      than one wavelength\n"
    "  --guide H_WG,E_WG   the feed waveguide's inside sides, or a standard "
    "guide by\n"
    "                      name (WR90, WR-90)\n"
    "  --horn H_APERTURE,E_APERTURE,AXIAL_LENGTH   the feed horn\n"
    "  --report FILE       also save the design to FILE as the entry saves "
    "it: the\n"
    "                      title, the report and the sketch\n"
    "  --inches            lengths given are inches (default mm)\n"
    "  --json              one JSON object (lengths in mm) instead of the "
    "report\n"
    "  --help              this text\n"
    "Refused values and usage errors: one line on the standard error, "
    "status 2.\n";

/// A phase centre, or null and the words the report says in its place.
void phase_center_field(JsonWriter& j, const char* key, double pc) {
  number_or_words(j, key,
                  phase_center_known(pc) ? std::optional<double>(pc)
                                         : std::nullopt,
                  "cannot be computed for this horn");
}

// An empty value means the plate lies beyond a curve radius, so the key stays in the object with
// words to explain it and a reader of the JSON still finds one entry per plate.
void optional_field(JsonWriter& j, const char* key,
                    const std::optional<double>& v) {
  number_or_words(j, key, v, "beyond curve");
}

}  // namespace

int run_lens(int argc, const char* const* argv, std::ostream& out,
             std::ostream& err) {
  // Each step below that fails has already reported through cmd, so the early returns only hand
  // back cmd.status().
  Command cmd("lens", kLensHelp, out, err);
  if (!cmd.read(argc, argv,
                {{"freq", "MHZ"},
                 {"diameter", "D"},
                 {"spacing", "S"},
                 {"guide", "H_WG,E_WG"},
                 {"horn", "H_APERTURE,E_APERTURE,AXIAL_LENGTH"},
                 {"report", "FILE"}}))
    return cmd.status();
  Antenna horn;
  // The wavelength has to be known first: both the spacing check and the horn feed check are
  // measured against it.
  if (!read_frequency(cmd, horn)) return cmd.status();
  LensInput in;
  in.wavelength = horn.wavelength;
  // The diameter and spacing questions of the entry, in its order of
  // checks: the spacing against the wavelength, then the diameter against
  // the spacing.
  const std::string* diameter = cmd.needed("diameter");
  // The null test must stay first, because the next operand dereferences the pointer.
  // Overflow::kPassOn lets a huge diameter through here, so that diameter_problem can refuse it as
  // too many plates.
  if (diameter == nullptr ||
      !cmd.length("--diameter", *diameter, Range::positive(),
                  Overflow::kPassOn, in.diameter))
    return cmd.status();
  const std::string* spacing = cmd.needed("spacing");
  // Range::any() lets 0 and negative spacings through on purpose: spacing_problem refuses them as
  // below cutoff, in the dialogue's words.
  if (spacing == nullptr ||
      !cmd.length("--spacing", *spacing, Range::any(), Overflow::kPassOn,
                  in.spacing))
    return cmd.status();
  // At 10000 MHz the wavelength is about 29.98 mm, so a spacing of 14.99 passes, 14.98 is below
  // cutoff and 30 is too wide. The comma expression makes the refusal first and then returns the
  // status.
  if (const char* problem = spacing_problem(in.spacing, in.wavelength))
    return cmd.refuse("--spacing", *spacing, problem), cmd.status();
  // Checked after the spacing because both limits are multiples of it: with 20 mm plates the
  // diameter must be more than 10 mm and at most 65534.5 spacings, 1310690 mm.
  const std::string problem = diameter_problem(in.diameter, in.spacing);
  if (!problem.empty())
    return cmd.refuse("--diameter", *diameter, problem), cmd.status();

  // Fills horn.H_wg and horn.E_wg, which guide_problem and the horn model need further down.
  if (!read_rectangular_guide(cmd, horn)) return cmd.status();
  std::vector<std::string> dimensions;
  const Range dimension =
      Range::between(kMinHornDimension, kMaxHornDimension);
  // In the order of horn_dimensions' questions: axial length, H-plane and
  // E-plane aperture.
  const Subject h_aperture("--horn", "the H-plane aperture");
  // The values are typed as H, E, axial but checked as indexes 2, 0, 1, so with several wrong
  // values the one reported is the one the dialogue would meet first. The indexing relies on
  // cmd.items having succeeded, which the short-circuit || guarantees.
  if (!cmd.items("horn", 3, "H_APERTURE,E_APERTURE,AXIAL_LENGTH",
                 dimensions) ||
      !cmd.length({"--horn", "the axial length"}, dimensions[2], dimension,
                  Overflow::kLength, horn.axial_length) ||
      !cmd.length(h_aperture, dimensions[0], dimension, Overflow::kLength,
                  horn.H_aperture) ||
      !cmd.length({"--horn", "the E-plane aperture"}, dimensions[1],
                  dimension, Overflow::kLength, horn.E_aperture))
    return cmd.status();
  // Empty words mean that the horn is accepted. The `final` flag, which tells the dialogue to stop
  // asking, has no use here because the command takes its answers once.
  const HornFeedProblem feed =
      horn_feed_problem(horn.E_aperture, horn.wavelength);
  if (!feed.words.empty())
    return cmd.refuse("--horn", *cmd.options().value("horn"), feed.words),
           cmd.status();
  // A null result means the H-plane aperture goes with the waveguide. Otherwise only that one
  // dimension is quoted in the refusal, not the whole --horn value as above.
  if (const char* guide = guide_problem(horn.H_wg, horn.H_aperture))
    return cmd.refuse(h_aperture, dimensions[0], guide), cmd.status();

  // The horn model runs on the checked sizes, and its result is the last part of the input:
  // wavelength, diameter, spacing and feed must all be set before design_lens.
  in.feed = lens_feed(horn.horn_sizes());
  // From here on the results are read from `lens`, while `in` and `horn` serve only to echo the
  // input. A refusal must end the command before any report is written.
  const Lens lens = design_lens(in);
  if (!lens.refusal.empty()) return cmd.refuse(lens.refusal), cmd.status();
  // The horn models' words go to the error stream, and under "warnings".
  Console& con = cmd.console();
  for (const std::string& words : lens.feed.messages) cmd.say_warning(words);
  // The phase check comes before the report, as in mlens. The report is written in one call
  // because there is no pause before the plate table here.
  write_lens_phase_check(con.out, lens);
  write_lens_report(con.out, lens);
  for (const std::string& warning : lens.warnings) cmd.warn(warning);

  // Null when --report was not given; then nothing is saved and the JSON has no "report" key.
  const std::string* report = cmd.options().value("report");
  if (report != nullptr) {
    const TextFileResult saved = save_lens_report(lens, *report);
    // Empty words mean the file was written. A failure returns before cmd.finish, so no JSON
    // object is produced for a design that was not saved as asked.
    if (!saved.words.empty()) return cmd.failed(saved.words), cmd.status();
  }

  // The lambda captures by reference and reads the locals of this function, so it must run before
  // run_lens returns.
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    j.field("freq_mhz", horn.freq);
    // The typed text is parsed again and turned into mm: 12 with --inches gives about 304.8.
    // Dereferencing the result of parse_decimal relies on cmd.length having accepted the same text
    // above.
    j.field("approximate_diameter_mm",
            *parse_decimal(*diameter) * user_unit().mm);
    j.field("plate_spacing_mm", in.spacing);
    j.field("guide", *cmd.options().value("guide"));
    j.field("guide_h_mm", horn.H_wg);
    j.field("guide_e_mm", horn.E_wg);
    j.field("mouth_h_mm", horn.H_aperture);
    j.field("mouth_e_mm", horn.E_aperture);
    j.field("axial_length_mm", horn.axial_length);
    if (report != nullptr) j.field("report", *report);
    j.end_object();
    // With c in metres per second and the wavelength in mm, dividing by 1000 times the wavelength
    // gives MHz: 29.979 mm comes out at about 10000.
    j.field("freq_mhz", c / (lens.wavelength * 1000.0));
    // The diameter of the finished design, which can differ from approximate_diameter_mm in
    // "input".
    j.field("diameter_mm", lens.diameter);
    j.field("plate_spacing_mm", lens.spacing);
    j.field("plates_each_side", static_cast<double>(lens.plates));
    j.field("horn_gain_dbi", lens.feed.gain_dbi);
    phase_center_field(j, "phase_centre_e_wavelengths",
                       lens.feed.E_phase_center);
    phase_center_field(j, "phase_centre_h_wavelengths",
                       lens.feed.H_phase_center);
    j.field("phase_compensation", lens.compensate);
    j.field("f_over_d", lens.focal_length / lens.diameter);
    j.field("focal_length_mm", lens.focal_length);
    j.field("gain_over_horn_db", lens.gain_over_horn);
    // This distance needs the E-plane phase centre. Without one the value is empty, and the words
    // take its place instead of a misleading number.
    number_or_words(j, "horn_to_lens_curve_centre_mm",
                    lens.horn_to_curve_centre,
                    "unknown without the E-plane phase center");
    j.field("refractive_index", lens.index);
    j.key("centre_plate");
    j.begin_object();
    j.field("single_radius_mm", lens.curve_radius);
    j.field("double_radius_mm", 2.0 * lens.curve_radius);
    j.end_object();
    j.key("plates");
    j.begin_array();
    int i = 0;
    for (const PlateRow& row : lens.rows) {
      j.begin_object();
      // Plates are numbered from 1, outwards from the centre plate, which has its own object
      // above.
      j.field("plate", static_cast<double>(++i));
      optional_field(j, "single_radius_mm", row.single_radius);
      optional_field(j, "double_radius_mm", row.double_radius);
      optional_field(j, "width_increase_mm", row.width_increase);
      // A missing "shift_mm" key means the lens has no H-plane compensation; a key without a
      // number means that this plate lies beyond the compensated curve.
      if (lens.compensated_radius) optional_field(j, "shift_mm", row.shift);
      j.end_object();
    }
    j.end_array();
    j.field("zone_step_mm", lens.step);
    j.field("zoned_lens", lens.zoned());
  });
}
