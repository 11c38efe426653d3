// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "feed/feed_summary.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "console/number_text.h"
#include "console/shown_length.h"
#include "console/units.h"
#include "drawing/measure.h"
#include "feed/dish_feed.h"
#include "feed/dish_gain.h"
#include "feed/feed_efficiency.h"
#include "feed/phase_centre.h"

namespace {

// An empty width means the plane never fell that far; `drop` is passed as a positive number and
// negated for the text, so 3 prints as "never -3 dB".
std::string beam(const std::optional<double>& bw, double drop) {
  if (bw) return fixed_text(*bw, 1) + " deg";
  return "wider than 180 deg (never " + fixed_text(-drop, 0) +
         " dB within 90 deg of the axis)";
}

/// Everything but the beamwidths and the rim levels, which the caller has
/// put into `s` (the rim levels when a dish is asked).
void complete(PatternSummary& s, const SampledPattern& p,
              const DishRequest& req) {
  s.wavelength_mm = p.wavelength_mm;
  s.inches = req.inches;
  std::optional<double> rim;
  // The rim is read back from the dish already in `s`, so the caller must store the dish before
  // calling, and `rim` is set exactly when s.dish is.
  if (s.dish) rim = s.dish->rim_deg * kPi / 180;
  // Without a dish each plane's fit runs to its -10 dB angle, as the
  // beamwidths give it, or to 90 degrees.
  const double e_to = rim ? *rim : (s.e10 ? *s.e10 / 2 * kPi / 180 : kPi / 2);
  // The -10 dB figures are full beamwidths in degrees, so half is taken before converting: 120
  // degrees gives a fit from 0 to 60 degrees, 1.047 radians.
  const double h_to = rim ? *rim : (s.h10 ? *s.h10 / 2 * kPi / 180 : kPi / 2);
  s.centres.e_to = e_to;
  s.centres.h_to = h_to;
  s.centres.e_mm = phase_centre_mm(p, Plane::e, e_to);
  s.centres.h_mm = phase_centre_mm(p, Plane::h, h_to);
  if (!s.dish) return;
  DishIllumination& d = *s.dish;
  d.focus_given = req.focus_mm.has_value();
  // A focus from the request wins over the mean phase centre. If the pattern has no power to fit,
  // the mean is not finite, and the next line falls back to 0, the mouth's centre, so that the
  // efficiency is not computed about a NaN point.
  d.focus_mm = req.focus_mm ? *req.focus_mm : s.centres.mean_mm();
  if (!std::isfinite(d.focus_mm)) d.focus_mm = 0;
  d.efficiency = feed_efficiency(p, *rim, d.focus_mm);
  d.inches = req.inches;
  if (req.diameter_mm) {
    d.diameter_mm = req.diameter_mm;
    // NaN marks a dish that gets no gain; write_summary_lines tests for it and prints a sentence
    // in place of the figures. Without the test a zero efficiency would go on into a conversion to
    // dB.
    d.gain_dbi = d.efficiency.aperture > 0
                     ? dish_gain_dbi(d.efficiency.aperture, *req.diameter_mm,
                                     p.wavelength_mm)
                     : std::numeric_limits<double>::quiet_NaN();
    d.beamwidth_deg =
        dish_beamwidth_deg(p, *rim, d.focus_mm, *req.diameter_mm);
  }
}

// The rim levels are left for the caller to fill in. f_over_d is carried over still optional,
// because its being empty is what tells the printed lines that the rim was given as an angle.
DishIllumination dish_at(const DishRequest& req, double rim) {
  DishIllumination d;
  d.f_over_d = req.f_over_d;
  d.rim_deg = rim * 180 / kPi;
  d.space_db = space_attenuation_db(rim);
  return d;
}

}  // namespace

// An f/D takes precedence when the request holds both it and a rim angle.
std::optional<double> dish_rim(const DishRequest& req) {
  if (req.f_over_d) return rim_angle(*req.f_over_d);
  return req.rim_rad;
}

// The -10 dB widths and the dish have to be in `s` before complete runs, since it takes its fit
// ranges from them. Both overloads end here, so phase centres, efficiency and gain are found the
// same way whichever source gave the widths and rim levels.
PatternSummary summarise(const SampledPattern& p, const DishRequest& req,
                         const ExactFigures& exact) {
  PatternSummary s;
  s.e3 = exact.e3;
  s.h3 = exact.h3;
  s.e10 = exact.e10;
  s.h10 = exact.h10;
  if (const auto rim = dish_rim(req)) {
    DishIllumination d = dish_at(req, *rim);
    d.rim_e_db = exact.rim_e_db;
    d.rim_h_db = exact.rim_h_db;
    s.dish = d;
  }
  complete(s, p, req);
  return s;
}

