// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "shell/command_line.h"

#include <ostream>
#include <string>

#include "conical/entries.h"
#include "horn/entries.h"
#include "dish/entries.h"
#include "lens/entries.h"
#include "measure/entries.h"
#include "shell/pattern_commands.h"
#include "shell/version.h"

namespace {

/// A command's door: the arguments from argv[1] (its own name) on, results
/// on `out`, messages on `err`; returns the exit status.
using Door = int (*)(int argc, const char* const* argv, std::ostream& out,
                     std::ostream& err);

/// The commands: the name typed after "kovris", the door of the room that
/// runs it, and its line in kovris --help (at most 62 characters, so that
/// the list fits 80 columns).
struct CommandEntry {
  // Compared whole with argv[1], so it must be unique: the first match runs.
  const char* name;
  // Called without a null check, so each entry must have one.
  Door run;
  // After two blanks and the 14-column name, 62 characters end at column 78.
  const char* summary;
};

// The order here is the order of the list in --help. An entry is all that the lookup and the help
// need to know a command.
const CommandEntry kCommands[] = {
    {"horn", run_horn, "optimum rectangular horn for a gain, and its template"},
    {"horn-gain", run_horn_gain,
     "gains and phase centres of an existing rectangular horn"},
    {"feed-horn", run_feed_horn,
     "rectangular feed horn for a dish's f/D (G3RPE curves)"},
    {"cone", run_cone, "gains of a conical horn of given size, and its template"},
    {"optimum-cone", run_optimum_cone,
     "optimum conical horn for a gain, and its template"},
    {"w2imu", run_w2imu, "W2IMU dual-mode feedhorn, and its flare's template"},
    {"pattern", run_pattern,
     "far-field patterns and beamwidths of a horn, as a dish feed"},
    {"dish", run_dish,
     "prime-focus dish: focal length, feed, gain, and its template"},
    {"offset-dish", run_offset_dish,
     "offset dish from four measurements: focus, tilt, feed, gain"},
    {"offset-fit", run_offset_fit,
     "offset dish fitted to measured points, then as offset-dish"},
    {"lens", run_lens, "metal-plate lens for a horn feed, and its report"},
    {"range", run_range,
     "antenna test range: Rayleigh distance, heights of the antennas"},
    {"noise-gain", run_noise_gain,
     "antenna gain and efficiency from noise-figure meter readings"},
    {"sky-noise", run_sky_noise,
     "receiver noise figure from the sky/ground Y factor"},
    {"sun-noise", run_sun_noise,
     "the sun's Y factor to expect, or the G/T a measured one means"},
    {"simulate", run_simulate, "a horn through the openEMS field solver"},
};

void write_usage(std::ostream& out) {
  out << "Usage: kovris                      the interactive program (its "
         "menu)\n"
         "       kovris COMMAND [OPTIONS]   one calculation, its results on "
         "stdout\n"
         "       kovris pattern [OPTIONS] TEMPLATE\n"
         "       kovris COMMAND --help      the command's options\n"
         "       kovris --help | --version\n"
         "\n"
         "Commands:\n";
  for (const CommandEntry& c : kCommands) {
    std::string name = c.name;
    // Pads the name to a fixed column, but would also cut a longer one. The longest now,
    // "optimum-cone", has 12 characters and keeps two blanks before its summary.
    name.resize(14, ' ');
    out << "  " << name << c.summary << "\n";
  }
  out << "\n"
         "Lengths are in mm, or inches with --inches; --json prints one JSON "
         "object\n"
         "(lengths always in mm). A usage error or a refused value gives one "
         "line on\n"
         "the standard error and status 2.\n";
}

}  // namespace

// Needs argc > 1, as argv[1] is read unchecked. Only that first argument is examined here, so in
// "horn --help" the option is left to the command.
int run_command_line(int argc, const char* const* argv, std::ostream& out,
                     std::ostream& err) {
  const std::string first = argv[1];
  if (first == "--help") {
    write_usage(out);
    // Flushing before the test brings out a write error that buffering would hide, such as a full
    // disk, and turns it into status 1.
    out.flush();
    return out ? 0 : 1;
  }
  if (first == "--version") {
    out << version_text();
    out.flush();
    return out ? 0 : 1;
  }
  // argc and argv are passed on unshifted, so the command finds its own name at argv[1], and its
  // status is returned as it is.
  for (const CommandEntry& c : kCommands)
    if (first == c.name) return c.run(argc, argv, out, err);
  // A leading dash makes it an option only when more follows: "-x" is an unknown option, while a
  // lone "-" or an empty argument is reported as an unknown command. The size test comes first, so
  // an empty string is not indexed.
  err << "kovris: "
      << (first.size() > 1 && first[0] == '-' ? "unknown option '"
                                              : "unknown command '")
      << first << "' (kovris --help lists the commands)\n";
  err.flush();
  return 2;
}
