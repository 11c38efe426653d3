// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// `kovris sun-noise`: the Y factor the quiet sun should give a system, or
// the G/T that a measured one means (measure/sun_noise_design.h). A
// command of its own, beside the entries' commands: no menu entry asks it.
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "antenna/guide_option.h"
#include "console/command.h"
#include "console/console.h"
#include "console/json.h"
#include "console/length.h"
#include "console/number_text.h"
#include "measure/entries.h"
#include "measure/sun_noise_design.h"

namespace {

// Runs the sun-noise command from its arguments to its report and JSON. Options are checked as
// combinations first, then read as numbers into one SunNoiseInput, which design_sun_noise turns
// into results; these are checked before the report is printed. Whether in.system_k or in.y_db is
// filled picks the direction of the calculation, and with it the wording of the report and some of
// the JSON fields. A step that fails returns at once with the status held by the Command.
constexpr const char kSunNoiseHelp[] =
    "Usage: kovris sun-noise --freq MHZ --flux SFU\n"
    "                        (--gain DBI | --dish D --efficiency E)\n"
    "                        (--system-temp K | --y-factor DB)\n"
    "                        [--beamwidth DEG] [--inches] [--json]\n"
    "\n"
    "The quiet sun as the yardstick of a receiving system: the Y factor "
    "between the\n"
    "sun and the cold sky beside it that a system of known temperature "
    "should show,\n"
    "or the system temperature and G/T that a measured Y factor means. A "
    "receiver\n"
    "of one polarisation takes half the sun's flux; a sun of 0.5 deg fills "
    "a beam\n"
    "of Wa deg less, by K = 1 + 0.38 (0.5 / Wa)^2.\n"
    "\n"
    "  --freq MHZ          the frequency\n"
    "  --flux SFU          the solar flux at that frequency, in solar flux "
    "units\n"
    "                      (1e-22 W m^-2 Hz^-1), above 0\n"
    "  --gain DBI          the antenna's gain\n"
    "  --dish D            or a dish's diameter (mm, or inches with "
    "--inches) ...\n"
    "  --efficiency E      ... and its aperture efficiency, above 0, at most "
    "1: the\n"
    "                      gain is E (pi D / lambda)^2, the beamwidth 70 "
    "lambda / D\n"
    "  --beamwidth DEG     the antenna's -3 dB beamwidth, above 0 (with "
    "neither it\n"
    "                      nor --dish, K = 1: the sun's size is not allowed "
    "for)\n"
    "  --system-temp K     the system noise temperature, above 0: the Y "
    "factor to\n"
    "                      expect\n"
    "  --y-factor DB       a measured Y factor, above 0: the system "
    "temperature\n"
    "                      and G/T it means\n"
    "  --inches            the dish's diameter in inches\n"
    "  --json              one JSON object (lengths in mm) instead of the "
    "report\n"
    "  --help              this text\n"
    "Refused values and usage errors: one line on the standard error, "
    "status 2.\n";

}  // namespace

