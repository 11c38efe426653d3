// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "pattern/pattern_report.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "console/console.h"
#include "pattern/beamwidth.h"
#include "pattern/dish_feed.h"
#include "pattern/pi.h"

namespace {

std::string length(double mm) { return format_g(mm, 4) + " mm"; }

std::string beam(const std::optional<double>& bw, double drop) {
  if (bw) return fixed_text(*bw, 1) + " deg";
  return "wider than 180 deg (never " + fixed_text(-drop, 0) +
         " dB within 90 deg of the axis)";
}

}  // namespace

std::string fixed_text(double x, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  std::string s = buf;
  // A value that rounds to zero prints without its sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
    s.erase(0, 1);
  return s;
}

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

PatternSummary summarise(const FarField& f, std::optional<double> f_over_d) {
  PatternSummary s;
  s.e3 = beamwidth_deg(f, Plane::e, 3);
  s.h3 = beamwidth_deg(f, Plane::h, 3);
  s.e10 = beamwidth_deg(f, Plane::e, 10);
  s.h10 = beamwidth_deg(f, Plane::h, 10);
  if (f_over_d) {
    DishIllumination d;
    d.f_over_d = *f_over_d;
    const double rim = rim_angle(*f_over_d);
    d.rim_deg = rim * 180 / kPi;
    const PlaneAmplitudes a = f.at(rim);
    d.rim_e_db = level_db(a.e);
    d.rim_h_db = level_db(a.h);
    d.space_db = space_attenuation_db(rim);
    d.efficiency = aperture_efficiency(f, rim);
    s.dish = d;
  }
  return s;
}

void write_pattern_report(std::ostream& os, const HornDesign& d,
                          const std::vector<PatternRow>& rows,
                          const PatternSummary& s) {
  const std::string freq = format_g(d.freq_mhz, 6) + " MHz";
  if (d.kind == HornKind::pyramidal) {
    os << "# far-field patterns of a pyramidal horn\n"
       << "# " << freq << ", waveguide " << length(d.guide_h) << " x "
       << length(d.guide_e) << ", aperture H " << length(d.aperture_h)
       << " x E " << length(d.aperture_e) << ", axial length "
       << length(d.axial_length) << "\n"
       << "# aperture field cos(pi x / A) across the H-plane, uniform across "
          "the E-plane, quadratic phase from each plane's apex\n";
  } else {
    os << "# far-field patterns of a conical horn\n"
       << "# " << freq << ", circular waveguide " << length(d.guide_h)
       << ", aperture diameter " << length(d.aperture_h) << ", axial length "
       << length(d.axial_length) << "\n"
       << "# aperture field the TE11 mode of the circular guide, quadratic "
          "phase from the apex\n";
  }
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
  os << "# -3 dB beamwidth: E " << beam(s.e3, 3) << ", H " << beam(s.h3, 3)
     << "\n"
     << "# -10 dB beamwidth: E " << beam(s.e10, 10) << ", H "
     << beam(s.h10, 10) << "\n";
  if (s.dish) {
    const DishIllumination& f = *s.dish;
    os << "# f/D " << fixed_text(f.f_over_d, 3) << ": rim angle " << fixed_text(f.rim_deg, 1)
       << " deg from the focus\n"
       << "# level at the rim: E " << fixed_text(f.rim_e_db, 2) << " dB, H "
       << fixed_text(f.rim_h_db, 2) << " dB\n"
       << "# edge taper with space attenuation " << fixed_text(f.space_db, 2)
       << " dB: E " << fixed_text(f.rim_e_db + f.space_db, 2) << " dB, H "
       << fixed_text(f.rim_h_db + f.space_db, 2) << " dB\n"
       << "# aperture efficiency: " << fixed_text(f.efficiency, 2) << "\n";
  }
}
