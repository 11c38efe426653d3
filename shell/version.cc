// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "shell/version.h"

// The build passes CMake's project version; a compiler run by hand that
// forgets it must fail rather than print a made-up number.
#ifndef KOVRIS_VERSION
#error "KOVRIS_VERSION must name the project's version (CMake sets it)"
#endif

const char* version_text() {
  return "kovris " KOVRIS_VERSION "\n"
         "Copyright (C) 2026 The KOVRIS developers\n"
         "License GPLv3+: GNU GPL version 3 or later "
         "<https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}
