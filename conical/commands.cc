// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The commands of the conical horns: kovris cone (entry C), optimum-cone
// (entry G) and w2imu (entry W). Each runs its entry's own steps on the
// values of its options instead of the answers to its questions, so the
// figures, their digits and the template are the dialogue's.
#include <ostream>
#include <string>

#include "antenna/guide_option.h"
#include "conical/conical_horn.h"
#include "conical/entries.h"
#include "conical/flat_pattern.h"
#include "antenna/w2imu_design.h"
#include "console/command.h"
#include "console/console.h"

using kovris::crad;

namespace {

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

const OptionSpec kFreq = {"freq", "MHZ"};
const OptionSpec kGuide = {"guide", "DIAMETER"};
const OptionSpec kTemplate = {"template", "FILE"};
const OptionSpec kDescription = {"description", "TEXT"};

bool description_with_template(Command& cmd) {
  if (cmd.has("description") && !cmd.has("template"))
    return cmd.usage("--description goes with --template");
  return true;
}

/// A diameter as the entries' diameter questions take it.
bool read_diameter(Command& cmd, const char* name, double& mm) {
  const std::string* text = cmd.needed(name);
  return text != nullptr && cmd.length(std::string("--") + name, *text,
                                       Range::any(), Overflow::kLength, mm);
}

/// The checks of the diameter questions: an error or a warning asks again
/// in the dialogue, so both are refusals here.
bool diameters_fit(Command& cmd, Conical_horn& horn,
                   Conical_horn::DiameterCheck check) {
  cmd.mark();
  if (check(cmd.console(), horn) == Conical_horn::DiameterVerdict::kFits)
    return true;
  return cmd.refuse_said();
}

/// The template the entries write on a Yes to their template question.
bool template_if_asked(Command& cmd, Conical_horn& horn) {
  const std::string* file = cmd.options().value("template");
  if (file == nullptr) return true;
  const std::string* description = cmd.options().value("description");
  cmd.mark();
  return template_done(
      cmd, horn.PS_template_named(cmd.console(), *file,
                                  description ? *description : ""));
}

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
  const FlatPattern p =
      flat_pattern(horn.circ_wg_diam, horn.con_aperture_dia, horn.flare_angle);
  j.field("inner_radius_mm", p.inner_radius);
  j.field("outer_radius_mm", p.outer_radius);
  j.field("rotation_angle_degrees", p.rotation_angle_deg);
}

