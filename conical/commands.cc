// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The commands of the conical horns: kovris cone (entry C), optimum-cone
// (entry G) and w2imu (entry W). Each reads its options, calls its entry's
// design and prints the entry's report, or the JSON object of the same
// result; what the design refuses is refused in its words.
#include "conical/entries.h"

#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "antenna/guide_option.h"
#include "conical/cone_design.h"
#include "conical/cone_report.h"
#include "conical/flat_pattern.h"
#include "conical/optimum_cone_design.h"
#include "conical/optimum_cone_report.h"
#include "conical/template.h"
#include "conical/w2imu_feed_design.h"
#include "conical/w2imu_report.h"
#include "console/command.h"
#include "console/console.h"
#include "postscript/template_file.h"

using kovris::crad;

namespace {

// Made of string literals alone, so that it joins the end of each help text below at compile time.
// It must stay defined until the last of them.
#define KOVRIS_COMMON_OPTIONS                                                 \
  "  --template FILE     also write the template of the cone's flat "        \
  "pattern,\n"                                                                \
  "                      as the entry does; PostScript, or PDF, SVG or DXF "  \
  "by\n"                                                                      \
  "                      FILE's ending\n"                                     \
  KOVRIS_TEMPLATE_COMMAND_HELP

const char kConeHelp[] =
    "Usage: kovris cone --freq MHZ --guide DIAMETER --aperture D\n"
    "                   (--length L | --flare DEG) [OPTIONS]\n"
    "\n"
    "The gains of a conical horn of given size, and the flare half-angle or "
    "the\n"
    "axial length that the other gives (entry C of the menu).\n"
    "\n"
    "  --freq MHZ          the frequency\n"
    "  --guide DIAMETER    the input circular waveguide's inside diameter\n"
    "  --aperture D        the aperture's inside diameter\n"
    "  --length L          the axial length, waveguide end to aperture\n"
    "  --flare DEG         or the flare half-angle, axis to wall, degrees\n"
    KOVRIS_COMMON_OPTIONS;

const char kOptimumConeHelp[] =
    "Usage: kovris optimum-cone --freq MHZ --gain DBI --guide DIAMETER "
    "[OPTIONS]\n"
    "\n"
    "The optimum conical horn for a gain, the one that reaches it with the "
    "least\n"
    "material (entry G of the menu).\n"
    "\n"
    "  --freq MHZ          the frequency\n"
    "  --gain DBI          the gain wanted, 10 to 25 dBi\n"
    "  --guide DIAMETER    the input circular waveguide's inside diameter\n"
    KOVRIS_COMMON_OPTIONS;

const char kW2imuHelp[] =
    "Usage: kovris w2imu --freq MHZ --guide DIAMETER --aperture D [--fd F/D]\n"
    "                    [OPTIONS]\n"
    "\n"
    "A W2IMU dual-mode feedhorn: the flare half-angle and the output phasing "
    "section\n"
    "(entry W of the menu); the template is that of its flare section.\n"
    "\n"
    "  --freq MHZ          the frequency\n"
    "  --guide DIAMETER    the input circular waveguide's inside diameter\n"
    "  --aperture D        the aperture (output section) diameter\n"
    "  --fd F/D            also suggest an aperture for a dish of this f/D\n"
    KOVRIS_COMMON_OPTIONS;

#undef KOVRIS_COMMON_OPTIONS

// The four options that all three commands accept; each command adds its own to the list it hands
// to read().
const OptionSpec kFreq = {"freq", "MHZ"};
const OptionSpec kGuide = {"guide", "DIAMETER"};
const OptionSpec kTemplate = {"template", "FILE"};
const OptionSpec kDescription = {"description", "TEXT"};

// Called right after the options are read and before any value is parsed, so a stray --description
// is reported ahead of a bad number. On false the caller returns cmd.status().
bool description_with_template(Command& cmd) {
  if (cmd.has("description") && !cmd.has("template"))
    return cmd.usage("--description goes with --template");
  return true;
}

/// A diameter as the entries' diameter questions take it.
bool read_diameter(Command& cmd, const char* name, double& mm) {
  // A null pointer means there is no text to parse; the && then ends the step with false before
  // *text is touched. The result goes straight into the caller's horn field.
  const std::string* text = cmd.needed(name);
  return text != nullptr && cmd.length(std::string("--") + name, *text,
                                       Range::any(), Overflow::kLength, mm);
}

/// The frequency into `horn`'s record, with get_freq's range.
bool read_horn_frequency(Command& cmd, Conical_horn& horn) {
  Antenna antenna;
  if (!read_frequency(cmd, antenna)) return false;
  horn.freq = antenna.freq;
  horn.wavelength = antenna.wavelength;
  return true;
}

/// The checks of the diameter questions: an error or a warning asks again
/// in the dialogue, so both are refusals here. The entry asks the two
/// diameters again together, so the refusal names them both.
bool diameters_fit(Command& cmd, const DiameterCheck& check) {
  if (check.verdict == DiameterVerdict::kFits) return true;
  return cmd.refuse("--guide and --aperture", "", check.words);
}

/// The value typed for `name`, which was read already.
const std::string& typed(const Command& cmd, const char* name) {
  return *cmd.options().value(name);
}

/// The warning the entries say on the error stream before a gain that
/// cannot be estimated: one of the command's warnings.
void say_gain_warning(Command& cmd, const Conical_horn& horn) {
  if (!horn.gain_estimable) cmd.say_warning(kPhaseErrorTooLarge);
}

/// The template the entries write on a Yes to their template question: its
/// refusal in the design's words, or the file with the pattern's
/// dimensions among the result lines; what the file writer returns are the
/// command's warnings, or when the file was not written its failure.
bool template_if_asked(Command& cmd, const Conical_horn& horn) {
  const std::string* file = cmd.options().value("template");
  if (file == nullptr) return true;
  const ConeTemplate t = cone_template(horn);
  if (!t.refusal.empty()) return cmd.refuse(t.refusal);
  const std::string* description = cmd.options().value("description");
  // The pattern's dimensions are among the result lines, as the dialogue
  // prints them, whatever becomes of the file.
  write_pattern_dimensions(cmd.console().out, t.pattern);
  return template_done(
      cmd, write_cone_template_file(horn, t.pattern, *file,
                                    description ? *description : ""));
}

// The two fields appear together or not at all: with a template but no --description, the
// description is written as an empty string.
void write_template_input(JsonWriter& j, const Command& cmd) {
  if (const std::string* file = cmd.options().value("template")) {
    j.field("template", *file);
    const std::string* d = cmd.options().value("description");
    j.field("description", d ? *d : "");
  }
}

/// The three dimensions the template step prints.
void write_template_figures(JsonWriter& j, const Command& cmd,
                            const Conical_horn& horn) {
  if (!cmd.has("template")) return;
  const FlatPattern p = cone_template(horn).pattern;
  j.field("inner_radius_mm", p.inner_radius);
  j.field("outer_radius_mm", p.outer_radius);
  j.field("rotation_angle_deg", p.rotation_angle_deg);
}

/// The corrected gain, or null and the words the entry prints instead.
void json_corrected_gain(JsonWriter& j, const Conical_horn& horn) {
  if (horn.gain_estimable) {
    j.field("gain_dbi", horn.con_gain);
  } else {
    j.null_field("gain_dbi");
    j.field("gain_words", gain_words(horn));
  }
  j.null_field("phase_centre_wavelengths");
  j.field("phase_centre_words", "Phase center is unknown!");
}

}  // namespace

