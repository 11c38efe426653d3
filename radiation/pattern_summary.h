// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// What a feed's pattern gives a dish, as records: the phase centres, the
// factored efficiency, how the feed lights the dish asked about, and the
// summary the pattern and simulate commands print and the pattern plot
// shows. The feed room (feed/entries.h) computes them from a sampled
// pattern; the pattern room's plot draws them; the records stand here, below
// both. Lengths in mm, angles as each field says.
#pragma once

#include <optional>

/// Both planes' phase centres (feed/phase_centre.h).
struct PhaseCentres {
  double e_mm = 0, h_mm = 0;  ///< behind the mouth
  double e_to = 0, h_to = 0;  ///< the fit ranges, radians
  double mean_mm() const { return (e_mm + h_mm) / 2; }
};

/// The efficiency factors of a prime-focus dish, 0 to 1
/// (feed/feed_efficiency.h).
struct FeedEfficiency {
  double spillover = 0, illumination = 0, phase = 0, polarisation = 0;
  /// The product of the four.
  double aperture = 0;
};

/// The dish asked about: by its f/D (prime focus), or by the half-angle its
/// rim subtends at the focus about the feed's axis (an offset dish, worked
/// as the prime-focus dish of the same angle); optionally with the point of
/// the feed to put at the focus and the dish's diameter.
struct DishRequest {
  std::optional<double> f_over_d;
  std::optional<double> rim_rad;  ///< used when `f_over_d` is empty
  /// mm behind the mouth; empty: the mean phase centre.
  std::optional<double> focus_mm;
  std::optional<double> diameter_mm;
  /// The lengths are shown in inches: the diameter, and in the text of
  /// the summary every other length too.
  bool inches = false;
  bool asked() const { return f_over_d || rim_rad; }
};

/// How the horn lights the dish. (Named apart from the dish entries' feed
/// record: both are linked into the program.)
struct DishIllumination {
  std::optional<double> f_over_d;     ///< empty: the rim angle was given
  double rim_deg = 0;
  double rim_e_db = 0, rim_h_db = 0;  ///< pattern levels at the rim
  double space_db = 0;                ///< space attenuation at the rim
  /// The point at the focus, mm behind the mouth, and whether it was given
  /// (else the mean phase centre).
  double focus_mm = 0;
  bool focus_given = false;
  FeedEfficiency efficiency;
  std::optional<double> diameter_mm;
  bool inches = false;
  double gain_dbi = 0, beamwidth_deg = 0;  ///< with `diameter_mm`
};

struct PatternSummary {
  double wavelength_mm = 0;
  /// The text shows the lengths in inches (the request's `inches`).
  bool inches = false;
  /// Full beamwidths, degrees; empty when the plane does not fall that far
  /// within 90 degrees of the axis.
  std::optional<double> e3, h3, e10, h10;
  PhaseCentres centres;
  std::optional<DishIllumination> dish;
};
