// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "measure/sun_noise_report.h"

#include <ostream>

#include "console/number_text.h"

// Prints the sun-noise figures as three lines of text: the inputs, the sun's noise with its size
// factor if a beamwidth is known, and the outcome. It computes nothing, so in and r must belong
// together. When in.system_k is filled the last line gives the expected Y factor; otherwise it
// takes the Y factor as measured and gives system temperature and G/T.
void write_sun_noise_report(std::ostream& o, double freq_mhz,
                            const SunNoiseInput& in, bool dish_gain,
                            const SunNoiseResult& r) {
  o << "sun noise at " << plain_number(freq_mhz, 6) << " MHz, flux "
    << plain_number(in.flux_sfu, 6) << " SFU, antenna gain "
    << fixed_text(in.gain_dbi, 2) << " dBi"
    << (dish_gain ? " (the dish at its efficiency)" : "") << "\n";
  o << "the sun's noise in one polarisation: " << fixed_text(r.sun_k, 1)
    << " K";
  if (in.beamwidth_deg)
    o << " (in a beam of " << fixed_text(*in.beamwidth_deg, 2)
      << " deg the 0.5 deg sun counted by K = " << fixed_text(r.size_factor, 3)
      << ")\n";
  else
    o << " (the sun's size not allowed for: no beamwidth given)\n";
  if (in.system_k)
    o << "expected Y factor with a system temperature of "
      << plain_number(r.system_k, 6) << " K: " << fixed_text(r.y_db, 2)
      << " dB\n";
  else
    o << "measured Y factor " << plain_number(r.y_db, 6)
      << " dB: system temperature " << fixed_text(r.system_k, 1) << " K, G/T "
      << fixed_text(r.g_over_t_db, 2) << " dB/K\n";
}