int run_cone(int argc, const char* const* argv, std::ostream& out,
             std::ostream& err) {
  Command cmd("cone", kConeHelp, out, err);
  if (!cmd.read(argc, argv,
                {kFreq, kGuide, {"aperture", "D"}, {"length", "L"},
                 {"flare", "DEG"}, kTemplate, kDescription}))
    return cmd.status();
  if (!description_with_template(cmd)) return cmd.status();
  if (cmd.has("length") == cmd.has("flare"))
    return cmd.usage(cmd.has("length")
                         ? "--length and --flare each set the other; give one"
                         : "give the axial length (--length) or the flare "
                           "half-angle (--flare)"),
           cmd.status();
  Conical_horn asked;
  if (!read_horn_frequency(cmd, asked) ||
      !read_diameter(cmd, "guide", asked.circ_wg_diam) ||
      !read_diameter(cmd, "aperture", asked.con_aperture_dia) ||
      !diameters_fit(cmd, check_cone_diameters(asked)))
    return cmd.status();
  ConeInput in;
  in.freq = asked.freq;
  in.wavelength = asked.wavelength;
  in.circ_wg_diam = asked.circ_wg_diam;
  in.con_aperture_dia = asked.con_aperture_dia;
  in.by_length = cmd.has("length");
  double given = 0.0;
  if (in.by_length) {
    if (!cmd.length("--length", *cmd.options().value("length"),
                    Range::positive(), Overflow::kLength, given))
      return cmd.status();
    in.axial_length = given;
  } else {
    if (!cmd.number("flare", flare_degrees_range(), given)) return cmd.status();
    in.flare_deg = given;
  }
  const ConeDesign design = design_cone(in);
  if (!design.refusal.empty()) {
    // Past the diameters, the length or flare given is refused by its own
    // step, else the aperture too large for its gain.
    Conical_horn step = asked;
    const bool by_step = !(in.by_length ? take_axial_length(step, given)
                                        : take_flare_angle(step, given))
                              .empty();
    const char* option =
        by_step ? (in.by_length ? "length" : "flare") : "aperture";
    return cmd.refuse(option, typed(cmd, option), design.refusal),
           cmd.status();
  }
  const Conical_horn& horn = design.horn;
  say_gain_warning(cmd, horn);
  write_cone_report(cmd.console().out, horn, in.by_length);
  if (!template_if_asked(cmd, horn)) return cmd.status();
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("freq_mhz", horn.freq);
    j.field("guide_diameter_mm", horn.circ_wg_diam);
    j.field("mouth_diameter_mm", horn.con_aperture_dia);
    j.field(in.by_length ? "axial_length_mm" : "flare_half_angle_deg",
            given);
    j.field("inches", cmd.inches());
    write_template_input(j, cmd);
    j.end_object();
    j.field("axial_length_mm", horn.axial_length);
    j.field("flare_half_angle_deg", horn.flare_angle * crad);
    j.field("simple_gain_dbi", horn.simple_gain);
    json_corrected_gain(j, horn);
    write_template_figures(j, cmd, horn);
  });
}

