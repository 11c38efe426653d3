// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Gain of a circular dish aperture.
#pragma once

/// Area of a circle of `diameter` mm, mm^2: pi r^2 with r = diameter / 2
/// (the program's 8-digit pi).
double circular_aperture(double diameter);

/// Gain in dBi of an aperture of `aperture` mm^2 at `wavelength` mm with
/// aperture `efficiency` (0.5 is 50 %): 10 log10(efficiency A 4 pi / lambda^2),
/// the gain of an aperture large against the wavelength. As good as the
/// efficiency guessed: 50 % is typical of a home-built dish, 60 % is good.
/// Not finite when the dish is so small or so large that the ratio leaves
/// the range of a double (diameters beyond about 1e-150 to 1e150 mm).
double aperture_gain_dBi(double efficiency, double aperture, double wavelength);
