// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/fuzz_plans.h"

// Supplies the data that drives the fuzz runs: valid answer sequences for the menu entries, the
// prompt texts those sequences should bring up, and the endings of whole text files. The driver
// picks one session at random, swaps the two placeholders for concrete text, changes or drops some
// of the other answers, and adds the menu key and the closing commands itself. Prompts are then
// searched for in the program's standard output, and endings are compared with the files a run
// leaves behind. Nothing here keeps state between runs.
const char kFileToken[] = "@FILE";
// The driver compares whole answers with this text, so a placeholder must be a complete answer of
// its own, not part of a longer one. Placeholders are always filled in; hostile values replace
// only the other answers.
const char kLineToken[] = "@LINE";

// Builds the table afresh on each call. A replayed seed picks its session by index and draws
// random numbers answer by answer, so reordering, adding or lengthening an entry's sessions
// changes what old seeds of that entry produce. The order of the entries does not matter, because
// the seed is mixed with the key alone.
std::vector<EntryPlan> fuzz_plans() {
  const std::string freq = "Frequency in MHz: ";
  // Prompts are matched as exact substrings, so a fragment may stop before the unit, but the
  // spaces it does contain, leading ones included, must agree with the output.
  const std::string wg_h = "Enter H-plane inside dimension of waveguide in ";
  const std::string wg_e = "Enter E-plane inside dimension of waveguide in ";
  const std::string axial = "Enter axial length of horn in ";
  const std::string ap_h = "Enter H-plane aperture of horn in ";
  const std::string ap_e = "Enter E-plane aperture of horn in ";
  const std::string change =
      "Do you want to change horn dimensions [Yes or No]?  ";
  const std::string tpl =
      "Do you want to make a PostScript template [Yes or No]?  ";
  const std::string horn_desc = " Horn description line: ";
  const std::string horn_file = "File name for horn template (should be .PS ): ";
  const std::string cone_wg = "Enter input circular waveguide diameter of horn in ";
  const std::string cone_desc = " Conical Horn description line: ";
  const std::string cone_file =
      "File name for Conical horn template (should be .PS ): ";
  const std::string large = "Diameter of large axis of dish in";
  const std::string small = "Diameter of small axis of dish in";
  // Comes up when the large axis is typed smaller than the small one: 540 then 600 leads here,
  // where 1 asks for both again and 0 goes on with them.
  const std::string retry = " Enter 0 to continue, 1 to try again: ";
  const std::string deepest = "Depth of dish at deepest point in";
  const std::string deepest_at =
      "Distance of deepest point from bottom edge along large axis  in";
  return {
      {'U', {{"y"}, {"n"}}, {"Change to alternate units(Yes or No) "}},
      {'I',
       {{"y", kFileToken}, {"n"}},
       {"Write this information to file (Yes or No) ",
        "Enter output filename: "}},
      {'P', {{kFileToken}}, {"Enter output filename: "}},
      {'H',
       {{"10000", "22.86", "10.16", "20", "y", "150", "140", "100", "n", "y",
         kLineToken, kFileToken},
        {"10000", "22.86", "10.16", "15", "n", "y", kLineToken, kFileToken},
        {"10000", "22.86", "10.16", "25", "No"}},
       {freq, wg_h, wg_e, "Enter desired gain of horn in dB: ", change, axial,
        ap_h, ap_e, tpl, horn_desc, horn_file}},
      {'E',
       {{"10000", "22.86", "10.16", "150", "140", "100", "y", kLineToken,
         kFileToken},
        {"10000", "22.86", "10.16", "150", "200", "150", "y", kLineToken,
         kFileToken}},
       {freq, wg_h, wg_e, axial, ap_h, ap_e, tpl, horn_desc, horn_file}},
      {'F',
       {{"10000", "22.86", "10.16", "0.6", "n", "y", kLineToken, kFileToken},
        {"10000", "22.86", "10.16", "0.4"},
        {"10000", "22.86", "10.16", "1.2", "y", "100", "80", "60", "n", "n"}},
       {freq, wg_h, wg_e, "Enter f/D to be illuminated: ", change, axial, ap_h,
        ap_e, tpl, horn_desc, horn_file}},
      {'L',
       {{"10000", "300", "20", "22.86", "10.16", "100", "70", "60", "d", "y",
         kFileToken},
        {"10000", "1200", "20", "22.86", "10.16", "100", "80", "60", "d", "y",
         kFileToken},
        {"10000", "300", "20", "22.86", "10.16", "30", "30", "12", "d", "n"},
        {"10000", "300", "10", "300", "30"}},
       {freq, "Enter approximate lens diameter in ",
        "Enter EXACT lens plate spacing in ", wg_h, wg_e, axial, ap_h, ap_e,
        "Enter D to display lens design dimensions: ",
        "Save this lens design to file (yes or NO) ",
        "Enter output filename: "}},
      {'R',
       {{"10000", "600", "30", "2"}, {"2997.92456", "500", "4.999", "1.599"}},
       {freq, "Largest aperture diameter to be measured, in ",
        "Enter desired range length in meters: ",
        "Enter desired measurement height in meters: "}},
      {'M',
       {{"10000", "15.2", "20", "3.5", "2.0", "150", "-1", "-1", "150"},
        {"10000", "15.2", "20", "15.2", "-1", "150"}},
       {freq, "PANFI calibration setting - Excess noise in dB: ",
        "Gain of standard gain antenna: ",
        "Indicated Noise Figure for Standard gain antenna: ",
        "Indicated Noise Figure for antenna under test: ",
        "Aperture diameter in "}},
      {'N',
       {{"10", "290", "3", "10", "0"}, {"300", "290", "3", "-1"}},
       {"Enter temperature of cold sky in K: ",
        "Enter temperature of ground in K: ",
        "Enter Y-factor (difference between sky and ground) in dB: "}},
      {'D',
       {{"10000", "600", "n", "75", "y", kLineToken, kFileToken},
        {"10000", "600", "y", "0.25", "n"},
        {"10000", "600", "y", "0.1", "n"},
        {"10000", "300", "y", "1", "y", kLineToken, kFileToken}},
       {freq, "Diameter of dish in", "Do you know the f/D ratio [Yes or No]?  ",
        " Enter f/D ratio: ", " Enter Depth of dish in", tpl,
        " Dish description line: ",
        "File name for dish template (should be .PS ): "}},
      {'O',
       {{"10000", "600", "540", "55", "270"},
        {"10000", "540", "600", "1", "600", "540", "55", "270"},
        {"10000", "540", "600", "0"}},
       {freq, large, small, retry, deepest, deepest_at}},
      {'T',
       {{"10000", "600", "540", "55", "270", "0"},
        {"10000", "600", "540", "55", "270", "2", "30", "100", "40", "500"},
        {"10000", "300", "200", "40", "100", "1", "20", "200"},
        {"10000", "200", "300", "0", "40", "100", "0"}},
       {freq, large, small, retry, deepest, deepest_at,
        "Number of additional points for curve fitting: ",
        "Depth of dish at next point in",
        "Distance of next point from bottom edge along large axis  in"}},
      {'C',
       {{"10000", "20", "100", "L", "150", "y", kLineToken, kFileToken},
        {"10000", "20", "500", "F", "60", "y", kLineToken, kFileToken},
        {"10000", "20", "20", "L", "150", "y"},
        {"10000", "20", "100", "F", "15", "n"}},
       {freq, cone_wg, "Enter aperture diameter of conical horn in ",
        "Enter L to choose axial Length or F to choose Flare angle: ", axial,
        " Enter Flare half-angle in degrees: ", tpl, cone_desc, cone_file}},
      {'G',
       {{"10000", "20", "20", "y", kLineToken, kFileToken},
        {"10000", "9", "20", "9", "10"},
        {"10000", "30", "20", "30", "10", "y", kLineToken, kFileToken}},
       {freq, "Enter desired gain of conical horn in dBi: ", cone_wg, tpl,
        cone_desc, cone_file}},
      {'W',
       {{"10000", "y", "0.6", "20", "42", "y", kLineToken, kFileToken},
        {"10000", "n", "20", "30", "20", "30", "20", "30", "y", kLineToken,
         kFileToken},
        {"10000", "n", "10", "1e10", "10", "1e10", "10", "1e10", "y",
         kLineToken, kFileToken}},
       {freq, "Would you like a suggestion for the aperture diameter [Yes or No]?  ",
        " Enter f/D ratio: ", cone_wg,
        "Enter aperture diameter of dual-mode horn in ",
        "for the flare section[Yes or No]?  ", cone_desc, cone_file}},
  };
}

// Consulted only for files that do not start as PostScript; matching any one ending is enough. The
// comparison includes the final newlines, so a help text cut one newline short counts as
// incomplete. An ending must be text that occurs nowhere earlier in its file, or a file cut off
// there would pass.
const std::vector<std::string>& complete_text_endings() {
  static const std::vector<std::string> endings = {
      // the information text and the printing help
      "'Q' for Quit ends the program.\n\n\n",
      "-r60x60 -o \"${2:-/dev/lp0}\" -- \"$1\"\n",
      // the lens design report, which ends with its sketch
      "                   Radius of curvature            \n\n\n",
  };
  // The list is static, so the returned reference stays valid for callers that loop over it.
  return endings;
}
