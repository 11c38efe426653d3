// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris noise-gain`: entry M with its meter readings given as options,
// one --readings per pass of the entry, written by the entry's own steps.
#include "measure/entries.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "antenna/antenna.h"
#include "antenna/guide_option.h"
#include "console/command.h"
#include "console/json_words.h"
#include "console/float_value.h"
#include "console/option_items.h"
#include "console/options.h"
#include "measure/nf_corr.h"

namespace {

// Runs the dialogue's measurement without questions: options are checked first, then every
// --readings text is parsed into a Pass, and only then does a second loop compute and write the
// results. A mistake in the last --readings therefore stops the command before the first pass has
// been written. The write_ functions return the figures they print; these are kept in the Pass, so
// the JSON callback at the end reports them without computing again. All passes share one Antenna,
// whose wavelength write_aperture_efficiency reads, so read_frequency has to come before the
// loops.
constexpr const char kNoiseGainHelp[] =
    "Usage: kovris noise-gain --freq MHZ --excess-noise DB --standard-gain "
    "DB\n"
    "                         --readings STD_NF,AUT_NF[,DIAMETER] ...\n"
    "                         [--inches] [--json]\n"
    "\n"
    "Antenna gain from the readings of an automatic noise figure meter "
    "(menu entry\n"
    "M): the Y factor behind each reading, the corrected gain of the "
    "antenna under\n"
    "test and, given its aperture diameter, its aperture efficiency.\n"
    "\n"
    "  --freq MHZ          the frequency\n"
    "  --excess-noise DB   the meter's calibration setting: the excess noise "
    "of the\n"
    "                      noise source\n"
    "  --standard-gain DB  the gain of the standard gain antenna, dBi\n"
    "  --readings STD_NF,AUT_NF[,DIAMETER]\n"
    "                      one measurement: the noise figures (dB) "
    "indicated with\n"
    "                      the standard antenna and with the antenna under "
    "test,\n"
    "                      and the aperture diameter of the antenna under "
    "test;\n"
    "                      may repeat\n"
    "  --inches            the diameter is in inches (default mm)\n"
    "  --json              one JSON object (lengths in mm) instead of the "
    "report\n"
    "  --help              this text\n"
    "Refused values and usage errors: one line on the standard error, "
    "status 2.\n";

// False when the option is absent or its text is refused; the && keeps a null text from being
// dereferenced. Range::any() is used because a decibel setting may be zero or negative.
bool float_option(Command& cmd, const char* name, float& into) {
  const std::string* text = cmd.needed(name);
  return text != nullptr &&
         float_number(cmd, std::string("--") + name, *text, Range::any(),
                      into);
}

// The parsing loop fills the readings and dia, the writing loop the rest. An empty dia means that
// no efficiency was asked for, which is not the same as an efficiency without a value: that one
// has words.
struct Pass {
  double std_nf = 0, aut_nf = 0;
  std::optional<float> dia;  ///< mm
  std::optional<double> Y_std, Y_aut, G_db;
  ApertureEfficiency efficiency;
};

}  // namespace

int run_noise_gain(int argc, const char* const* argv, std::ostream& out,
                   std::ostream& err) {
  Command cmd("noise-gain", kNoiseGainHelp, out, err);
  if (!cmd.read(argc, argv,
                {{"freq", "MHZ"},
                 {"excess-noise", "DB"},
                 {"standard-gain", "DB"},
                 {"readings", "STD_NF,AUT_NF[,DIAMETER]", true}}))
    return cmd.status();
  Antenna antenna;
  float Tex_dB = 0, std_db = 0;
  if (!read_frequency(cmd, antenna) ||
      !float_option(cmd, "excess-noise", Tex_dB) ||
      !float_option(cmd, "standard-gain", std_db))
    return cmd.status();
  const std::vector<std::string> given = cmd.options().values("readings");
  // The comma operator reports the error first and then reads the status to return.
  if (given.empty()) return cmd.usage("--readings is needed"), cmd.status();

  std::vector<Pass> passes;
  for (const std::string& text : given) {
    const auto items = number_items(text, 2, 3);
    if (!items)
      return cmd.usage("--readings needs STD_NF,AUT_NF[,DIAMETER], not '" +
                       text + "'"),
             cmd.status();
    Pass p;
    float dia = 0;
    // The size test comes before (*items)[2], which does not exist when only two numbers were
    // given. A negative reading is an ordinary value here and does not end the run as it does in
    // the dialogue: -1 with a setting of 15.2 gives 16.303 dB.
    if (!cmd.number("--readings", (*items)[0], Range::any(), p.std_nf) ||
        !cmd.number("--readings", (*items)[1], Range::any(), p.aut_nf) ||
        (items->size() == 3 &&
         !positive_length_float(cmd, "--readings", (*items)[2], dia)))
      return cmd.status();
    if (items->size() == 3) p.dia = dia;
    passes.push_back(p);
  }

  // Each pass as the entry writes it; a pass without a diameter ends with
  // its corrected gain.
  std::ostream& lines = cmd.console().out;
  // By reference, so that the results stay in passes for the JSON below.
  for (Pass& p : passes) {
    p.Y_std = write_y_factor(lines, Tex_dB, p.std_nf, kStdYLabel);
    p.Y_aut = write_y_factor(lines, Tex_dB, p.aut_nf, kAutYLabel);
    // The standard antenna's Y factor goes first. With 11.984 and 13.403 dB and a 20 dBi standard
    // the gain is 21.419 dBi; swapped, it would be 18.581.
    p.G_db = write_corrected_gain(lines, p.Y_std, p.Y_aut, std_db);
    if (p.dia)
      p.efficiency = write_aperture_efficiency(antenna, lines, p.G_db, *p.dia);
  }

  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    j.field("freq_mhz", antenna.freq);
    // Parsed again from the option text, because the float Tex_dB widened to double would turn
    // 15.2 into about 15.1999998. The dereference relies on float_option having accepted this same
    // text.
    j.field("excess_noise_db", *parse_decimal(*cmd.options().value("excess-noise")));
    j.field("standard_gain_dbi",
            *parse_decimal(*cmd.options().value("standard-gain")));
    j.key("readings");
    j.begin_array();
    for (const Pass& p : passes) {
      j.begin_object();
      j.field("standard_nf_db", p.std_nf);
      j.field("aut_nf_db", p.aut_nf);
      if (p.dia) j.field("aperture_diameter_mm", static_cast<double>(*p.dia));
      j.end_object();
    }
    j.end_array();
    j.end_object();
    j.key("passes");
    j.begin_array();
    for (const Pass& p : passes) {
      j.begin_object();
      const auto field = [&j](const char* key, std::optional<double> v,
                              const char* words) {
        number_or_words(j, key, v, words);
      };
      field("standard_y_factor_db", p.Y_std, y_factor_words());
      field("aut_y_factor_db", p.Y_aut, y_factor_words());
      field("corrected_gain_dbi", p.G_db, corrected_gain_words());
      // Without a diameter the key is left out; with one it is present even when the figure is
      // empty, and then carries the words.
      if (p.dia)
        field("aperture_efficiency_percent", p.efficiency.percent,
              p.efficiency.words.c_str());
      j.end_object();
    }
    j.end_array();
  });
}
