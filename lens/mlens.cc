// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "lens/entries.h"

#include <optional>
#include <ostream>
#include <string>

#include "lens/lens.h"
#include "lens/lens_design.h"
#include "console/banner.h"
#include "console/console.h"
#include "console/length.h"
#include "console/text_file.h"
#include "console/units.h"

namespace {

/// The horn's dimensions, asked again until its E-plane beam is narrower
/// than 180 degrees: a wider beam has no positive focal length. False when
/// no horn that `horn_dimensions` accepts is wide enough at this frequency.
bool ask_horn(Console& con, Lens& lens) {
  for (;;) {
    lens.horn_dimensions(con);
    const HornFeedProblem problem = horn_feed_problem(lens);
    if (problem.words.empty()) return true;
    con.refuse(problem.words);
    if (problem.final) return false;
  }
}

void save_design(Console& con, Lens& lens) {
  save_lens_report(con, lens, con.file_name("\nEnter output filename: "));
}

}  // namespace

HornFeedProblem horn_feed_problem(const Lens& lens) {
  if (horn_beam_fits_lens(lens.E_aperture, lens.wavelength)) return {};
  const std::string smallest = length_text(
      smallest_E_aperture(lens.wavelength), UnitWord::kPromptWord);
  if (!horn_beam_fits_lens(kMaxHornDimension * metric, lens.wavelength))
    return {"No horn can feed a lens at this frequency: horn dimensions "
            "go up to " +
                length_text(kMaxHornDimension * metric, UnitWord::kPromptWord) +
                ", and its E-plane aperture would have to be more than " +
                smallest,
            true};
  return {"The E-plane aperture of the horn must be more than 0.3111 "
          "wavelength (" + smallest +
              ") to feed a lens: a smaller one has a beamwidth of 180 degrees "
              "or more, and no focal length. Enter the horn dimensions again.",
          false};
}

void save_lens_report(Console& con, Lens& lens,
                      const std::optional<std::string>& name) {
  write_text_file(con, name, [&con, &lens](std::ostream& ostrm) {
    banner(ostrm);
    lens.write_data(con, ostrm, false);
    lens.crude_graphics(ostrm);
  });
}

void mlens(Console& con) {
  con.out << "\n\nMETAL PLATE LENS ANTENNA DESIGN\n\n";
  Lens lens;
  lens.get_freq(con);
  lens.dimension(con);
  if (lens.bad_input() >= 3) return;
  // Should the waveguide questions give up, the design goes on with the
  // waveguide entered last.
  lens.get_wg(con);
  if (!ask_horn(con, lens)) return;
  // The horn entries' check: a horn narrower than its waveguide ends the
  // entry. (A give-up of the waveguide questions does not; see above.)
  lens.bad = 0;
  lens.check_aperture(con);
  if (lens.bad_input() >= 3) return;
  lens.horn_angles();
  lens.horn_calcgain(con);
  lens.calculate();
  lens.horn_phasecenters(con);
  lens.phasecheck(con);
  lens.write_data(con, con.out, true);
  const char answer = con.letter(" Save this lens design to file (yes or NO) ");
  if (answer == 'Y') save_design(con, lens);
}
