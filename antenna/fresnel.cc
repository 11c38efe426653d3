// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/fresnel.h"

#include <algorithm>
#include <cmath>

int lib_init = 1;
double Pi = 0.0;
double Pi2 = 0.0;

void fresnel_init() {
  Pi = std::atan2(0.0, -1.0);
  Pi2 = Pi / 2;
  lib_init = 0;
}

double fresnel_f(double z) {
  return (1 + 0.926 * z) / (2 + 1.792 * z + 3.104 * z * z);
}

double fresnel_g(double z) {
  return 1 / (2 + 4.142 * z + 3.492 * z * z + 6.67 * z * z * z);
}

namespace {

/// What both integrals take from z: the sign folded out (C and S are odd),
/// the auxiliary functions f and g at |z|, and cos and sin of pi/2 z^2.
struct Terms {
  double sign, f, g, c, s;
};

Terms terms(double z) {
  if (lib_init != 0) fresnel_init();
  double sign = 1.0;
  if (z < 0) {
    z = -z;
    sign = -1.0;
  }
  const double x = Pi2 * z * z;
  return {sign, fresnel_f(z), fresnel_g(z), std::cos(x), std::sin(x)};
}

}  // namespace

double fresnel_cos(double z, double& low, double& high) {
  const Terms t = terms(z);
  const double sum = (t.f * t.s + 0.5) - t.g * t.c;
  const double fs1 = (t.f + 0.002) * t.s;
  const double fs2 = (t.f - 0.002) * t.s;
  const double gc1 = (t.g + 0.002) * t.c;
  const double gc2 = (t.g - 0.002) * t.c;
  if (t.sign > 0) {
    low = 0.5 + std::min(fs1, fs2) - std::max(gc1, gc2);
    high = 0.5 + std::max(fs1, fs2) - std::min(gc1, gc2);
  } else {
    low = -(0.5 + std::max(fs1, fs2) - std::min(gc1, gc2));
    high = -(0.5 + std::min(fs1, fs2) - std::max(gc1, gc2));
  }
  return sum * t.sign;
}

double fresnel_sin(double z, double& low, double& high) {
  const Terms t = terms(z);
  const double sum = (0.5 - t.f * t.c) - t.g * t.s;
  const double fc1 = (t.f + 0.002) * t.c;
  const double fc2 = (t.f - 0.002) * t.c;
  const double gs1 = (t.g + 0.002) * t.s;
  const double gs2 = (t.g - 0.002) * t.s;
  if (t.sign > 0) {
    low = 0.5 - std::max(fc1, fc2) - std::max(gs1, gs2);
    high = 0.5 - std::min(fc1, fc2) - std::min(gs1, gs2);
  } else {
    low = -(0.5 - std::min(fc1, fc2) - std::min(gs1, gs2));
    high = -(0.5 - std::max(fc1, fc2) - std::max(gs1, gs2));
  }
  return sum * t.sign;
}
