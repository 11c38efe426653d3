// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The menu's procedures of entries C, G and W: each asks its questions,
// calls the design's steps with the answers and prints the report's lines
// between the questions, as the entries always have, then offers the
// template.
#include "conical/entries.h"

#include <climits>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "conical/cone_design.h"
#include "conical/cone_report.h"
#include "conical/optimum_cone_design.h"
#include "conical/optimum_cone_report.h"
#include "conical/template.h"
#include "conical/w2imu_feed_design.h"
#include "conical/w2imu_report.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

namespace {

/// A horn record at the frequency the entry's first question asks.
Conical_horn horn_at_asked_frequency(Console& con) {
  Antenna antenna;
  antenna.get_freq(con);
  Conical_horn horn;
  horn.freq = antenna.freq;
  horn.wavelength = antenna.wavelength;
  return horn;
}

/// A check's words where the dialogue says them: on the error stream, or
/// as a line among the questions.
void say_check(Console& con, const DiameterCheck& check) {
  if (check.verdict != DiameterVerdict::kFits && check.on_error_stream)
    con.refuse(check.words);
  else
    write_check_line(con.out, check);
}

/// Asks "Enter input circular waveguide diameter of horn in " in the
/// user's unit; mm.
double ask_waveguide_diameter(Console& con) {
  return ask_length(
      con,
      std::string("\nEnter input circular waveguide diameter of horn in ") +
          units + ": ",
      Range::any(), Overflow::kLength);
}

/// Asks the input waveguide diameter and the aperture diameter (prompt
/// "Enter aperture diameter of " + `horn_kind` + " in ") until `check`
/// finds that they fit. A warning only asks again; errors count, and the
/// fourth ends the questions with the answers of the last round in `horn`.
/// True when they fit.
bool ask_diameters(Console& con, Conical_horn& horn, const char* horn_kind,
                   DiameterCheck (*check)(const Conical_horn&)) {
  int bad = 1;
  while (bad >= 1) {
    horn.circ_wg_diam = ask_waveguide_diameter(con);
    horn.con_aperture_dia =
        ask_length(con,
                   std::string("\nEnter aperture diameter of ") + horn_kind +
                       " in " + units + ": ",
                   Range::any(), Overflow::kLength);
    const DiameterCheck verdict = check(horn);
    say_check(con, verdict);
    switch (verdict.verdict) {
      case DiameterVerdict::kFits:
        bad = 0;
        break;
      case DiameterVerdict::kError:
        if (++bad > 3) return false;
        break;
      case DiameterVerdict::kWarning:
        break;
    }
  }
  return true;
}

/// Entry C after its diameters: the axial length or the flare angle, asked
/// again while refused, and the figure the other gives.
void ask_length_or_flare(Console& con, Conical_horn& horn) {
  char mode = 'n';
  while (mode == 'n') {
    con.out << "\nNow we need either the AXIAL LENGTH or the FLARE ANGLE; \n";
    mode = con.letter(
        "Enter L to choose axial Length or F to choose Flare angle: ");
    if (mode == 'L') {
      for (;;) {
        const std::string refusal = take_axial_length(
            horn, ask_length(con,
                             std::string("\nEnter axial length of horn in ") +
                                 units + ": ",
                             Range::positive(), Overflow::kLength));
        if (refusal.empty()) break;
        con.refuse(refusal);
      }
      write_flare_from_length(con.out, horn);
    } else if (mode == 'F') {
      con.out << " \n The Flare half-angle is measured from the axis to one "
                 "side.";
      for (;;) {
        const std::string refusal = take_flare_angle(
            horn, con.number(" \n Enter Flare half-angle in degrees: ",
                             flare_degrees_range()));
        if (refusal.empty()) break;
        con.refuse(refusal);
      }
      write_length_from_flare(con.out, horn);
    } else {
      mode = 'n';
    }
  }
}

/// The corrected gain's line, after the warning that it cannot be
/// estimated when so.
void say_corrected_gain(Console& con, const Conical_horn& horn) {
  if (!horn.gain_estimable)
    con.refuse(std::string(kPhaseErrorTooLarge) + "\n");
  write_corrected_gain(con.out, horn);
}

/// Entry G's questions: the gain (asked again while it has no flare angle)
/// and the waveguide, again while the gain is out of range or the
/// waveguide in error; the answers they ended with.
OptimumConeInput ask_optimum(Console& con, const Conical_horn& horn) {
  OptimumConeInput in;
  in.freq = horn.freq;
  in.wavelength = horn.wavelength;
  // A gain out of range counts without limit (the questions end only on a
  // gain in range, or on the counter passing 3 at a waveguide in error);
  // the count stops short of wrapping round.
  short bad = 1;
  auto count_error = [&bad] {
    if (bad < SHRT_MAX) ++bad;
  };
  while (bad != 0) {
    for (;;) {
      in.gain = con.number("\nEnter desired gain of conical horn in dBi: ");
      const std::string refusal = optimum_gain_refusal(in.gain, in.wavelength);
      if (refusal.empty()) break;
      con.refuse(refusal);
    }
    if (!optimum_gain_in_range(in.gain)) {
      con.out << kOptimumConeGainRefusal;
      count_error();
    } else {
      bad = 0;
    }
    in.circ_wg_diam = ask_waveguide_diameter(con);
    const DiameterCheck check =
        check_optimum_waveguide(in.circ_wg_diam, in.gain, in.wavelength);
    say_check(con, check);
    if (check.verdict == DiameterVerdict::kError) {
      count_error();
      if (bad > 3) break;
    }
  }
  return in;
}

}  // namespace

