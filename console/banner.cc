// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include <ostream>

#include "console/banner.h"

// Writes one fixed block of text to the given stream and does not flush it. The banner test pins
// its edges: four newlines at the start, and a full stop followed by four newlines at the end.
void banner(std::ostream& ostrm) {
  ostrm << "\n\n\n\n"
        << "             ***************** \n"
        << "             *               * \n"
        << "             *    KOVRIS     * \n"
        << "             *  version 3b4  * \n"
        << "             *BETA3 TEST 3/03* \n"
        << "             ***************** \n"
        << "      Version 3 adds conical horn calculations,\n"
        << "                W2IMU dual-mode feedhorn calculations,\n"
        << "                and makes some improvements for offset dishes\n"
        << "      Version 2.1 with option for the metric-impaired\n"
        << "      -> fixes roundoff error problem with Version 2.0.\n\n"
        << "\n\n";
}
