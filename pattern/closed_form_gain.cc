// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/closed_form_gain.h"

#include <cmath>
#include <sstream>

#include "antenna/cone_geometry.h"
#include "antenna/cone_phase_loss.h"
#include "antenna/horn_gain.h"

std::optional<double> closed_form_gain(const HornDesign& d) {
  const double lambda = wavelength_mm(d.freq_mhz);
  if (d.kind == HornKind::conical) {
    // A straight tube has the guide's own flat phase front, as entry C says.
    const double s =
        d.aperture_h == d.guide_h
            ? 0.0
            : cone_phase_error(d.aperture_h,
                               flare_from_length(d.aperture_h, d.guide_h, d.axial_length),
                               lambda);
    if (!Lc_in_range(s)) return std::nullopt;
    return uniform_gain_dBi(d.aperture_h, lambda) - Lc(s);
  }
  const double h_flare = std::atan2((d.aperture_h - d.guide_h) * 0.5, d.axial_length);
  const double e_flare = std::atan2((d.aperture_e - d.guide_e) * 0.5, d.axial_length);
  std::ostringstream quiet;  // an excessive phase error is the pattern's to report
  const double s = phase_error(d.aperture_e, e_flare, lambda);
  const double t = phase_error(d.aperture_h, h_flare, lambda);
  return 10 * (std::log10(d.aperture_e * d.aperture_h / (lambda * lambda)) + 1.008) -
         (Le(s, quiet) + Lh(t, quiet));
}
