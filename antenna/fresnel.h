// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Fresnel integrals C(z) and S(z) for the horn phase centres, each with a
// lower and an upper bound that follow from the known error of the
// approximation.
//
// The auxiliary functions f(z) and g(z) are the rational approximations of
// the Handbook of Mathematical Functions (Abramowitz and Stegun), 7.3.32 and
// 7.3.33, whose absolute error is at most 0.002; C and S follow from them by
// 7.3.9 and 7.3.10:
//   C(z) = 1/2 + f(z) sin(pi z^2 / 2) - g(z) cos(pi z^2 / 2)
//   S(z) = 1/2 - f(z) cos(pi z^2 / 2) - g(z) sin(pi z^2 / 2)
// so each result lies within 0.002 (|sin| + |cos|) of the true integral, and
// the bounds returned are exactly that interval. Both are odd in z.
#pragma once

/// 1 until `fresnel_init` has run; the integral functions call it while set.
extern int lib_init;
/// Full-precision pi, atan2(0, -1), and pi / 2: set by `fresnel_init`.
/// (Not the 8-digit `pi` of the antenna record: the Fresnel arguments use
/// the full value.)
extern double Pi;
extern double Pi2;

/// Sets `Pi`, `Pi2` and clears `lib_init`.
void fresnel_init();

/// f(z) = (1 + 0.926 z) / (2 + 1.792 z + 3.104 z^2), for z >= 0.
double fresnel_f(double z);
/// g(z) = 1 / (2 + 4.142 z + 3.492 z^2 + 6.67 z^3), for z >= 0.
double fresnel_g(double z);

/// C(z); `low` and `high` receive C -/+ 0.002 (|sin x| + |cos x|),
/// x = pi z^2 / 2, with low <= high for either sign of z.
double fresnel_cos(double z, double& low, double& high);
/// S(z), with bounds as for `fresnel_cos`.
double fresnel_sin(double z, double& low, double& high);
