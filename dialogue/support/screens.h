// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The program's fixed screens, as the dialogue tests expect them byte for
// byte.
#pragma once

/// The title block printed at start-up.
inline constexpr char kBanner[] =
    "\n\n\n\n"
    "             ***************** \n"
    "             *               * \n"
    "             *    KOVRIS     * \n"
    "             *  version 3b4  * \n"
    "             *BETA3 TEST 3/03* \n"
    "             ***************** \n"
    "      Version 3 adds conical horn calculations,\n"
    "                W2IMU dual-mode feedhorn calculations,\n"
    "                and makes some improvements for offset dishes\n"
    "      Version 2.1 with option for the metric-impaired\n"
    "      -> fixes roundoff error problem with Version 2.0.\n\n"
    "\n\n";

/// The main menu's text (after the clear-screen sequence, which is written
/// only to a terminal).
inline constexpr char kMenu[] =
    "\n"
    "Enter first letter for selection \n\n"
    "   Horn antenna design and template\n"
    "   Existing horn antenna calculations\n"
    "   Dish antenna calculations and template\n"
    "   Lens antenna design\n"
    "   Range design for antenna measurement\n"
    "   Measurement corrections for antennas \n"
    "   Information about KOVRIS v3 program\n"
    "   PostScript printing information\n"
    "   Offset dish calculations\n"
    "   Feed horn design  (rectangular - from G3RPE curves)\n"
    "   Noise Figure from sky and ground noise\n"
    "   Units: Metric [default] or English\n"
    "\nNew***\n\n"
    "   Conical horn antenna calculations and template\n"
    "   Generate an optimal conical horn design and template\n"
    "   Trial curve fitting points for offset dish\n"
    "   W2IMU dual-mode feedhorn calculations\n"
    "\n"
    "   Quit\n";

/// The pause after every entry.
inline constexpr char kPause[] = "\n\nEnter C to continue: ";

/// The last line of the menu.
inline constexpr char kMenuEnd[] = "   Quit\n";
