// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The menu's procedures of entries H, E and F: each asks its questions,
// calls the design's steps with the answers and prints the report between
// them (or says the design's refusal), lets the user change the dimensions
// and evaluate again, then offers the template.
#include "horn/entries.h"

#include <ostream>

#include "antenna/antenna.h"
#include "console/console.h"
#include "horn/horn_design.h"
#include "horn/horn_report.h"
#include "horn/questions.h"

namespace {

const char kChangeQuestion[] =
    "\nDo you want to change horn dimensions [Yes or No]?  ";
const char kTemplateQuestion[] =
    "\nDo you want to make a PostScript template [Yes or No]?  ";

/// The evaluation of `h` on the console: the models' words on the error
/// stream, then the report.
Horn evaluate_and_report(const Horn& h, Console& con) {
  const HornResult d = evaluate_horn(h);
  say_horn_warnings(con.err, d);
  write_horn_evaluation(con.out, d.horn);
  return d.horn;
}

/// Evaluates, and again after each change of dimensions, until the user
/// wants no more changes; the horn last evaluated.
Horn evaluate_and_change(Horn h, Console& con) {
  for (;;) {
    h = evaluate_and_report(h, con);
    if (con.letter(kChangeQuestion) != 'Y') return h;
    ask_horn_dimensions(con, h);
  }
}

void offer_template(Horn h, Console& con) {
  if (con.letter(kTemplateQuestion) == 'Y') {
    h.coords();
    h.PS_template(con);
  }
}

}  // namespace

bool ask_horn_guide(Console& con, HornGuide& guide) {
  Antenna a;
  a.get_freq(con);
  a.get_wg(con);
  guide = horn_guide(a.freq, a.H_wg, a.E_wg);
  return a.bad < 3;
}

double ask_optimum_gain(Console& con) {
  for (;;) {
    const double gain = con.number("\nEnter desired gain of horn in dB: ");
    if (optimum_gain_accepted(gain)) return gain;
    con.out << kOptimumGainRefusal;
  }
}

void ask_horn_dimensions(Console& con, Horn& h) {
  Antenna a;
  a.horn_dimensions(con);
  h.axial_length = a.axial_length;
  h.H_aperture = a.H_aperture;
  h.E_aperture = a.E_aperture;
}

void newhorn(Console& con) {
  con.out << "\n\nDESIGN A HORN ANTENNA AND GENERATE A CONSTRUCTION TEMPLATE\n\n";
  HornGuide guide;
  if (!ask_horn_guide(con, guide)) return;
  const Horn h = optimum_horn_dimensions(guide, ask_optimum_gain(con));
  write_optimum_dimensions(con.out, h);
  offer_template(evaluate_and_change(h, con), con);
}

void oldhorn(Console& con) {
  con.out << "\n\nHORN ANTENNA CALCULATIONS AND CONSTRUCTION TEMPLATE "
          << "GENERATION\n\n";
  HornGuide guide;
  if (!ask_horn_guide(con, guide)) return;
  Horn h = horn_on(guide);
  ask_horn_dimensions(con, h);
  if (const char* refusal = horn_aperture_refusal(h)) {
    con.out << refusal;
    return;
  }
  offer_template(evaluate_and_report(h, con), con);
}

void feedhorn(Console& con) {
  con.out << "\n\nDESIGN A RECTANGULAR FEEDHORN FROM G3RPE CURVES \n"
          << " AND GENERATE A CONSTRUCTION TEMPLATE\n\n";
  HornGuide guide;
  if (!ask_horn_guide(con, guide)) return;
  const double target_f_over_D = con.number(
      "\nEnter f/D to be illuminated: ", feed_f_over_d_range());
  const Horn h = feed_horn_dimensions(guide, target_f_over_D);
  write_feed_estimate(con.out, h);
  if (const char* refusal = horn_aperture_refusal(h)) {
    con.out << refusal;
    return;
  }
  offer_template(evaluate_and_change(h, con), con);
}
