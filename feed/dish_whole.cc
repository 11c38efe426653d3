// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/dish_whole.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "console/number_text.h"
#include "console/units.h"
#include "drawing/measure.h"
#include "feed/surface_loss.h"

// Works out a dish's own figures from its feed's pattern and prints them as comment lines. The far
// field is computed whatever was asked, while surface loss, noise and system figures stay empty
// unless their inputs were given. The order matters: the surface loss must be off the gain before
// G/T is formed from it, and the system step sits inside the noise step because it needs the
// antenna's temperature. The printing then goes by which optionals are filled.
DishWhole dish_whole(const SampledPattern& p, double rim, double focus_mm,
                     double diameter_mm, const DishWholeRequest& request) {
  DishWhole d;
  d.request = request;
  const DishField field(p, rim, focus_mm, diameter_mm);
  d.pattern = dish_pattern(field);
  d.gain_dbi = d.pattern.peak_dbi;
  if (request.surface_rms_mm) {
    d.ruze_db = ruze_loss_db(*request.surface_rms_mm, p.wavelength_mm);
    // Only gain_dbi is lowered; pattern.peak_dbi remains the perfect surface's, so the two differ
    // once a surface error is given.
    d.gain_dbi -= *d.ruze_db;
  }
  if (request.elevation_deg) {
    NoiseScene scene;
    scene.elevation = *request.elevation_deg * kPi / 180;
    scene.sky_k = request.sky_k;
    scene.ground_k = request.ground_k;
    scene.e_plane_vertical = request.e_plane_vertical;
    d.noise = antenna_noise(p, rim, scene);
    // A temperature given outright wins over a noise figure when both are present. With neither,
    // receiver_k and system stay empty and only the antenna's noise is reported.
    if (request.receiver_k)
      d.receiver_k = request.receiver_k;
    else if (request.receiver_nf_db)
      d.receiver_k = receiver_temperature_k(*request.receiver_nf_db);
    if (d.receiver_k)
      d.system = system_noise(d.noise->antenna_k, *d.receiver_k,
                              request.line_loss_db, d.gain_dbi);
  }
  return d;
}

namespace {

}  // namespace

// For 0.05 the logarithm is -1.3, its floor -2, so four decimals print 0.0500. Zero, negative and
// NaN angles take the two-decimal branch and never reach the logarithm, and the cap of nine bounds
// the text of a minute angle.
std::string dish_angle_text(double deg) {
  // Two decimals, and three figures for the beam of a dish of hundreds of
  // wavelengths, whose angles are hundredths of a degree.
  const int decimals =
      deg >= 0.1 || !(deg > 0) ? 2 : std::min(9, 2 - static_cast<int>(std::floor(std::log10(deg))));
  return fixed_text(deg, decimals);
}

namespace {

std::string angle(const std::optional<double>& deg) {
  return deg ? dish_angle_text(*deg) + " deg" : "none within ten beamwidths";
}

// Only the level is tested before both are read, so sidelobe_db and sidelobe_deg must be filled
// together.
std::string lobe(const DishPlane& p) {
  if (!p.sidelobe_db) return "none within ten beamwidths";
  return fixed_text(*p.sidelobe_db, 2) + " dB at " + dish_angle_text(*p.sidelobe_deg) +
         " deg";
}

std::string kelvin(double k) { return plain_number(k, 6) + " K"; }

}  // namespace

void write_dish_whole_lines(std::ostream& os, const DishWhole& d) {
  const DishPattern& p = d.pattern;
  os << "# dish pattern: -3 dB beamwidth E " << angle(p.e.beamwidth_deg)
     << ", H " << angle(p.h.beamwidth_deg) << "; first null E "
     << angle(p.e.null_deg) << ", H " << angle(p.h.null_deg)
     << "; first sidelobe E " << lobe(p.e) << ", H " << lobe(p.h) << "\n";
  const DishWholeRequest& r = d.request;
  if (d.ruze_db) {
    // Reading surface_rms_mm unchecked relies on dish_whole, which sets ruze_db only when that
    // value was given; elevation_deg and noise are tied in the same way below. The stored value is
    // in mm whatever the display: 0.508 mm shows as 0.02 inches.
    const double shown = r.inches ? *r.surface_rms_mm / kMmPerInch : *r.surface_rms_mm;
    os << "# surface " << plain_number(shown, 6) << (r.inches ? " inches" : " mm")
       << " rms: Ruze loss " << fixed_text(*d.ruze_db, 2) << " dB, gain "
       << fixed_text(d.gain_dbi, 2)
       << " dBi (the power lost is scattered wide of the beam, which the dish "
          "pattern, of a perfect surface, does not show)\n";
  }
  if (d.noise) {
    os << "# noise at " << plain_number(*r.elevation_deg, 6)
       << " deg elevation (sky " << kelvin(r.sky_k) << ", ground "
       << kelvin(r.ground_k)
       << (r.e_plane_vertical ? "" : ", E-plane horizontal") << "): antenna "
       << fixed_text(d.noise->antenna_k, 1)
       << " K, of it spillover to the ground "
       << fixed_text(d.noise->spill_k, 1) << " K\n";
  }
  if (d.system)
    os << "# system " << fixed_text(d.system->system_k, 1)
       << " K at the receiver's input; G/T "
       << fixed_text(d.system->g_over_t_db, 2) << " dB/K\n";
}