int run_optimum_cone(int argc, const char* const* argv, std::ostream& out,
                     std::ostream& err) {
  Command cmd("optimum-cone", kOptimumConeHelp, out, err);
  if (!cmd.read(argc, argv,
                {kFreq, {"gain", "DBI"}, kGuide, kTemplate, kDescription}))
    return cmd.status();
  if (!description_with_template(cmd)) return cmd.status();
  Conical_horn asked;
  OptimumConeInput in;
  if (!read_horn_frequency(cmd, asked) ||
      !cmd.number("gain", Range::any(), in.gain))
    return cmd.status();
  in.freq = asked.freq;
  in.wavelength = asked.wavelength;
  // The gain is refused before the waveguide is read, as the entry refuses
  // it before it asks the waveguide.
  if (!optimum_gain_in_range(in.gain))
    return cmd.refuse("--gain", typed(cmd, "gain"), kOptimumConeGainRefusal),
           cmd.status();
  const std::string gain_refused = optimum_gain_refusal(in.gain, in.wavelength);
  if (!gain_refused.empty())
    return cmd.refuse("--gain", typed(cmd, "gain"), gain_refused),
           cmd.status();
  if (!read_diameter(cmd, "guide", in.circ_wg_diam)) return cmd.status();
  const OptimumConeDesign design = design_optimum_cone(in);
  std::ostream& lines = cmd.console().out;
  if (!design.guide_warning.empty()) {
    // A warning only, here: the entry goes on with the design.
    lines << design.guide_warning << "\n";
    cmd.warn(design.guide_warning);
  }
  if (!design.cone.refusal.empty()) {
    // The waveguide's own check, else a gain too large to compute.
    const bool guide_refused =
        check_optimum_waveguide(in.circ_wg_diam, in.gain, in.wavelength)
            .verdict == DiameterVerdict::kError;
    const char* option = guide_refused ? "guide" : "gain";
    return cmd.refuse(option, typed(cmd, option), design.cone.refusal),
           cmd.status();
  }
  const Conical_horn& horn = design.cone.horn;
  write_optimum_cone(lines, horn);
  say_gain_warning(cmd, horn);
  write_corrected_gain(lines, horn);
  if (!template_if_asked(cmd, horn)) return cmd.status();
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("freq_mhz", horn.freq);
    j.field("gain_dbi", in.gain);
    j.field("guide_diameter_mm", horn.circ_wg_diam);
    j.field("inches", cmd.inches());
    write_template_input(j, cmd);
    j.end_object();
    j.field("mouth_diameter_mm", horn.con_aperture_dia);
    j.field("flare_half_angle_deg", horn.flare_angle * crad);
    j.field("axial_length_mm", horn.axial_length);
    json_corrected_gain(j, horn);
    write_template_figures(j, cmd, horn);
  });
}