void conhorn(Console& con) {
  con.out << "\n\nCONICAL HORN ANTENNA CALCULATIONS AND CONSTRUCTION TEMPLATE "
          << "GENERATION\n\n";
  Conical_horn horn = horn_at_asked_frequency(con);
  con.out << "\n"
          << "ENTER DESIRED PHYSICAL DIMENSIONS OF CONICAL HORN: \n";
  if (!ask_diameters(con, horn, "conical horn", check_cone_diameters)) {
    con.refuse(
        "The diameters were refused three times: no horn is calculated.");
    return;
  }
  ask_length_or_flare(con, horn);
  const std::string refusal = gain_refusal(horn);
  if (!refusal.empty()) {
    con.refuse(refusal);
    return;
  }
  set_gains(horn);
  write_simple_gain(con.out, horn);
  say_corrected_gain(con, horn);
  const char mode =
      con.letter("\nDo you want to make a PostScript template [Yes or No]?  ");
  if (mode == 'Y') ask_cone_template(con, horn);
}

void con_opt(Console& con) {
  con.out
      << "\n\nOPTIMAL CONICAL HORN ANTENNA DESIGN AND CONSTRUCTION TEMPLATE "
      << "GENERATION\n\n";
  const Conical_horn asked = horn_at_asked_frequency(con);
  const ConeDesign design = optimum_cone(ask_optimum(con, asked));
  if (!design.refusal.empty()) {
    con.refuse(design.refusal);
    return;
  }
  write_optimum_cone(con.out, design.horn);
  say_corrected_gain(con, design.horn);
  const char mode =
      con.letter("\nDo you want to make a PostScript template [Yes or No]?  ");
  if (mode == 'Y') ask_cone_template(con, design.horn);
}

void imu_horn(Console& con) {
  con.out
      << "\n\nW2IMU Dual-mode FEEDHORN CALCULATIONS AND CONSTRUCTION TEMPLATE "
      << "GENERATION\n\n";
  Conical_horn horn = horn_at_asked_frequency(con);
  const char suggestion = con.letter(
      "\nWould you like a suggestion for the aperture diameter [Yes or No]?  ");
  if (suggestion == 'Y')
    write_aperture_suggestion(
        con.out,
        suggest_aperture(con.number(" \n Enter f/D ratio: ",
                                    w2imu_f_over_d_range()),
                         horn.wavelength));
  con.out
      << "\n"
      << "ENTER DESIRED PHYSICAL DIMENSIONS OF W2IMU Dual-Mode FEEDHORN: \n";
  // Three errors end the questions; the over-moding warning only asks
  // again. Should the questions give up, the design goes on with the last
  // answers.
  ask_diameters(con, horn, "dual-mode horn", check_w2imu_diameters);
  const W2imuDesign design = w2imu_feed(
      {horn.freq, horn.wavelength, horn.circ_wg_diam, horn.con_aperture_dia});
  if (!design.cone.refusal.empty()) {
    con.refuse(design.cone.refusal);
    return;
  }
  write_w2imu_report(con.out, design);
  const char mode = con.letter(
      "\nDo you want to make a PostScript template "
      "for the flare section[Yes or No]?  ");
  if (mode == 'Y') ask_cone_template(con, design.cone.horn);
}
