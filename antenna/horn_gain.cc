// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/horn_gain.h"

#include <cmath>
#include <ostream>

namespace {

// Coefficients of s^1 .. s^10 (index 0 unused: no constant term).
const double Xle[11] = {0.0,
                        10.5075396618,
                        -236.610713851,
                        2603.14290758,
                        -15318.8133545,
                        55318.7209697,
                        -125471.932662,
                        178426.752358,
                        -153811.177005,
                        73233.5757222,
                        -14743.1657614};

const double Xlh[11] = {0.0,
                        -13.9134920465,
                        398.4347217,
                        -4241.37951372,
                        24010.7335428,
                        -79636.863311,
                        162957.754379,
                        -208325.065791,
                        162037.036743,
                        -70133.3772858,
                        12951.940007};

// Starting at i = 1 means an e of 0 gives exactly 0. The array reference fixes the table size at
// 11, so a table of another length does not compile.
double loss(const double (&X)[11], double e) {
  double sum = 0.0;
  for (int i = 1; i <= 10; ++i) sum += X[i] * std::pow(e, i);
  return sum;
}

}  // namespace

double phase_error(double aperture, double flare_angle, double wavelength) {
  const double sine = std::sin(flare_angle);
  // Parallel walls (or no aperture at all): the aperture is in phase.
  if (sine == 0.0 || aperture == 0.0) return 0.0;
  const double rho = 0.5 * aperture / sine;
  // With rho put in, this equals aperture * sin(flare) / (4 * wavelength): 100 mm at 0.3 rad and
  // 30 mm gives 0.246. A negative flare angle gives a negative error, which Le and Lh refuse.
  const double error = aperture * aperture / (8 * wavelength * rho);
  return error;
}

double Le(double s, std::ostream& err) {
  // NaN passes both comparisons, so it needs its own test. Exactly 0 and 1 still go to the fit,
  // whose large terms of alternating sign cancel only near that range.
  if (s < 0 || s > 1 || std::isnan(s)) {
    err << "ERROR: excessive phase error in Le\n\n";
    return 1.0;
  }
  return loss(Xle, s);
}

double Lh(double t, std::ostream& err) {
  if (t < 0 || t > 1 || std::isnan(t)) {
    err << "ERROR: excessive phase error in Lh\n\n";
    return 1.0;
  }
  return loss(Xlh, t);
}
