// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The menu's procedure of entry L: it asks the lens and its feed horn,
// runs the horn model of the antenna floor, calls the design, prints the
// report with its pause before the plate table, and offers to save it.
#include "lens/entries.h"

#include <optional>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "antenna/horn_figures.h"
#include "console/console.h"
#include "console/length.h"
#include "console/text_file.h"
#include "console/units.h"
#include "lens/lens_design.h"
#include "lens/lens_report.h"
#include "lens/questions.h"

namespace {

/// mm. Too large a diameter is refused by diameter_problem, as too many
/// plates.
double ask_diameter(Console& con) {
  return ask_length(
      con, std::string("Enter approximate lens diameter in ") + units + ": ",
      Range::positive(), Overflow::kPassOn);
}

}  // namespace

bool ask_lens_size(Console& con, LensInput& in) {
  for (int wrong = 0;;) {
    in.diameter = ask_diameter(con);
    in.spacing = ask_length(
        con, std::string("Enter EXACT lens plate spacing in ") + units + ": ",
        Range::any(), Overflow::kPassOn);
    if (const char* problem = spacing_problem(in.spacing, in.wavelength)) {
      con.out << problem;
      if (++wrong >= 2) return false;
      continue;
    }
    // The spacing stands; a diameter that makes no lens with it is asked
    // again on its own.
    for (std::string problem = diameter_problem(in.diameter, in.spacing);
         !problem.empty();
         problem = diameter_problem(in.diameter, in.spacing)) {
      con.refuse(problem);
      in.diameter = ask_diameter(con);
    }
    return true;
  }
}

bool ask_lens_horn(Console& con, Antenna& horn) {
  for (;;) {
    horn.horn_dimensions(con);
    const HornFeedProblem problem =
        horn_feed_problem(horn.E_aperture, horn.wavelength);
    if (problem.words.empty()) return true;
    con.refuse(problem.words);
    if (problem.final) return false;
  }
}

void mlens(Console& con) {
  con.out << "\n\nMETAL PLATE LENS ANTENNA DESIGN\n\n";
  Antenna horn;
  horn.get_freq(con);
  LensInput in;
  in.wavelength = horn.wavelength;
  if (!ask_lens_size(con, in)) return;
  // Should the waveguide questions give up, the design goes on with the
  // waveguide entered last.
  horn.get_wg(con);
  if (!ask_lens_horn(con, horn)) return;
  // The horn entries' check: a horn narrower than its waveguide ends the
  // entry. (A give-up of the waveguide questions does not; see above.)
  if (const char* problem = guide_problem(horn.H_wg, horn.H_aperture)) {
    con.out << problem;
    return;
  }
  in.feed = lens_feed(horn.horn_sizes());
  // Each answer the design could refuse was refused at its question above.
  const Lens lens = design_lens(in);
  write_feed_messages(con.err, lens);
  write_lens_phase_check(con.out, lens);
  write_lens_head(con.out, lens);
  con.letter("\n\nEnter D to display lens design dimensions: ");
  write_lens_table(con.out, lens);
  const char answer = con.letter(" Save this lens design to file (yes or NO) ");
  if (answer == 'Y')
    say_text_file_result(
        con, save_lens_report(lens, con.file_name("\nEnter output filename: ")));
}
