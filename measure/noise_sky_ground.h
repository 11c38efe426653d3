// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entry N: receiver noise temperature and noise figure from Y factors
// measured between cold sky and warm ground.
#pragma once

class Console;

/// The sky/ground dialogue: asks the sky temperature (kelvin) and the
/// ground temperature (kelvin, or degrees Fahrenheit in the English
/// setting), then Y factors until one of 0 dB or less ends it at once.
/// Each Y factor gives the noise temperature and the noise figure. Leaves 3 significant digits in force on
/// the console once a Y factor has been worked out.
void sun_gnd_NF(Console& con);
