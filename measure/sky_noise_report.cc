// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/sky_noise_report.h"

#include <ostream>

void write_sky_noise(std::ostream& out, const SkyNoiseResult& result) {
  out.precision(4);
  out << "\n    Receiver Noise temperature = " << result.noise_temperature_k
      << " K\n\n";
  out.precision(3);
  out << "\n    Receiver Noise figure = ";
  if (result.noise_figure_db)
    out << *result.noise_figure_db << " dB";
  else  // no logarithm: words where the number and its unit would stand
    out << kNoNoiseFigure;
  out << "\n\n";
}
