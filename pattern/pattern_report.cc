// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/pattern_report.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

#include "console/console.h"
#include "console/number_text.h"
#include "drawing/measure.h"
#include "pattern/beamwidth.h"
#include "pattern/dish_feed.h"
#include "pattern/dish_gain.h"

namespace {

std::string length(double mm) { return plain_number(mm, 4) + " mm"; }

std::string beam(const std::optional<double>& bw, double drop) {
  if (bw) return fixed_text(*bw, 1) + " deg";
  return "wider than 180 deg (never " + fixed_text(-drop, 0) +
         " dB within 90 deg of the axis)";
}

}  // namespace

std::string two_decimals(double x) { return fixed_text(x, 2); }

std::vector<PatternRow> pattern_rows(const FarField& f, double step_deg,
                                     double to_deg) {
  std::vector<PatternRow> rows;
  const double n = std::floor(to_deg / step_deg + 1e-6);
  for (long i = 0; i <= static_cast<long>(n); ++i) {
    const double deg = std::fmin(i * step_deg, to_deg);
    const PlaneAmplitudes a = f.at(deg * kPi / 180);
    rows.push_back({deg, level_db(a.e), level_db(a.h)});
  }
  return rows;
}

namespace {

/// Everything but the beamwidths and the rim levels, which the caller has
/// put into `s` (the rim levels when a dish is asked).
void complete(PatternSummary& s, const SampledPattern& p,
              const DishRequest& req) {
  s.wavelength_mm = p.wavelength_mm;
  std::optional<double> rim;
  if (s.dish) rim = s.dish->rim_deg * kPi / 180;
  // Without a dish each plane's fit runs to its -10 dB angle, as the
  // beamwidths give it, or to 90 degrees.
  const double e_to = rim ? *rim : (s.e10 ? *s.e10 / 2 * kPi / 180 : kPi / 2);
  const double h_to = rim ? *rim : (s.h10 ? *s.h10 / 2 * kPi / 180 : kPi / 2);
  s.centres.e_to = e_to;
  s.centres.h_to = h_to;
  s.centres.e_mm = phase_centre_mm(p, Plane::e, e_to);
  s.centres.h_mm = phase_centre_mm(p, Plane::h, h_to);
  if (!s.dish) return;
  DishIllumination& d = *s.dish;
  d.focus_given = req.focus_mm.has_value();
  d.focus_mm = req.focus_mm ? *req.focus_mm : s.centres.mean_mm();
  if (!std::isfinite(d.focus_mm)) d.focus_mm = 0;
  d.efficiency = feed_efficiency(p, *rim, d.focus_mm);
  d.inches = req.inches;
  if (req.diameter_mm) {
    d.diameter_mm = req.diameter_mm;
    d.gain_dbi = d.efficiency.aperture > 0
                     ? dish_gain_dbi(d.efficiency.aperture, *req.diameter_mm,
                                     p.wavelength_mm)
                     : std::numeric_limits<double>::quiet_NaN();
    d.beamwidth_deg =
        dish_beamwidth_deg(p, *rim, d.focus_mm, *req.diameter_mm);
  }
}

std::optional<double> rim_of(const DishRequest& req) {
  if (req.f_over_d) return rim_angle(*req.f_over_d);
  return req.rim_rad;
}

DishIllumination dish_at(const DishRequest& req, double rim) {
  DishIllumination d;
  d.f_over_d = req.f_over_d;
  d.rim_deg = rim * 180 / kPi;
  d.space_db = space_attenuation_db(rim);
  return d;
}

}  // namespace

