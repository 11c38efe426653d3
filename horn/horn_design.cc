// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "horn/horn_design.h"

#include <cmath>

#include "antenna/antenna.h"
#include "antenna/feed_aperture.h"
#include "antenna/horn_figures.h"
#include "console/console.h"  // Range, the answers an entry accepts

namespace {

/// Axial length of the optimum horn of each whole gain in dB, in
/// wavelengths; entries 0 to 9 are never used. Single precision, as the
/// designs were always made with it: 0.08 is 0.0799999982.
const float G[26] = {0,   0,    0,   0,    0,   0,   0,   0,    0,   0,
                     0.08f, 0.24f, 0.4f, 0.6f, 0.88f, 1.25f, 1.7f, 2.25f,
                     3,   4,    5.2f, 6.7f, 8.7f, 11.2f, 14.3f, 18.3f};

}  // namespace

HornSizes Horn::sizes() const {
  HornSizes s;
  s.wavelength = wavelength;
  s.H_wg = H_wg;
  s.E_wg = E_wg;
  s.axial_length = axial_length;
  s.H_aperture = H_aperture;
  s.E_aperture = E_aperture;
  return s;
}

HornGuide horn_guide(double freq_mhz, double H_wg, double E_wg) {
  Antenna a;
  a.set_freq(freq_mhz);
  HornGuide guide;
  guide.freq = a.freq;
  guide.wavelength = a.wavelength;
  guide.H_wg = H_wg;
  guide.E_wg = E_wg;
  return guide;
}

Horn horn_on(const HornGuide& guide) {
  Horn h;
  h.freq = guide.freq;
  h.wavelength = guide.wavelength;
  h.H_wg = guide.H_wg;
  h.E_wg = guide.E_wg;
  return h;
}

bool optimum_gain_accepted(double gain) {
  // A NaN (which no question or option gives) is refused too: the table
  // has no row for it.
  return gain >= 10.0 && gain <= 25.0;
}

Horn optimum_horn_dimensions(const HornGuide& guide, double gain) {
  Horn h = horn_on(guide);
  const int i = static_cast<int>(gain);
  h.axial_length = G[i] * h.wavelength;
  const double gain_ratio = std::exp(i * 0.2302585);
  h.H_aperture = std::sqrt(gain_ratio) * (h.wavelength * 0.4675);
  h.E_aperture = std::sqrt(gain_ratio) * (h.wavelength * 0.3463);
  return h;
}

const Range& feed_f_over_d_range() {
  /// Beyond an f/D of 100 the horn is hundreds of wavelengths wide, no feed
  /// at all.
  static const Range range = Range::above_up_to(0.0, 100.0);
  return range;
}

Horn feed_horn_dimensions(const HornGuide& guide, double f_over_D) {
  Horn h = horn_on(guide);
  const FeedAperture feed = g3rpe_feed_aperture(f_over_D, h.wavelength);
  h.H_aperture = feed.H;
  h.E_aperture = feed.E;
  const double apex_length = h.H_aperture * h.H_aperture / h.wavelength;
  // (H_aperture - H_wg) / H_aperture * H_aperture^2 / wavelength tends to 0
  // as H_aperture does (f/D 0.575 / 2.864, which the aperture check then
  // refuses): take that limit rather than divide by zero.
  h.axial_length = h.H_aperture != 0.0
                       ? (h.H_aperture - h.H_wg) / h.H_aperture * apex_length
                       : 0.0;
  return h;
}

const char* horn_aperture_refusal(const Horn& h) {
  return guide_wider_than_aperture(h.H_wg, h.H_aperture)
             ? kGuideWiderThanAperture
             : nullptr;
}

HornResult evaluate_horn(const Horn& h) {
  HornResult d;
  d.horn = h;
  Horn& e = d.horn;
  e.simple_gain = 10 * std::log10(e.H_aperture / e.wavelength * 4.5 *
                                  (e.E_aperture / e.wavelength)) +
                  2.14;
  const HornSizes sizes = e.sizes();
  const HornAngles a = horn_flare_angles(sizes);
  e.E_flare_angle = a.E_flare_angle;
  e.H_flare_angle = a.H_flare_angle;
  e.E_side = a.E_side;
  e.E_ang = a.E_ang;
  e.H_side = a.H_side;
  e.H_ang = a.H_ang;
  e.horn_gain = corrected_horn_gain(sizes, a, d.warnings);
  const HornPhaseCentres pc = horn_phase_centres(sizes, d.warnings);
  e.E_phase_center = pc.E;
  e.H_phase_center = pc.H;
  return d;
}

HornResult design_optimum_horn(const HornGuide& guide, double gain) {
  if (!optimum_gain_accepted(gain)) {
    HornResult refused;
    refused.horn = horn_on(guide);
    refused.refusal = kOptimumGainRefusal;
    return refused;
  }
  return evaluate_horn(optimum_horn_dimensions(guide, gain));
}

namespace {

/// The evaluation of `h`, or its refusal with the dimensions alone.
HornResult checked(const Horn& h) {
  if (const char* refusal = horn_aperture_refusal(h)) {
    HornResult refused;
    refused.horn = h;
    refused.refusal = refusal;
    return refused;
  }
  return evaluate_horn(h);
}

}  // namespace

HornResult design_measured_horn(const HornGuide& guide, double axial_length,
                                double H_aperture, double E_aperture) {
  Horn h = horn_on(guide);
  h.axial_length = axial_length;
  h.H_aperture = H_aperture;
  h.E_aperture = E_aperture;
  return checked(h);
}

HornResult design_feed_horn(const HornGuide& guide, double f_over_D) {
  return checked(feed_horn_dimensions(guide, f_over_D));
}
