// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris lens`: entry L with its answers given as options. The lens and
// its horn run through the entry's own steps on the command's console, so
// the report, its figures and the saved file are the dialogue's.
#include "lens/entries.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "antenna/guide_option.h"
#include "antenna/phase_center.h"
#include "console/command.h"
#include "console/json_words.h"
#include "console/options.h"
#include "lens/lens.h"
#include "lens/lens_design.h"
#include "lens/plate_table.h"

using kovris::c;

namespace {

// Options that take a value are also listed in the table given to cmd.read; the two must be kept
// in step.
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

// An empty value is a plate beyond a curve radius; the key is still written, with these words for
// it.
void optional_field(JsonWriter& j, const char* key,
                    const std::optional<double>& v) {
  number_or_words(j, key, v, "beyond curve");
}

}  // namespace

int run_lens(int argc, const char* const* argv, std::ostream& out,
             std::ostream& err) {
  Command cmd("lens", kLensHelp, out, err);
  if (!cmd.read(argc, argv,
                {{"freq", "MHZ"},
                 {"diameter", "D"},
                 {"spacing", "S"},
                 {"guide", "H_WG,E_WG"},
                 {"horn", "H_APERTURE,E_APERTURE,AXIAL_LENGTH"},
                 {"report", "FILE"}}))
    return cmd.status();
  // One record holds the horn and the lens. Each step below fills fields that later ones read, so
  // the steps cannot be reordered freely.
  Lens lens;
  if (!read_frequency(cmd, lens)) return cmd.status();
  // The diameter and spacing questions of `dimension`, in its order of
  // checks: the spacing against the wavelength, then the diameter against
  // the spacing.
  const std::string* diameter = cmd.needed("diameter");
  // The pointer is tested before it is dereferenced. A diameter too large for any lens is passed
  // on here and refused by diameter_problem, once the spacing is known.
  if (diameter == nullptr ||
      !cmd.length("--diameter", *diameter, Range::positive(),
                  Overflow::kPassOn, lens.Lens_diam))
    return cmd.status();
  const std::string* spacing = cmd.needed("spacing");
  // Any number is taken here, since spacing_problem turns 0 and negative values away as below
  // cutoff.
  if (spacing == nullptr ||
      !cmd.length("--spacing", *spacing, Range::any(), Overflow::kPassOn,
                  lens.spacing))
    return cmd.status();
  if (const char* problem = spacing_problem(lens.spacing, lens.wavelength))
    return cmd.refuse("--spacing", *spacing, problem), cmd.status();
  // The limits scale with the accepted spacing: more than half of it, and at most 65534.5 times
  // it.
  const std::string problem = diameter_problem(lens.Lens_diam, lens.spacing);
  if (!problem.empty())
    return cmd.refuse("--diameter", *diameter, problem), cmd.status();

  if (!read_rectangular_guide(cmd, lens)) return cmd.status();
  std::vector<std::string> horn;
  const Range dimension =
      Range::between(kMinHornDimension, kMaxHornDimension);
  // In the order of horn_dimensions' questions: axial length, H-plane and
  // E-plane aperture.
  const Subject h_aperture("--horn", "the H-plane aperture");
  // The option lists H, E, axial, but the checks run 2, 0, 1, so the first error reported is the
  // one the dialogue would have met first. `horn` may be indexed only after cmd.items has
  // succeeded.
  if (!cmd.items("horn", 3, "H_APERTURE,E_APERTURE,AXIAL_LENGTH", horn) ||
      !cmd.length({"--horn", "the axial length"}, horn[2], dimension,
                  Overflow::kLength, lens.axial_length) ||
      !cmd.length(h_aperture, horn[0], dimension, Overflow::kLength,
                  lens.H_aperture) ||
      !cmd.length({"--horn", "the E-plane aperture"}, horn[1], dimension,
                  Overflow::kLength, lens.E_aperture))
    return cmd.status();
  // Has to pass before calculate(), which needs an E-plane aperture whose beam fits a lens.
  const HornFeedProblem feed = horn_feed_problem(lens);
  if (!feed.words.empty())
    return cmd.refuse("--horn", *cmd.options().value("horn"), feed.words),
           cmd.status();

  // The entry's steps from the horn on, as mlens runs them.
  Console& con = cmd.console();
  // Marks the place in the console's messages, so that a refusal after check_aperture can be made
  // from what that check said.
  cmd.mark();
  lens.check_aperture(con);
  // A count of 3 is the give-up value, as in Lens::dimension; here it means the horn does not go
  // with its waveguide.
  if (lens.bad_input() >= 3)
    return cmd.refuse_said(h_aperture, horn[0]), cmd.status();
  // The calls depend on one another: phasecheck compares the centres from horn_phasecenters, and
  // write_data needs the focal length from calculate() and the `compensate` set by phasecheck.
  lens.horn_angles();
  lens.horn_calcgain(con);
  lens.calculate();
  lens.horn_phasecenters(con);
  lens.phasecheck(con);
  // False means no pause before the plate table. The call is needed for the JSON too, since it
  // sets lens_to_horn, step and width_increase.
  lens.write_data(con, con.out, false);
  // At most one of the two warnings applies, because phasecheck sets `compensate` only when both
  // phase centres are known.
  if (lens.compensate)
    cmd.warn("Phase correction may be in order, or you might want a "
             "different horn");
  else if (!phase_center_known(lens.E_phase_center) ||
           !phase_center_known(lens.H_phase_center))
    cmd.warn(kPhaseCorrectionUnjudged);
  if (lens.N > kReportPlates)
    cmd.warn("This is a pretty big lens, so only 50 plates calculated");

  // A plate beyond a curve radius: the report's note below its table.
  const double radius0 = curve_radius(lens.index, lens.lens_focal_length);
  // Empty without compensation. Otherwise the focal length is changed by the distance between the
  // phase centres, turned from wavelengths into mm: H at 0.30 and E at 0.20 with a 29.979 mm
  // wavelength add about 3.0 mm before the radius is taken.
  std::optional<double> c_radius0;
  if (lens.compensate)
    c_radius0 = curve_radius(
        lens.index, (lens.H_phase_center - lens.E_phase_center) *
                            lens.wavelength +
                        lens.lens_focal_length);
  // Caps the rows at kReportPlates; lens.N itself keeps the full count, which goes out as
  // plates_each_side.
  const int plates = lens.N > kReportPlates ? kReportPlates : lens.N;
  // Works the rows out once just to learn whether one of them has an empty figure. The loop stops
  // at the first, as a single note covers the whole table.
  for (int i = 1; i <= plates; ++i) {
    const PlateRow row = plate_row(radius0, i, lens.spacing, c_radius0);
    // The shift counts only when there is a compensated radius; a lens without compensation has no
    // shift to miss.
    if (!row.double_radius || !row.width_increase ||
        (c_radius0 && !row.shift)) {
      cmd.warn(kBeyondCurveNote);
      break;
    }
  }

  const std::string* report = cmd.options().value("report");
  if (report != nullptr) {
    // Marks again so that only what save_lens_report says is looked at; the horn steps may have
    // left messages of their own. Silence means the file was written.
    cmd.mark();
    save_lens_report(con, lens, *report);
    const std::string said = cmd.said_since_mark();
    if (!said.empty()) return cmd.failed(said), cmd.status();
  }

  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    j.field("freq_mhz", lens.freq);
    // calculate() has replaced Lens_diam by the adjusted diameter, so the typed one is recovered
    // by parsing the option again. That parse cannot come back empty, as cmd.length accepted the
    // same text.
    j.field("approximate_diameter_mm",
            *parse_decimal(*diameter) * user_unit().mm);
    j.field("spacing_mm", lens.spacing);
    j.field("guide", *cmd.options().value("guide"));
    j.field("guide_h_mm", lens.H_wg);
    j.field("guide_e_mm", lens.E_wg);
    j.field("horn_h_aperture_mm", lens.H_aperture);
    j.field("horn_e_aperture_mm", lens.E_aperture);
    j.field("horn_axial_length_mm", lens.axial_length);
    if (report != nullptr) j.field("report", *report);
    j.end_object();
    // With c in metres per second, a wavelength in mm times 1000000 gives GHz: 29.979 mm is about
    // 10.
    j.field("frequency_ghz", c / (lens.wavelength * 1000000.0));
    j.field("diameter_mm", lens.Lens_diam);
    j.field("plate_spacing_mm", lens.spacing);
    j.field("plates_each_side", static_cast<double>(lens.N));
    j.field("horn_gain_dbi", lens.horn_gain);
    phase_center_field(j, "e_plane_phase_centre_wavelengths",
                       lens.E_phase_center);
    phase_center_field(j, "h_plane_phase_centre_wavelengths",
                       lens.H_phase_center);
    j.field("phase_compensation", lens.compensate != 0);
    j.field("f_over_d", lens.lens_focal_length / lens.Lens_diam);
    j.field("focal_length_mm", lens.lens_focal_length);
    j.field("gain_over_horn_db", lens.Gain_lens);
    // lens_to_horn is a plain number and cannot itself say that it is unknown, so the E-plane
    // phase centre it depends on decides whether it is written.
    number_or_words(j, "horn_to_lens_curve_centre_mm",
                    phase_center_known(lens.E_phase_center)
                        ? std::optional<double>(lens.lens_to_horn)
                        : std::nullopt,
                    "unknown without the E-plane phase center");
    j.field("refractive_index", lens.index);
    j.key("centre_plate");
    j.begin_object();
    j.field("single_radius_mm", radius0);
    j.field("double_radius_mm", 2.0 * radius0);
    j.end_object();
    j.key("plates");
    j.begin_array();
    // The rows are computed again with the same arguments as in the warning loop, so the words
    // "beyond curve" appear here exactly when that loop gave its note.
    for (int i = 1; i <= plates; ++i) {
      const PlateRow row = plate_row(radius0, i, lens.spacing, c_radius0);
      j.begin_object();
      j.field("plate", static_cast<double>(i));
      optional_field(j, "single_radius_mm", row.single_radius);
      optional_field(j, "double_radius_mm", row.double_radius);
      optional_field(j, "width_increase_mm", row.width_increase);
      // The key is left out altogether for an uncompensated lens, which sets it apart from a shift
      // that could not be computed.
      if (c_radius0) optional_field(j, "shift_mm", row.shift);
      j.end_object();
    }
    j.end_array();
    j.field("zone_step_mm", lens.step);
    // Both figures come from write_data. The lens counts as zoned when one zone step is less than
    // the width increase of the outermost plate that has a width: a step of 20 mm with an increase
    // of 35 mm gives true.
    j.field("zoned_lens", lens.step < lens.width_increase);
  });
}
