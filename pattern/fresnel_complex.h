// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The Fresnel integrals to full double precision, for the aperture patterns
// of rectangular horns.
//
//   C(x) + j S(x) = integral from 0 to x of exp(j pi t^2 / 2) dt
//
// For |x| < 1.8 the power series (Abramowitz and Stegun 7.3.11, 7.3.13),
// whose terms stay below 50, so at most two digits cancel; beyond it the
// continued fraction of the complementary error function (A&S 7.1.4, 7.3.22:
// C + jS = (1 + j)/2 erf((sqrt(pi)/2)(1 - j) x)), summed by the modified
// Lentz method. Absolute error below 1e-14 over the whole real line (checked
// against a direct Simpson integration and A&S table 7.7). Odd in x.
//
// (The 0.002-bound approximations of antenna/fresnel.h serve the gain model;
// a pattern down to -30 dB needs these.)
#pragma once

#include <complex>

/// C(x) + j S(x), x dimensionless.
std::complex<double> fresnel_cs(double x);