/// The corrected gain, or null and the words the entry prints instead.
void write_corrected_gain(JsonWriter& j, const Conical_horn& horn) {
  if (horn.gain_estimable) {
    j.field("gain_dbi", horn.con_gain);
  } else {
    j.null_field("gain_dbi");
    j.field("gain_words", horn.gain_words());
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
  Conical_horn horn;
  if (!read_frequency(cmd, horn) ||
      !read_diameter(cmd, "guide", horn.circ_wg_diam) ||
      !read_diameter(cmd, "aperture", horn.con_aperture_dia) ||
      !diameters_fit(cmd, horn, Conical_horn::check_cone_diameters))
    return cmd.status();
  Console& con = cmd.console();
  const bool by_length = cmd.has("length");
  double given = 0.0;
  if (by_length) {
    if (!cmd.length("--length", *cmd.options().value("length"),
                    Range::positive(), Overflow::kLength, given))
      return cmd.status();
    cmd.mark();
    if (!horn.take_axial_length(con, given)) return cmd.refuse_said(), cmd.status();
    horn.write_flare_from_length(con.out);
  } else {
    if (!cmd.number("flare", flare_degrees_range(), given)) return cmd.status();
    cmd.mark();
    if (!horn.take_flare_angle(con, given)) return cmd.refuse_said(), cmd.status();
    horn.write_length_from_flare(con.out);
  }
  cmd.mark();
  if (!horn.gain_computable(con)) return cmd.refuse_said(), cmd.status();
  horn.simple_gain(con);
  const double simple_gain = horn.con_gain;
  horn.gain(con);
  if (!template_if_asked(cmd, horn)) return cmd.status();
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("freq_mhz", horn.freq);
    j.field("guide_diameter_mm", horn.circ_wg_diam);
    j.field("aperture_diameter_mm", horn.con_aperture_dia);
    j.field(by_length ? "axial_length_mm" : "flare_half_angle_degrees", given);
    j.field("inches", cmd.inches());
    write_template_input(j, cmd);
    j.end_object();
    j.field("axial_length_mm", horn.axial_length);
    j.field("flare_half_angle_degrees", horn.flare_angle * crad);
    j.field("simple_gain_dbi", simple_gain);
    write_corrected_gain(j, horn);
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
  Conical_horn horn;
  double gain = 0.0;
  if (!read_frequency(cmd, horn) || !cmd.number("gain", Range::any(), gain))
    return cmd.status();
  Console& con = cmd.console();
  if (!optimum_gain_in_range(gain))
    return cmd.refuse(kOptimumConeGainRefusal), cmd.status();
  cmd.mark();
  if (!horn.optimum_gain_answered(con, gain)) return cmd.refuse_said(), cmd.status();
  if (!read_diameter(cmd, "guide", horn.circ_wg_diam)) return cmd.status();
  cmd.mark();
  switch (horn.check_optimum_waveguide(con, gain)) {
    case Conical_horn::DiameterVerdict::kError:
      return cmd.refuse_said(), cmd.status();
    case Conical_horn::DiameterVerdict::kWarning:
      // A warning only, here: the entry goes on with the design.
      cmd.warn(cmd.said_since_mark());
      break;
    case Conical_horn::DiameterVerdict::kFits:
      break;
  }
  cmd.mark();
  if (!horn.design_optimum(con, gain)) return cmd.refuse_said(), cmd.status();
  horn.gain(con);
  if (!template_if_asked(cmd, horn)) return cmd.status();
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("freq_mhz", horn.freq);
    j.field("gain_dbi", gain);
    j.field("guide_diameter_mm", horn.circ_wg_diam);
    j.field("inches", cmd.inches());
    write_template_input(j, cmd);
    j.end_object();
    j.field("aperture_diameter_mm", horn.con_aperture_dia);
    j.field("flare_half_angle_degrees", horn.flare_angle * crad);
    j.field("axial_length_mm", horn.axial_length);
    write_corrected_gain(j, horn);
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
  Conical_horn horn;
  if (!read_frequency(cmd, horn)) return cmd.status();
  Console& con = cmd.console();
  double f_over_d = 0.0;
  const bool suggestion = cmd.has("fd");
  if (suggestion) {
    if (!cmd.number("fd", w2imu_f_over_d_range(), f_over_d))
      return cmd.status();
    horn.suggest_aperture(con, f_over_d);
  }
  if (!read_diameter(cmd, "guide", horn.circ_wg_diam) ||
      !read_diameter(cmd, "aperture", horn.con_aperture_dia) ||
      !diameters_fit(cmd, horn, Conical_horn::check_w2imu_diameters))
    return cmd.status();
  cmd.mark();
  if (!horn.design_w2imu(con)) return cmd.refuse_said(), cmd.status();
  if (!template_if_asked(cmd, horn)) return cmd.status();
  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("freq_mhz", horn.freq);
    if (suggestion) j.field("f_over_d", f_over_d);
    j.field("guide_diameter_mm", horn.circ_wg_diam);
    j.field("aperture_diameter_mm", horn.con_aperture_dia);
    j.field("inches", cmd.inches());
    write_template_input(j, cmd);
    j.end_object();
    if (suggestion) {
      const double wavelengths = suggested_aperture_wavelengths(f_over_d);
      const std::string none = horn.suggestion_problem(f_over_d);
      if (none.empty()) {
        j.field("suggested_aperture_wavelengths", wavelengths);
        j.field("suggested_aperture_mm", wavelengths * horn.wavelength);
      } else {
        // One figure in two units: both null, its words once.
        j.null_field("suggested_aperture_wavelengths");
        j.null_field("suggested_aperture_mm");
        j.field("suggested_aperture_words", none);
      }
    }
    j.field("flare_half_angle_degrees", horn.flare_angle * crad);
    const Conical_horn::PhasingSection phasing = horn.phasing_section();
    if (phasing.words.empty()) {
      j.field("phasing_section_length_mm", phasing.length_mm);
    } else {
      j.null_field("phasing_section_length_mm");
      j.field("phasing_section_words", phasing.words);
    }
    write_template_figures(j, cmd, horn);
  });
}