PatternSummary summarise(const SampledPattern& p, const DishRequest& req) {
  PatternSummary s;
  s.e3 = sampled_beamwidth_deg(p, Plane::e, 3);
  s.h3 = sampled_beamwidth_deg(p, Plane::h, 3);
  s.e10 = sampled_beamwidth_deg(p, Plane::e, 10);
  s.h10 = sampled_beamwidth_deg(p, Plane::h, 10);
  if (const auto rim = rim_of(req)) {
    DishIllumination d = dish_at(req, *rim);
    d.rim_e_db = level_db(relative_amplitude_at(p, Plane::e, *rim));
    d.rim_h_db = level_db(relative_amplitude_at(p, Plane::h, *rim));
    s.dish = d;
  }
  complete(s, p, req);
  return s;
}

PatternSummary summarise(const FarField& f, const DishRequest& req) {
  PatternSummary s;
  s.e3 = beamwidth_deg(f, Plane::e, 3);
  s.h3 = beamwidth_deg(f, Plane::h, 3);
  s.e10 = beamwidth_deg(f, Plane::e, 10);
  s.h10 = beamwidth_deg(f, Plane::h, 10);
  const auto rim = rim_of(req);
  if (rim) {
    DishIllumination d = dish_at(req, *rim);
    const PlaneAmplitudes a = f.at(*rim);
    d.rim_e_db = level_db(a.e);
    d.rim_h_db = level_db(a.h);
    s.dish = d;
  }
  complete(s, sample_far_field(f, rim), req);
  return s;
}

PatternSummary summarise(const FarField& f, std::optional<double> f_over_d) {
  DishRequest req;
  req.f_over_d = f_over_d;
  return summarise(f, req);
}

void write_pattern_report(std::ostream& os, const HornDesign& d,
                          const std::vector<PatternRow>& rows,
                          const PatternSummary& s) {
  const std::string freq = plain_number(d.freq_mhz, 6) + " MHz";
  const bool open = open_waveguide(d);
  if (d.kind == HornKind::pyramidal) {
    os << (open ? "# far-field patterns of an open-ended rectangular waveguide\n"
                : "# far-field patterns of a pyramidal horn\n")
       << "# " << freq << ", waveguide " << length(d.guide_h) << " x "
       << length(d.guide_e) << ", aperture H " << length(d.aperture_h)
       << " x E " << length(d.aperture_e) << ", axial length "
       << length(d.axial_length) << "\n"
       << "# aperture field cos(pi x / A) across the H-plane, uniform across "
          "the E-plane, quadratic phase from each plane's apex\n";
  } else {
    os << (open ? "# far-field patterns of an open-ended circular waveguide\n"
                : "# far-field patterns of a conical horn\n")
       << "# " << freq << ", circular waveguide " << length(d.guide_h)
       << ", aperture diameter " << length(d.aperture_h) << ", axial length "
       << length(d.axial_length) << "\n"
       << "# aperture field the TE11 mode of the circular guide, quadratic "
          "phase from the apex\n";
  }
  if (mouth_under_a_wavelength(d)) {
    const double lambda = wavelength_mm(d.freq_mhz);
    const double narrow = d.kind == HornKind::conical
                              ? d.aperture_h
                              : std::fmin(d.aperture_h, d.aperture_e);
    os << "# the mouth is " << fixed_text(narrow / lambda, 2)
       << " wavelengths across at its narrowest: for a mouth under about a "
          "wavelength the aperture method leaves out the reflection at the "
          "mouth and the currents on the outside walls, so these patterns "
          "are a guide, not a measurement\n";
  }
  const std::string mode = higher_mode(d);
  if (!mode.empty())
    os << "# warning: the waveguide also carries higher modes at " << freq
       << " (" << mode << "); these patterns are of its fundamental mode "
          "alone\n";
  os << "# obliquity factor (1 + cos theta) / 2; levels in dB relative to "
        "each plane's boresight; a null prints as "
     << fixed_text(kLevelFloorDB, 2) << "\n"
     << "# angle_deg E_dB H_dB\n";
  std::string line;
  for (const PatternRow& r : rows) {
    line = two_decimals(r.angle_deg);
    line += ' ';
    line += two_decimals(r.e_db);
    line += ' ';
    line += two_decimals(r.h_db);
    line += '\n';
    os << line;
  }
  write_summary_lines(os, s);
}

