// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Where the feed of an offset dish sits and what it must illuminate: the
// distances from the focus to both edges, the aiming direction, the feed
// angles across both axes, and the feed beamwidth for 10 dB edge
// illumination across the small axis.
#pragma once

/// The aim of the feed, in the plane of symmetry, focus at (f, 0).
struct OffsetAim {
  double bottom_angle = 0;     ///< rad, atan2(ybot, f - xbot)
  double bottom_string = 0;    ///< mm, focus to bottom edge
  double top_angle = 0;        ///< rad, atan2(ytop, f - xtop)
  double top_string = 0;       ///< mm, focus to top edge
  double aim_angle = 0;        ///< rad, halfway between the two edges
  double R_aim = 0;            ///< mm, focus to dish along the aim
  double large_feedangle = 0;  ///< rad, top_angle - bottom_angle
  double small_feedangle = 0;  ///< rad, 2 atan2(small / 2, R_aim - odepth)
  bool defined = false;        ///< every value finite (no division by zero)
};

/// The feed aim for a parent paraboloid of focal length `focal_length` mm
/// with the bottom edge at (xbot, ybot) and the large axis (xtop, ytop), all
/// mm; `small_diameter` and `odepth` in mm. R_aim = 2 f / (1 + cos(aim)),
/// the paraboloid's own distance law. Exact for the paraboloid; the small
/// axis angle takes the rim as a circle of the small axis at R_aim - depth.
OffsetAim offset_aim(double focal_length, double xbot, double ybot,
                     double xtop, double ytop, double small_diameter,
                     double odepth);

/// The feed's taper across the small axis.
struct OffsetTaper {
  double equiv_f_over_D = 0;  ///< R_aim / small: the conventional dish's f/D
  double R_edge = 0;          ///< mm, 2 R_aim / (1 + cos(small angle / 2))
  double space_attn = 0;      ///< dB, 20 log10(R_edge / R_aim)
  double desired_taper = 0;   ///< dB, 10 - space_attn
  double BW3 = 0;             ///< rad, sqrt(3 / taper) small angle; 0 if none
  bool has_taper = false;     ///< desired_taper > 0, so BW3 is real
  bool defined = false;       ///< every value finite (no division by zero)
};

/// The taper for aim distance `R_aim` mm, feed angle `small_feedangle` rad
/// across the small axis of `small_diameter` mm (the same 3 dB (angle /
/// BW3)^2 feed pattern as the prime-focus dish).
OffsetTaper offset_taper(double R_aim, double small_feedangle,
                         double small_diameter);
