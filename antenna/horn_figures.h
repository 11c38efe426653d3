// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The figures of a rectangular (pyramidal) horn of given dimensions, as
// plain functions: the flare angles and side plates, the gain corrected for
// the phase error across the aperture (antenna/horn_gain.h) and the two
// phase centres (antenna/phase_center.h). Nothing here asks or prints: what
// the models have to say about a horn outside their range comes back as
// words, each message as the dialogue's screen shows it on the error stream
// (write it with write_message, console/message_break.h: a command makes
// its screen breaks blanks).
//
// Lengths in mm, angles in radians, gains in dBi, phase centres in
// wavelengths inside the horn mouth. The accuracy is that of the two models
// named above.
#pragma once

#include <string>
#include <vector>

/// The dimensions every horn figure is computed from, mm.
struct HornSizes {
  double wavelength = 0;    ///< free-space wavelength
  double H_wg = 0;          ///< waveguide's inside broad side
  double E_wg = 0;          ///< waveguide's inside narrow side
  double axial_length = 0;  ///< waveguide end to aperture
  double H_aperture = 0;
  double E_aperture = 0;
};

/// The flare of the side plates: E_flare_angle is the angle of the H-plane
/// walls to the axis (they spread the H aperture), H_flare_angle that of
/// the E-plane walls; the sides are the plates' centre-line lengths and the
/// angs their half-angles, as the flat pattern lays them out.
struct HornAngles {
  double E_flare_angle = 0;  ///< rad
  double H_flare_angle = 0;  ///< rad
  double E_side = 0;         ///< mm
  double E_ang = 0;          ///< rad
  double H_side = 0;         ///< mm
  double H_ang = 0;          ///< rad
};

/// The flare angles and plates of `h`: E_flare_angle = atan2((H_aperture -
/// H_wg) / 2, axial length), E_side = axial length / cos(E_flare_angle),
/// E_ang = atan2((E_aperture - E_wg) / 2, E_side); the H ones likewise with
/// the planes exchanged. Exact.
HornAngles horn_flare_angles(const HornSizes& h);

/// The gain corrected for the phase error, dBi: 10 (log10(E H /
/// wavelength^2) + 1.008) minus the losses Le and Lh. A phase error beyond
/// a loss curve adds its message (Le's first, then Lh's) to `said`.
double corrected_horn_gain(const HornSizes& h, const HornAngles& a,
                           std::vector<std::string>& said);

/// The two phase centres of `h`, E plane first, NaN where the rule has
/// none (test with phase_center_known). What the rule says of each plane,
/// E first, is added to `said`.
struct HornPhaseCentres {
  double E = 0;
  double H = 0;
};
HornPhaseCentres horn_phase_centres(const HornSizes& h,
                                    std::vector<std::string>& said);
