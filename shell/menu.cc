#include "shell/menu.h"

#include <cstdint>
#include <ostream>

#include "antenna/antenna.h"
#include "conical/conical.h"
#include "dish/curve_fit.h"
#include "dish/dish.h"
#include "dish/offset_dish.h"
#include "horn/entries.h"
#include "lens/mlens.h"
#include "measure/nf_corr.h"
#include "measure/noise_sky_ground.h"
#include "measure/range.h"
#include "shell/console.h"
#include "shell/help.h"
#include "shell/units.h"

namespace {

struct MenuEntry {
  char key;
  MenuProcedure run;
};

// Each letter's procedure lives in the folder of its antenna kind.
const MenuEntry kMenu[] = {
    // Older entries, in the order of the menu screen.
    {'H', newhorn},           // horn/entries.h
    {'E', oldhorn},           // horn/entries.h
    {'D', pdish},             // dish/dish.h
    {'L', mlens},             // lens/mlens.h
    {'R', range},             // measure/range.h
    {'M', nf_corr},           // measure/nf_corr.h
    {'I', info},              // shell/help.h
    {'P', postinfo},          // shell/help.h
    {'O', odish},             // dish/offset_dish.h
    {'F', feedhorn},          // horn/entries.h
    {'N', noise_sky_ground},  // measure/noise_sky_ground.h
    {'U', english_units},     // shell/units.h
    // Newer entries.
    {'C', conhorn},           // conical/conical.h
    {'G', con_opt},           // conical/conical.h
    {'T', o_curfit},          // dish/curve_fit.h
    {'W', imu_horn},          // conical/conical.h
};

}  // namespace

MenuProcedure menu_procedure(char key) {
  for (const MenuEntry& entry : kMenu)
    if (entry.key == key) return entry.run;
  return nullptr;
}

void menu(Console& con, bool clear_screen) {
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
  Antenna start;
  start.banner(con.out);
  con.out << "\n KOVRIS v3.0 *BETA* - designs, makes calculations, and draws \n"
          << "            construction templates for microwave \n"
          << "            horn, lens, and parabolic dish antennas. \n\n";
  con.prompt("Hit <ENTER> key to continue");
  if (!con.startup_char()) return 0;

  menu(con, clear_screen);
  for (;;) {
    const std::uint16_t k = con.menu_key();
    if (k == kKeyEndOfInput || k == kKeyCtrlC) return 0;
    char mode = static_cast<char>(k & 0xFF);
    if (mode >= 'a' && mode <= 'z') mode = static_cast<char>(mode - 'a' + 'A');
    if (mode == 'Q') return 0;
    if (MenuProcedure run = menu_procedure(mode))
      run(con);
    else
      con.out << "Huh?";
    if (!con.pause("\n\nEnter C to continue: ")) return 0;
    menu(con, clear_screen);
  }
}