int run_w2imu(int argc, const char* const* argv, std::ostream& out,
              std::ostream& err) {
  Command cmd("w2imu", kW2imuHelp, out, err);
  if (!cmd.read(argc, argv,
                {kFreq, kGuide, {"aperture", "D"}, {"fd", "F/D"}, kTemplate,
                 kDescription}))
    return cmd.status();
  if (!description_with_template(cmd)) return cmd.status();
  Conical_horn asked;
  if (!read_horn_frequency(cmd, asked)) return cmd.status();
  std::ostream& lines = cmd.console().out;
  double f_over_d = 0.0;
  const bool suggestion = cmd.has("fd");
  ApertureSuggestion suggested;
  if (suggestion) {
    if (!cmd.number("fd", w2imu_f_over_d_range(), f_over_d))
      return cmd.status();
    suggested = suggest_aperture(f_over_d, asked.wavelength);
    write_aperture_suggestion(lines, suggested);
  }
  if (!read_diameter(cmd, "guide", asked.circ_wg_diam) ||
      !read_diameter(cmd, "aperture", asked.con_aperture_dia))
    return cmd.status();
  // The two diameters are checked together, as the entry asks them again
  // together; then only the aperture's flare can be refused.
  if (!diameters_fit(cmd, check_w2imu_diameters(asked))) return cmd.status();
  const W2imuDesign design =
      design_w2imu({asked.freq, asked.wavelength, asked.circ_wg_diam,
                    asked.con_aperture_dia});
  if (!design.cone.refusal.empty())
    return cmd.refuse("--aperture", typed(cmd, "aperture"),
                      design.cone.refusal),
           cmd.status();
  const Conical_horn& horn = design.cone.horn;
  write_w2imu_report(lines, design);
  if (!template_if_asked(cmd, horn)) return cmd.status();
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("freq_mhz", horn.freq);
    if (suggestion) j.field("f_over_d", f_over_d);
    j.field("guide_diameter_mm", horn.circ_wg_diam);
    j.field("mouth_diameter_mm", horn.con_aperture_dia);
    j.field("inches", cmd.inches());
    write_template_input(j, cmd);
    j.end_object();
    if (suggestion) {
      if (suggested.words.empty()) {
        j.field("suggested_mouth_diameter_wavelengths", suggested.wavelengths);
        j.field("suggested_mouth_diameter_mm", suggested.mm);
      } else {
        // One figure in two units: both null, its words once.
        j.null_field("suggested_mouth_diameter_wavelengths");
        j.null_field("suggested_mouth_diameter_mm");
        j.field("suggested_mouth_diameter_words", suggested.words);
      }
    }
    j.field("flare_half_angle_deg", horn.flare_angle * crad);
    if (design.phasing.words.empty()) {
      j.field("phasing_section_length_mm", design.phasing.length_mm);
    } else {
      j.null_field("phasing_section_length_mm");
      j.field("phasing_section_length_words", design.phasing.words);
    }
    write_template_figures(j, cmd, horn);
  });
}
