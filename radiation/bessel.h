// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Bessel functions of the first kind J0 and J1, for the conical horn's TE11
// aperture field and its pattern.
//
// For |x| < 12 the power series (Abramowitz and Stegun 9.1.10), whose
// largest term is below 5e3 there, so the absolute error stays below 1e-12;
// from 12 on the Hankel asymptotic expansion (A&S 9.2.5 to 9.2.10), summed
// to its smallest term, whose error is below 1e-10 at 12 and falls fast.
// Checked against std::cyl_bessel_j in the tests.
#pragma once

/// J0(x), x dimensionless.
double bessel_j0(double x);
/// J1(x), odd in x.
double bessel_j1(double x);
/// J0(x) and J1(x) together (the pattern integrals need both at each point).
void bessel_j01(double x, double& j0, double& j1);
/// The first zero of J1', the TE11 cut-off of a circular guide: x'11.
constexpr double kTE11Root = 1.8411837813406593;
