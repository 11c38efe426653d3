// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "console/units.h"

#include <ostream>

#include "console/console.h"

// Holds the length unit in force as three globals, which reset_units and set_english_units rewrite
// together and entry U toggles.
const char* units = " mm.  ";
float metric = 1.0f;
const char* unit_type = "Metric ";

void reset_units() {
  units = " mm.  ";
  metric = 1.0f;
  unit_type = "Metric ";
}

void set_english_units() {
  metric = kMmPerInchFloat;
  units = " inches ";
  unit_type = "English";
}

void english_units(Console& con) {
  con.out << " \n\nCurrently using " << unit_type << " units for dimensions\n";
  const char answer =
      con.letter(" \n\nChange to alternate units(Yes or No) ");
  if (answer != 'Y') return;
  // Both setters assign exact constants, so comparing the float with == is reliable here.
  if (metric == 1.0f) {
    set_english_units();
  } else {
    reset_units();
  }
}
