// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "lens/lens.h"

#include <cmath>
#include <ostream>
#include <string>

#include "antenna/phase_center.h"
#include "lens/lens_design.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

Lens::Lens()
    : Lens_diam(0.0),
      spacing(0.0),
      width_increase(0.0),
      shift{},
      N(0),
      BW_E_horn(0.0),
      lens_focal_length(0.0),
      Gain_lens(0.0),
      index(0.0),
      lens_to_horn(0.0),
      step(0.0),
      compensate(0) {}

namespace {

/// mm. Too large a diameter is refused by diameter_problem, as too many
/// plates.
double ask_diameter(Console& con) {
  return ask_length(
      con, std::string("Enter approximate lens diameter in ") + units + ": ",
      Range::positive(), Overflow::kPassOn);
}

}  // namespace

// The count of plates a side decides: 0 is too small, over kMaxPlates too large. For 20 mm
// spacing, 10 mm is refused and 10.5 mm accepted. Callers check the spacing first, and the upper
// limit is what lets calculate() keep the count in a short.
std::string diameter_problem(double diameter, double spacing) {
  const int plates = plate_count(diameter, spacing);
  if (plates == 0)
    return "The lens diameter must be more than half the plate spacing "
           "(more than " +
           length_text(spacing * 0.5, UnitWord::kPromptWord) +
           "); enter the diameter again.";
  if (plates > kMaxPlates)
    return "The lens diameter must give at most 32767 plates on each side "
           "of the centre plate (at most about " +
           length_text((2.0 * kMaxPlates + 0.5) * spacing,
                       UnitWord::kPromptWord) +
           "); enter the diameter again.";
  return "";
}

// Half a wavelength passes because the first comparison is strict; a full wavelength fails the
// second. Zero and negative spacings fall under cutoff, so callers can accept any number at the
// prompt.
const char* spacing_problem(double spacing, double wavelength) {
  if (wavelength / 2.0 > spacing)
    return " ERROR - lens plate spacing below cutoff \n";
  if (spacing >= wavelength)
    return " ERROR - lens plate spacing greater than wavelength \n";
  return nullptr;
}

// `bad` counts from 1, so the first wrong spacing makes it 2 and asks both questions again, and
// the second makes it 3 and leaves the loop. Callers tell a give-up from success by 3 against 0.
void Lens::dimension(Console& con) {
  bad = 1;
  while (bad >= 1) {
    Lens_diam = ask_diameter(con);
    spacing = ask_length(
        con, std::string("Enter EXACT lens plate spacing in ") + units + ": ",
        Range::any(), Overflow::kPassOn);
    if (const char* problem = spacing_problem(spacing, wavelength)) {
      con.out << problem;
      ++bad;
      if (bad >= 3) break;
    } else {
      // The spacing stands; a diameter that makes no lens with it is asked
      // again on its own.
      for (std::string problem = diameter_problem(Lens_diam, spacing);
           !problem.empty(); problem = diameter_problem(Lens_diam, spacing)) {
        // A refused diameter leaves `bad` alone, so it may be asked any number of times without
        // using up the tries for the spacing.
        con.refuse(problem);
        Lens_diam = ask_diameter(con);
      }
      bad = 0;
    }
  }
}

// The order matters: the count comes from the typed diameter, which is then replaced by the
// adjusted one that the gain and focal length use. The beamwidth must precede the focal length.
// The cast to short holds because diameter_problem refused counts over 32767.
void Lens::calculate() {
  N = static_cast<short>(plate_count(Lens_diam, spacing));
  Lens_diam = lens_diameter(N, spacing);
  Gain_lens = lens_gain(Lens_diam, E_aperture);
  index = plate_index(wavelength, spacing);
  BW_E_horn = horn_E_beamwidth(E_aperture, wavelength);
  lens_focal_length = focal_length(Lens_diam, BW_E_horn);
}

// Needs the phase centres already computed by the horn model, and must run before anything that
// reads `compensate`.
void Lens::phasecheck(Console& con) {
  write_phase_center(con.out, "E-Plane phase center", E_phase_center);
  write_phase_center(con.out, "H-Plane phase center", H_phase_center);
  con.out << "\n";
  // Two phase centres are needed to judge their difference.
  if (phase_center_known(E_phase_center) &&
      phase_center_known(H_phase_center) &&
      std::fabs(E_phase_center - H_phase_center) > 0.062) {
    // The difference must exceed the limit: centres at 0.30 and 0.20 wavelengths ask for
    // compensation, 0.25 and 0.20 do not.
    compensate = 1;
    con.out << "     Phase correction may be in order,\n "
            << "     or you might want a different horn\n\n";
  } else {
    // Written explicitly so that a record used again does not keep a 1 from an earlier design.
    compensate = 0;
    // Where the rule could not place one of them, the lens gets no H-plane
    // compensation: say that nobody judged it, not that none is needed.
    if (!phase_center_known(E_phase_center) ||
        !phase_center_known(H_phase_center))
      con.out << kPhaseCorrectionUnjudged << "\n\n";
  }
}

// The extern declaration in lens.h gives this const array external linkage; without it the name
// would be local to this file. It carries no line end, since phasecheck adds its own and the
// command passes it on as a warning.
const char kPhaseCorrectionUnjudged[] =
    "     Phase correction cannot be judged without both phase centers";

void write_phase_center(std::ostream& ostrm, const char* which, double pc) {
  if (phase_center_known(pc))
    ostrm << which << " is " << pc << " wavelengths inside horn mouth\n";
  else
    ostrm << which << " cannot be computed for this horn\n";
}