std::string phase_centre_line(const PatternSummary& s) {
  const PhaseCentres& c = s.centres;
  const double lambda = s.wavelength_mm;
  std::string range;
  if (std::fabs(c.e_to - c.h_to) < 1e-12)
    range = "fit 0 to " + fixed_text(c.e_to * 180 / kPi, 1) + " deg";
  else
    range = "fit E 0 to " + fixed_text(c.e_to * 180 / kPi, 1) + " deg, H 0 to " +
            fixed_text(c.h_to * 180 / kPi, 1) + " deg";
  if (!std::isfinite(c.e_mm) || !std::isfinite(c.h_mm))
    return "# phase centre (" + range + "): the pattern carries no power there to fit";
  auto wl = [&](double mm) { return fixed_text(mm / lambda, 3); };
  return "# phase centre (" + range + "): E " + fixed_text(c.e_mm, 2) + " mm (" +
         wl(c.e_mm) + " wavelengths) inside the mouth, H " +
         fixed_text(c.h_mm, 2) + " mm (" + wl(c.h_mm) + "), mean " +
         fixed_text(c.mean_mm(), 2) + " mm (" + wl(c.mean_mm()) + ")";
}

void write_summary_lines(std::ostream& os, const PatternSummary& s) {
  os << "# -3 dB beamwidth: E " << beam(s.e3, 3) << ", H " << beam(s.h3, 3)
     << "\n"
     << "# -10 dB beamwidth: E " << beam(s.e10, 10) << ", H "
     << beam(s.h10, 10) << "\n";
  if (!s.dish) {
    os << phase_centre_line(s) << "\n";
    return;
  }
  const DishIllumination& f = *s.dish;
  if (f.f_over_d)
    os << "# f/D " << fixed_text(*f.f_over_d, 3) << ": rim angle "
       << fixed_text(f.rim_deg, 1) << " deg from the focus\n";
  else
    os << "# rim angle " << fixed_text(f.rim_deg, 1)
       << " deg from the focus, as given (a prime-focus dish of that angle)\n";
  os << "# level at the rim: E " << fixed_text(f.rim_e_db, 2) << " dB, H "
     << fixed_text(f.rim_h_db, 2) << " dB\n"
     << "# edge taper with space attenuation " << fixed_text(f.space_db, 2)
     << " dB: E " << fixed_text(f.rim_e_db + f.space_db, 2) << " dB, H "
     << fixed_text(f.rim_h_db + f.space_db, 2) << " dB\n"
     << phase_centre_line(s) << "\n";
  if (f.focus_given)
    os << "# at the focus: the point " << fixed_text(f.focus_mm, 2)
       << " mm inside the mouth (--focus-offset)\n";
  else
    os << "# at the focus: the mean phase centre, " << fixed_text(f.focus_mm, 2)
       << " mm inside the mouth\n";
  const FeedEfficiency& e = f.efficiency;
  os << "# efficiency: spillover " << fixed_text(e.spillover, 2)
     << ", illumination " << fixed_text(e.illumination, 2) << ", phase "
     << fixed_text(e.phase, 2) << ", polarisation "
     << fixed_text(e.polarisation, 2) << ", aperture "
     << fixed_text(e.aperture, 2) << "\n";
  if (f.diameter_mm) {
    const double shown = f.inches ? *f.diameter_mm / 25.4 : *f.diameter_mm;
    os << "# dish " << plain_number(shown, 6) << (f.inches ? " inches" : " mm")
       << ": ";
    if (std::isfinite(f.gain_dbi) && std::isfinite(f.beamwidth_deg))
      os << "gain " << fixed_text(f.gain_dbi, 2) << " dBi, -3 dB beamwidth "
         << fixed_text(f.beamwidth_deg, 1) << " deg";
    else
      os << "no gain: the feed puts no power on it";
    os << " (surface error, blockage and feed losses not counted)\n";
  }
}
