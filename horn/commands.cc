// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The commands of the rectangular horns: kovris horn (entry H), horn-gain
// (entry E) and feed-horn (entry F). Each calls the entry's design on the
// values of its options instead of the answers to its questions and prints
// the entry's report, so the figures, their digits and the template are the
// dialogue's.
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "antenna/guide_option.h"
#include "antenna/phase_center.h"
#include "console/command.h"
#include "console/console.h"
#include "horn/entries.h"
#include "horn/horn_design.h"
#include "horn/horn_report.h"

namespace {

// Expands to adjacent string literals with no semicolon, so it can stand in the middle of a help
// text and the compiler joins the pieces. KOVRIS_TEMPLATE_COMMAND_HELP must itself be a string
// literal for that to work.
#define KOVRIS_COMMON_OPTIONS                                                 \
  "  --template FILE     also write the cutting template, as the entry "     \
  "does;\n"                                                                   \
  "                      PostScript, or PDF, SVG or DXF by FILE's ending "   \
  "(.pdf,\n"                                                                  \
  "                      .svg, .dxf)\n"                                       \
  KOVRIS_TEMPLATE_COMMAND_HELP

// The text has to end with its own line end, because the next literal is joined on directly.
#define KOVRIS_GUIDE_OPTIONS                                                  \
  "  --freq MHZ          the frequency\n"                                     \
  "  --guide H_WG,E_WG   the waveguide's inside sides, H-plane (broad) "     \
  "first, or\n"                                                               \
  "                      a standard guide by name (WR90, WR-90, wr-90;\n"    \
  "                      WR-10 to WR-2300)\n"

const char kHornHelp[] =
    "Usage: kovris horn --freq MHZ --guide H_WG,E_WG|WRnn --gain DB "
    "[OPTIONS]\n"
    "\n"
    "Designs the optimum rectangular horn for a gain (entry H of the menu): "
    "its\n"
    "dimensions, simple and corrected gain and phase centres, as the entry "
    "prints\n"
    "them.\n"
    "\n" KOVRIS_GUIDE_OPTIONS
    "  --gain DB           the gain wanted, 10 to 25 dB; the horn is "
    "designed for\n"
    "                      the whole dB below it\n" KOVRIS_COMMON_OPTIONS;

const char kHornGainHelp[] =
    "Usage: kovris horn-gain --freq MHZ --guide H_WG,E_WG|WRnn\n"
    "                        --horn H_APERTURE,E_APERTURE,AXIAL_LENGTH "
    "[OPTIONS]\n"
    "\n"
    "The gains and phase centres of an existing rectangular horn (entry E of "
    "the\n"
    "menu).\n"
    "\n" KOVRIS_GUIDE_OPTIONS
    "  --horn H_APERTURE,E_APERTURE,AXIAL_LENGTH\n"
    "                      the horn's H- and E-plane apertures and its axial "
    "length\n" KOVRIS_COMMON_OPTIONS;

const char kFeedHornHelp[] =
    "Usage: kovris feed-horn --freq MHZ --guide H_WG,E_WG|WRnn --fd F/D "
    "[OPTIONS]\n"
    "\n"
    "A rectangular feed horn for a dish of given f/D from the G3RPE curves "
    "(entry F\n"
    "of the menu): its dimensions, gains and phase centres.\n"
    "\n" KOVRIS_GUIDE_OPTIONS
    "  --fd F/D            the f/D of the dish to illuminate (above 0, at "
    "most 100)\n" KOVRIS_COMMON_OPTIONS;

#undef KOVRIS_GUIDE_OPTIONS
#undef KOVRIS_COMMON_OPTIONS

// The first string of each spec is the name under which has() and value() look the option up
// below, so a rename has to reach those calls too.
const OptionSpec kFreq = {"freq", "MHZ"};
const OptionSpec kGuide = {"guide", "H_WG,E_WG"};
const OptionSpec kTemplate = {"template", "FILE"};
const OptionSpec kDescription = {"description", "TEXT"};

/// Frequency and waveguide, after the options were read.
bool read_horn_guide(Command& cmd, HornGuide& guide) {
  if (cmd.has("description") && !cmd.has("template"))
    return cmd.usage("--description goes with --template");
  Antenna a;
  if (!read_frequency(cmd, a) || !read_rectangular_guide(cmd, a)) return false;
  guide = horn_guide(a.freq, a.H_wg, a.E_wg);
  return true;
}

/// The template the entries write on a Yes to their template question:
/// refused in the dialogue's words when it cannot be drawn. The template
/// writer, the one path every file goes out through, returns what it has
/// to say: the command's warnings, or why the file was not written, its
/// failure.
bool template_if_asked(Command& cmd, Horn h) {
  const std::string* file = cmd.options().value("template");
  if (file == nullptr) return true;
  const std::string* description = cmd.options().value("description");
  h.coords();
  const std::string refusal = h.template_refusal();
  if (!refusal.empty()) return cmd.refuse(refusal);
  return template_done(
      cmd, h.PS_template_named(*file, description ? *description : ""));
}

/// A design's report: the models' words as the command's warnings, the
/// entry's result lines on its console.
void report(Command& cmd, const HornResult& d) {
  for (const std::string& words : d.warnings) cmd.say_warning(words);
  write_horn_evaluation(cmd.console().out, d.horn);
}

void write_start_input(JsonWriter& j, const Command& cmd, const Horn& h) {
  j.field("freq_mhz", h.freq);
  j.field("guide", *cmd.options().value("guide"));
  j.field("guide_h_mm", h.H_wg);
  j.field("guide_e_mm", h.E_wg);
  j.field("inches", cmd.inches());
}

void write_template_input(JsonWriter& j, const Command& cmd) {
  // Without --template neither field is written; with it, both are.
  if (const std::string* file = cmd.options().value("template")) {
    j.field("template", *file);
    const std::string* d = cmd.options().value("description");
    j.field("description", d ? *d : "");
  }
}

void write_phase_centre(JsonWriter& j, const std::string& plane, double pc) {
  const std::string key = "phase_centre_" + plane + "_wavelengths";
  if (phase_center_known(pc)) {
    j.field(key, pc);
  } else {
    j.null_field(key);
    j.field("phase_centre_" + plane + "_words", kNoPhaseCenter);
  }
}

/// The figures of write_horn_evaluation.
void write_evaluation(JsonWriter& j, const Horn& h) {
  j.field("simple_gain_dbi", h.simple_gain);
  j.field("gain_dbi", h.horn_gain);
  write_phase_centre(j, "h", h.H_phase_center);
  write_phase_centre(j, "e", h.E_phase_center);
}

void write_dimensions(JsonWriter& j, const Horn& h) {
  j.field("axial_length_mm", h.axial_length);
  j.field("mouth_h_mm", h.H_aperture);
  j.field("mouth_e_mm", h.E_aperture);
}

}  // namespace

