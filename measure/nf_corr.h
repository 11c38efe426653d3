// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Menu entry M: antenna gain and aperture efficiency from noise-figure
// meter readings on a standard gain antenna and on the antenna under test.
#pragma once

class Antenna;
class Console;

/// The meter dialogue on an antenna whose `wavelength` is set: asks the
/// meter's excess-noise setting and the standard antenna's gain, then, pass
/// after pass, a reading on each antenna, their Y factors, the corrected
/// gain, the aperture diameter (current unit) and the aperture efficiency
/// (stored in `directivity` and `efficiency`). A negative reading for the
/// antenna under test ends the dialogue after its pass is complete.
/// Leaves 2 significant digits in force on the console.
void PANFI_corr(Antenna& antenna, Console& con);