// The usage and refuse calls stand left of a comma operator, so they run first and the function
// then returns cmd.status().
int run_sun_noise(int argc, const char* const* argv, std::ostream& out,
                  std::ostream& err) {
  Command cmd("sun-noise", kSunNoiseHelp, out, err);
  if (!cmd.read(argc, argv,
                {{"freq", "MHZ"},
                 {"flux", "SFU"},
                 {"gain", "DBI"},
                 {"dish", "D"},
                 {"efficiency", "E"},
                 {"beamwidth", "DEG"},
                 {"system-temp", "K"},
                 {"y-factor", "DB"}}))
    return cmd.status();
  // Which of each pair: a usage error before any number is read.
  const bool by_gain = cmd.has("gain");
  // A lone --efficiency beside --gain is refused too, since the gain branch below would never read
  // it.
  if (by_gain && (cmd.has("dish") || cmd.has("efficiency")))
    return cmd.usage("--gain or --dish with --efficiency, not both"),
           cmd.status();
  if (!by_gain && !(cmd.has("dish") && cmd.has("efficiency")))
    return cmd.usage("--gain, or --dish with --efficiency, is needed"),
           cmd.status();
  // Equal answers mean both or neither was given; asking for one of them again tells the two cases
  // apart for the message.
  if (cmd.has("system-temp") == cmd.has("y-factor"))
    return cmd.usage(cmd.has("y-factor")
                         ? "--system-temp or --y-factor, not both"
                         : "--system-temp or --y-factor is needed"),
           cmd.status();

  Antenna antenna;
  if (!read_frequency(cmd, antenna)) return cmd.status();
  SunNoiseInput in;
  in.wavelength_mm = antenna.wavelength;
  if (!cmd.number("flux", Range::above(0), in.flux_sfu)) return cmd.status();
  // Filled only for a dish, so the JSON input object can echo them there and leave them out under
  // --gain.
  std::optional<double> diameter_mm, efficiency;
  if (by_gain) {
    if (!cmd.number("gain", Range::any(), in.gain_dbi)) return cmd.status();
  } else {
    double d = 0, e = 0;
    // The dereference relies on the check above that --dish is present whenever --gain is not.
    if (!cmd.length("--dish", *cmd.needed("dish"), Range::positive(),
                    Overflow::kNumber, d) ||
        !cmd.number("efficiency", Range::above_up_to(0, 1), e))
      return cmd.status();
    diameter_mm = d, efficiency = e;
    // The wavelength must be set by now: 3000 mm at 0.55 and a wavelength of 231.321 mm give 29.60
    // dBi and a beamwidth of 5.40 deg.
    in.gain_dbi = dish_rule_gain_dbi(d, e, in.wavelength_mm);
    in.beamwidth_deg = dish_rule_beamwidth_deg(d, in.wavelength_mm);
  }
  // Read after the dish branch, so a typed beamwidth replaces the one from the dish rule. With
  // neither, in.beamwidth_deg stays empty and the size factor stays 1.
  if (cmd.has("beamwidth")) {
    double bw = 0;
    if (!cmd.number("beamwidth", Range::above(0), bw)) return cmd.status();
    in.beamwidth_deg = bw;
  }
  // The pair check above leaves exactly one of the two options present, so the else branch can
  // read --y-factor without asking, and the design gets one filled optional.
  if (cmd.has("system-temp")) {
    double t = 0;
    if (!cmd.number("system-temp", Range::above(0), t)) return cmd.status();
    in.system_k = t;
  } else {
    double y = 0;
    if (!cmd.number("y-factor", Range::above(0), y)) return cmd.status();
    in.y_db = y;
  }
  const SunNoiseResult r = design_sun_noise(in);
  // Numbers within their ranges can still overflow: a gain of 4000 dBi means 10^400, infinite in a
  // double. A Y factor of 4000 dB drives the system temperature to 0, and one of 1e-20 dB divides
  // by zero. The last test is written as !(x > 0) so that a NaN, for which x > 0 is false, is
  // refused as well.
  if (!std::isfinite(in.gain_dbi) || !std::isfinite(r.sun_k) ||
      !std::isfinite(r.y_db) || !std::isfinite(r.g_over_t_db) ||
      !(r.system_k > 0))
    return cmd.refuse("A gain, flux or Y factor this far out gives no finite "
                      "figures."),
           cmd.status();
  std::ostream& o = cmd.console().out;
  o << "sun noise at " << plain_number(antenna.freq, 6) << " MHz, flux "
    << plain_number(in.flux_sfu, 6) << " SFU, antenna gain "
    << fixed_text(in.gain_dbi, 2) << " dBi"
    << (by_gain ? "" : " (the dish at its efficiency)") << "\n";
  o << "the sun's noise in one polarisation: " << fixed_text(r.sun_k, 1)
    << " K";
  if (in.beamwidth_deg)
    o << " (in a beam of " << fixed_text(*in.beamwidth_deg, 2)
      << " deg the 0.5 deg sun counted by K = " << fixed_text(r.size_factor, 3)
      << ")\n";
  else
    o << " (the sun's size not allowed for: no beamwidth given)\n";
  // A given system temperature is echoed and the Y factor is the answer; otherwise the roles swap,
  // and only then is G/T printed.
  if (in.system_k)
    o << "expected Y factor with a system temperature of "
      << plain_number(r.system_k, 6) << " K: " << fixed_text(r.y_db, 2)
      << " dB\n";
  else
    o << "measured Y factor " << plain_number(r.y_db, 6)
      << " dB: system temperature " << fixed_text(r.system_k, 1) << " K, G/T "
      << fixed_text(r.g_over_t_db, 2) << " dB/K\n";

  return cmd.finish([&](JsonWriter& j) {
    j.key("input");
    j.begin_object();
    j.field("inches", cmd.inches());
    j.field("freq_mhz", antenna.freq);
    j.field("flux_sfu", in.flux_sfu);
    if (by_gain) j.field("gain_dbi", in.gain_dbi);
    if (diameter_mm) j.field("diameter_mm", *diameter_mm);
    if (efficiency) j.field("efficiency", *efficiency);
    // Tests the option and not in.beamwidth_deg, which the dish rule may also have filled; this
    // keeps a derived beamwidth out of the input object.
    if (cmd.has("beamwidth")) j.field("beamwidth_deg", *in.beamwidth_deg);
    if (in.system_k) j.field("system_temp_k", *in.system_k);
    if (in.y_db) j.field("y_factor_db", *in.y_db);
    j.end_object();
    // Written whether the gain was typed or derived, unlike the field of the same name inside the
    // input object.
    j.field("gain_dbi", in.gain_dbi);
    // A null keeps the key present when there is no beamwidth.
    j.key("beamwidth_deg");
    if (in.beamwidth_deg)
      j.number(*in.beamwidth_deg);
    else
      j.null();
    j.field("size_factor", r.size_factor);
    j.field("sun_noise_k", r.sun_k);
    j.field("y_factor_db", r.y_db);
    j.field("system_temp_k", r.system_k);
    if (in.y_db) j.field("g_over_t_db_per_k", r.g_over_t_db);
  });
}