PatternSummary summarise(const SampledPattern& p, const DishRequest& req) {
  ExactFigures read;
  read.e3 = sampled_beamwidth_deg(p, Plane::e, 3);
  read.h3 = sampled_beamwidth_deg(p, Plane::h, 3);
  read.e10 = sampled_beamwidth_deg(p, Plane::e, 10);
  read.h10 = sampled_beamwidth_deg(p, Plane::h, 10);
  // The other overload calls dish_rim again on the same request, so the levels read here belong to
  // the angle it stores. With no dish they stay 0 and go unused.
  if (const auto rim = dish_rim(req)) {
    read.rim_e_db = level_db(relative_amplitude_at(p, Plane::e, *rim));
    read.rim_h_db = level_db(relative_amplitude_at(p, Plane::h, *rim));
  }
  return summarise(p, req, read);
}

std::string phase_centre_line(const PatternSummary& s) {
  const PhaseCentres& c = s.centres;
  const double lambda = s.wavelength_mm;
  std::string range;
  // With a dish both planes are fitted to the same rim and one range is enough; without one, each
  // plane ends at its own -10 dB angle, and the two are shown apart unless they agree.
  if (std::fabs(c.e_to - c.h_to) < 1e-12)
    range = "fit 0 to " + fixed_text(c.e_to * 180 / kPi, 1) + " deg";
  else
    range = "fit E 0 to " + fixed_text(c.e_to * 180 / kPi, 1) + " deg, H 0 to " +
            fixed_text(c.h_to * 180 / kPi, 1) + " deg";
  // phase_centre_mm returns NaN for a plane it cannot fit. One such plane is enough to replace the
  // whole line, as the mean needs both.
  if (!std::isfinite(c.e_mm) || !std::isfinite(c.h_mm))
    return "# phase centre (" + range + "): the pattern carries no power there to fit";
  // The ratio is taken mm to mm, so it is the same whether lengths are shown in mm or inches: 7.5
  // mm at a 30 mm wavelength is 0.250.
  auto wl = [&](double mm) { return fixed_text(mm / lambda, 3); };
  auto len = [&](double mm) { return fixed_length_text(mm, 2, s.inches); };
  return "# phase centre (" + range + "): E " + len(c.e_mm) + " (" + wl(c.e_mm) +
         " wavelengths) inside the mouth, H " + len(c.h_mm) + " (" + wl(c.h_mm) +
         "), mean " + len(c.mean_mm()) + " (" + wl(c.mean_mm()) + ")";
}

void write_summary_lines(std::ostream& os, const PatternSummary& s) {
  os << "# -3 dB beamwidth: E " << beam(s.e3, 3) << ", H " << beam(s.h3, 3)
     << "\n"
     << "# -10 dB beamwidth: E " << beam(s.e10, 10) << ", H "
     << beam(s.h10, 10) << "\n";
  // Everything after this describes a dish, so the phase centre line is printed here and again
  // further down on the other path; each summary gets it once.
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
  // Levels in dB add, so the edge taper is the feed's level at the rim plus the space attenuation:
  // -9.5 dB and -2.3 dB print as -11.8 dB.
  os << "# level at the rim: E " << fixed_text(f.rim_e_db, 2) << " dB, H "
     << fixed_text(f.rim_h_db, 2) << " dB\n"
     << "# edge taper with space attenuation " << fixed_text(f.space_db, 2)
     << " dB: E " << fixed_text(f.rim_e_db + f.space_db, 2) << " dB, H "
     << fixed_text(f.rim_h_db + f.space_db, 2) << " dB\n"
     << phase_centre_line(s) << "\n";
  if (f.focus_given)
    os << "# at the focus: the point " << fixed_length_text(f.focus_mm, 2, s.inches)
       << " inside the mouth (--focus-offset)\n";
  else
    os << "# at the focus: the mean phase centre, "
       << fixed_length_text(f.focus_mm, 2, s.inches) << " inside the mouth\n";
  const FeedEfficiency& e = f.efficiency;
  os << "# efficiency: spillover " << fixed_text(e.spillover, 2)
     << ", illumination " << fixed_text(e.illumination, 2) << ", phase "
     << fixed_text(e.phase, 2) << ", polarisation "
     << fixed_text(e.polarisation, 2) << ", aperture "
     << fixed_text(e.aperture, 2) << "\n";
  if (f.diameter_mm) {
    // The diameter is held in mm and turned back to inches only for display: 609.6 mm prints as 24
    // inches.
    const double shown = f.inches ? *f.diameter_mm / kMmPerInch : *f.diameter_mm;
    os << "# dish " << plain_number(shown, 6) << (f.inches ? " inches" : " mm")
       << ": ";
    // Both figures must be finite, since the beamwidth is computed even when the gain was set to
    // NaN. The closing note on what is not counted follows in either case.
    if (std::isfinite(f.gain_dbi) && std::isfinite(f.beamwidth_deg))
      os << "gain " << fixed_text(f.gain_dbi, 2) << " dBi, -3 dB beamwidth "
         << fixed_text(f.beamwidth_deg, 1) << " deg";
    else
      os << "no gain: the feed puts no power on it";
    os << " (surface error, blockage and feed losses not counted)\n";
  }
}
