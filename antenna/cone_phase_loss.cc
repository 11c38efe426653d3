// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "antenna/cone_phase_loss.h"

namespace {

const double Xlc[4] = {0.80375807, -0.98591418, 19.893228, -8.0330824};

}  // namespace

bool Lc_in_range(double s) { return s >= 0.0 && s <= 1.0; }

double Lc(double s) {
  if (!Lc_in_range(s)) return kLcOutOfRange;
  double sum = 0.0;
  double power = 1.0;  // s^i
  for (int i = 0; i < 4; ++i) {
    sum += Xlc[i] * power;
    power *= s;
  }
  return sum;
}