int run_horn(int argc, const char* const* argv, std::ostream& out,
             std::ostream& err) {
  Command cmd("horn", kHornHelp, out, err);
  if (!cmd.read(argc, argv,
                {kFreq, kGuide, {"gain", "DB"}, kTemplate, kDescription}))
    return cmd.status();
  HornGuide guide;
  double gain = 0.0;
  if (!read_horn_guide(cmd, guide) || !cmd.number("gain", Range::any(), gain))
    return cmd.status();
  const HornResult d = design_optimum_horn(guide, gain);
  // The one refusal of the optimum design is the gain's.
  if (d.refusal != nullptr)
    return cmd.refuse("--gain", *cmd.options().value("gain"), d.refusal),
           cmd.status();
  const Horn& h = d.horn;
  write_optimum_dimensions(cmd.console().out, h);
  report(cmd, d);
  if (!template_if_asked(cmd, h)) return cmd.status();
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    write_start_input(j, cmd, h);
    j.field("gain_dbi", gain);
    write_template_input(j, cmd);
    j.end_object();
    write_dimensions(j, h);
    write_evaluation(j, h);
  });
}

int run_horn_gain(int argc, const char* const* argv, std::ostream& out,
                  std::ostream& err) {
  Command cmd("horn-gain", kHornGainHelp, out, err);
  if (!cmd.read(argc, argv,
                {kFreq, kGuide,
                 {"horn", "H_APERTURE,E_APERTURE,AXIAL_LENGTH"},
                 kTemplate,
                 kDescription}))
    return cmd.status();
  HornGuide guide;
  std::vector<std::string> sides;
  if (!read_horn_guide(cmd, guide) ||
      !cmd.items("horn", 3, "H_APERTURE,E_APERTURE,AXIAL_LENGTH", sides))
    return cmd.status();
  // The limits of horn_dimensions' three questions, asked in the order
  // axial length, H-plane, E-plane aperture: of two wrong items the refusal
  // names the one the entry would refuse first.
  const Range range = Range::between(kMinHornDimension, kMaxHornDimension);
  double axial_length = 0.0, H_aperture = 0.0, E_aperture = 0.0;
  const Subject h_aperture("--horn", "the H-plane aperture");
  if (!cmd.length({"--horn", "the axial length"}, sides[2], range,
                  Overflow::kLength, axial_length) ||
      !cmd.length(h_aperture, sides[0], range, Overflow::kLength,
                  H_aperture) ||
      !cmd.length({"--horn", "the E-plane aperture"}, sides[1], range,
                  Overflow::kLength, E_aperture))
    return cmd.status();
  const HornResult d =
      design_measured_horn(guide, axial_length, H_aperture, E_aperture);
  // The one refusal of a measured horn: its H-plane aperture narrower than
  // the waveguide.
  if (d.refusal != nullptr)
    return cmd.refuse(h_aperture, sides[0], d.refusal), cmd.status();
  const Horn& h = d.horn;
  report(cmd, d);
  if (!template_if_asked(cmd, h)) return cmd.status();
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    write_start_input(j, cmd, h);
    write_dimensions(j, h);
    write_template_input(j, cmd);
    j.end_object();
    write_evaluation(j, h);
  });
}

int run_feed_horn(int argc, const char* const* argv, std::ostream& out,
                  std::ostream& err) {
  Command cmd("feed-horn", kFeedHornHelp, out, err);
  if (!cmd.read(argc, argv,
                {kFreq, kGuide, {"fd", "F/D"}, kTemplate, kDescription}))
    return cmd.status();
  HornGuide guide;
  double f_over_d = 0.0;
  if (!read_horn_guide(cmd, guide) ||
      !cmd.number("fd", feed_f_over_d_range(), f_over_d))
    return cmd.status();
  const HornResult d = design_feed_horn(guide, f_over_d);
  // The aperture refused is the one the G3RPE curves give for the f/D.
  if (d.refusal != nullptr)
    return cmd.refuse("--fd", *cmd.options().value("fd"), d.refusal),
           cmd.status();
  write_feed_estimate(cmd.console().out, d.horn);
  const Horn& fh = d.horn;
  report(cmd, d);
  if (!template_if_asked(cmd, fh)) return cmd.status();
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    write_start_input(j, cmd, fh);
    j.field("f_over_d", f_over_d);
    write_template_input(j, cmd);
    j.end_object();
    write_dimensions(j, fh);
    write_evaluation(j, fh);
  });
}
