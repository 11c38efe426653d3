// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "shell/menu.h"

#include <cstdint>
#include <ostream>

#include "conical/entries.h"
#include "console/banner.h"
#include "console/console.h"
#include "console/units.h"
#include "dish/entries.h"
#include "horn/entries.h"
#include "lens/entries.h"
#include "measure/entries.h"
#include "shell/help.h"

namespace {

// Shows the start-up banner, then loops for as long as the user stays: draw the menu, read one
// key, run the procedure bound to that key, pause, draw again. A constant table pairs upper-case
// letters with functions taking the Console, and each selection is a linear scan of it. The loop
// upper-cases the key before the lookup, and a procedure hands control back simply by returning. A
// key without a procedure takes the same route through the pause.
struct MenuEntry {
  char key;
  MenuProcedure run;
};

// Each letter's procedure lives in the folder of its antenna kind; the
// comment names the file that holds it.
const MenuEntry kMenu[] = {
    // Older entries, in the order of the menu screen.
    {'H', newhorn},           // horn/entries.cc
    {'E', oldhorn},           // horn/entries.cc
    {'D', pdish},             // dish/entries.cc
    {'L', mlens},             // lens/entries.cc
    {'R', range},             // measure/entries.cc
    {'M', nf_corr},           // measure/entries.cc
    {'I', info},              // shell/help.h
    {'P', postinfo},          // shell/help.h
    {'O', odish},             // dish/entries.cc
    {'F', feedhorn},          // horn/entries.cc
    {'N', noise_sky_ground},  // measure/entries.cc
    {'U', english_units},     // console/units.h
    // Newer entries.
    {'C', conhorn},           // conical/entries.cc
    {'G', con_opt},           // conical/entries.cc
    {'T', o_curfit},          // dish/entries.cc
    {'W', imu_horn},          // conical/entries.cc
};

}  // namespace

MenuProcedure menu_procedure(char key) {
  // The comparison is exact, so a caller must pass upper case: 'h' finds nothing, 'H' does. If a
  // letter stood in the table twice, the earlier row would win.
  for (const MenuEntry& entry : kMenu)
    if (entry.key == key) return entry.run;
  return nullptr;
}

void menu(Console& con, bool clear_screen) {
  // ESC[2J erases the display and ESC[H puts the cursor in the top left corner.
  if (clear_screen) con.out << "\x1b[2J\x1b[H";
  con.out << "\n"
          << "Enter first letter for selection \n\n"
          << "   Horn antenna design and template\n"
          << "   Existing horn antenna calculations\n"
          << "   Dish antenna calculations and template\n"
          << "   Lens antenna design\n"
          << "   Range design for antenna measurement\n"
          << "   Measurement corrections for antennas \n"
          << "   Information about KOVRIS v3 program\n"
          << "   PostScript printing information\n"
          << "   Offset dish calculations\n"
          << "   Feed horn design  (rectangular - from G3RPE curves)\n"
          << "   Noise Figure from sky and ground noise\n"
          << "   Units: Metric [default] or English\n"
          << "\nNew***\n\n"
          << "   Conical horn antenna calculations and template\n"
          << "   Generate an optimal conical horn design and template\n"
          << "   Trial curve fitting points for offset dish\n"
          << "   W2IMU dual-mode feedhorn calculations\n"
          << "\n"
          << "   Quit\n";
  con.out.flush();
}

int run_program(Console& con, bool clear_screen) {
  banner(con.out);
  con.out << "\n KOVRIS v3.0 *BETA* - designs, makes calculations, and draws \n"
          << "            construction templates for microwave \n"
          << "            horn, lens, and parabolic dish antennas. \n\n";
  con.prompt("Hit <ENTER> key to continue");
  if (!con.startup_char()) return 0;

  menu(con, clear_screen);
  for (;;) {
    const std::uint16_t k = con.menu_key();
    // Both special codes are tested on the full 16 bits, before the next line keeps only the low
    // byte and the high byte stops counting.
    if (k == kKeyEndOfInput || k == kKeyCtrlC) return 0;
    char mode = static_cast<char>(k & 0xFF);
    // 'h' (104) becomes 104 - 97 + 65 = 72, 'H'. Digits and punctuation pass through unchanged.
    if (mode >= 'a' && mode <= 'z') mode = static_cast<char>(mode - 'a' + 'A');
    // Q has to be caught here: it has no row in the table, so the lookup would answer "Huh?".
    if (mode == 'Q') return 0;
    if (MenuProcedure run = menu_procedure(mode))
      run(con);
    else
      con.out << "Huh?";
    if (!con.pause("\n\nEnter C to continue: ")) return 0;
    menu(con, clear_screen);
  }
}
