// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The far field of a prime-focus dish lit by a sampled feed pattern
// (radiation/sampled_pattern.h), in the dish's E- and H-planes: its gain
// against the angle off the dish's axis, the -3 dB beamwidth, the first
// null and the first sidelobe.
//
// The reflector turns the feed's BOR1 field, E(theta) sin(phi) theta^ +
// H(theta) cos(phi) phi^ referred to the focus, into an aperture field
// across the rim: a ray leaving the focus at theta meets the aperture at
// rho = 2 f tan(theta/2) after the path r = f / cos^2(theta/2) (every ray
// the same 2 f to the aperture plane), so the co-polar aperture field is
//   A(rho, phi) = (CO(theta) - XP(theta) cos 2 phi) / r,
//   CO = (E + H) / 2,  XP = (E - H) / 2,
// phi from the feed's H-plane (physical optics; Silver, Microwave Antenna
// Theory and Design, ch. 12; Kildal's BOR1 factors of
// feed/feed_efficiency.h use the same CO and XP). Its far field at psi
// off the axis in the plane phi' is, with u = k sin psi and
// rho d rho = r^2 sin theta d theta,
//   S(psi) = int_0^t0 (CO J0(u rho) + XP J2(u rho) cos 2 phi') rho d theta,
// the dish's E-plane phi' = 90 deg (cos 2 phi' = -1), its H-plane phi' = 0;
// the cross-polar aperture field radiates nothing in either plane. The gain
// at psi is
//   G(psi) = 8 pi^2 / lambda^2 |S(psi)|^2 ((1 + cos psi) / 2)^2
//            / int_0^pi (|CO|^2 + |XP|^2) sin theta d theta,
// the feed's whole power in the denominator, so that G(0) is the dish gain
// of feed/dish_gain.h (eta_ap (pi D / lambda)^2). Trapezoid sums over
// the samples, as there: with samples a quarter degree apart the gain is
// within 0.001 dB, the beamwidth within 0.1 % and a sidelobe to 0.01 dB of
// its integral. Surface error, blockage and the feed's struts are left out:
// this is the pattern of a perfect surface.
#pragma once

#include <optional>
#include <vector>

#include "radiation/sampled_pattern.h"

/// The dish lit by a feed: the feed's samples referred to the focus and
/// weighted once, so that each angle of the far field is one sum.
class DishField {
 public:
  /// A dish `diameter_mm` across whose rim is `rim` radians (above 0, below
  /// pi) from the focus, with the feed's point `focus_mm` behind its mouth
  /// at the focus.
  DishField(const SampledPattern& p, double rim, double focus_mm,
            double diameter_mm);
  /// dBi at `psi` radians off the dish's axis in its `plane`; -infinity in
  /// a null, NaN when the feed puts no power on the dish.
  double gain_dbi(Plane plane, double psi) const;
  /// |S(psi)| / |S(0)|: the field relative to the axis.
  double relative(Plane plane, double psi) const;
  double wavelength_mm() const { return wavelength_; }
  double diameter_mm() const { return diameter_; }

 private:
  std::vector<double> rho_;
  std::vector<std::complex<double>> co_, xp_;  ///< weighted CO rho, XP rho
  double wavelength_ = 0, diameter_ = 0;
  double axis_ = 0;       ///< |S(0)|
  double axis_dbi_ = 0;   ///< G(0)
  std::complex<double> sum(Plane plane, double psi) const;
};

/// One plane's figures, degrees and dB; each empty when the pattern has
/// none within ten beamwidths. The first null is the first minimum of the
/// level off the axis, however much a feed's phase error fills it.
struct DishPlane {
  std::optional<double> beamwidth_deg;  ///< the whole width at -3 dB
  std::optional<double> null_deg;       ///< first minimum off the axis
  std::optional<double> sidelobe_db;    ///< first maximum after it, dB below the peak (negative)
  std::optional<double> sidelobe_deg;
};

struct DishPattern {
  double peak_dbi = 0;
  DishPlane e, h;
};

/// The figures of both planes: the -3 dB angle by bisection, the null and
/// the sidelobe by a scan in steps of a hundredth of lambda / D refined by
/// golden-section search, out to ten times the plane's beamwidth.
DishPattern dish_pattern(const DishField& f);

/// The angle, degrees, out to which the plot and the figures run: ten
/// times the wider of the two planes' beamwidths (or 10 x 70 lambda / D).
double dish_pattern_extent_deg(const DishPattern& d, const DishField& f);
