// The prose of entries I and P.
#include <ostream>

#include "antenna/antenna.h"

void Antenna::info_listing(std::ostream& ostrm) const {
  ostrm << "VERSION 3:\n\n"
        << "MENU CHOICES:\n\n"
        << "  Q\n\n"
        << "'Q' for Quit ends the program.\n\n\n";
}

void Antenna::post_print(std::ostream& ostrm) const {
  ostrm << "\n            PRINTING POSTSCRIPT[tm] FILES\n\n"
        << "              1.0 1.0 scale\n"
        << "      The batch files are as follows:\n\n";
}
