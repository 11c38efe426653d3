// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The design of menu entry G, the optimum conical horn for a gain
// (conical/optimum_design.h), over the record of conical/cone_design.h: the
// checks of the gain and of the waveguide that the entry's questions make,
// the design after them, and the whole design built from these.
//
// Nothing here reads or prints: refusals and warnings are returned in the
// dialogue's own words. Lengths in mm, angles in radians, gains in dBi.
#pragma once

#include <string>

#include "conical/cone_design.h"

/// Entry G's gains, 10 to 25 dBi, ends included.
bool optimum_gain_in_range(double gain);
/// What entry G says for a gain out of range (no line end).
constexpr const char kOptimumConeGainRefusal[] =
    "Gain must be between 10 and 25 dB";

/// The refusal at entry G's gain question of a gain from 10 to 25 dBi that
/// needs an aperture under 1.5 wavelengths, which has no flare angle; ""
/// for every other gain (those out of range are refused by
/// kOptimumConeGainRefusal after the waveguide question).
std::string optimum_gain_refusal(double gain, double wavelength);

/// The waveguide (mm) is wider than the aperture of the optimum horn of
/// `gain`; false for a gain without a flare angle.
bool wider_than_optimum_aperture(double guide_dia, double gain,
                                 double wavelength);

/// Entry G's check of the waveguide for the horn of `gain`: above the TE11
/// cutoff, no wider than the horn's aperture, and a warning when it also
/// carries TM01.
DiameterCheck check_optimum_waveguide(double guide_dia, double gain,
                                      double wavelength);

/// What entry G is given.
struct OptimumConeInput {
  double freq = 0;          ///< MHz
  double wavelength = 0;    ///< mm
  double gain = 0;          ///< dBi wanted
  double circ_wg_diam = 0;  ///< mm
};

/// Entry G after its questions, with the answers they ended with: the
/// optimum horn and its corrected gain, or the refusal of a gain below 10
/// dBi, a negative waveguide or one wider than the aperture, or a horn too
/// large to compute.
ConeDesign optimum_cone(const OptimumConeInput& in);

/// The whole of entry G as a command has it: the design, or the refusal of
/// a gain out of range or without a flare angle, of a waveguide the check
/// finds in error, or the design's own; and the check's warning, said among
/// the result lines before them (empty when none).
struct OptimumConeDesign {
  ConeDesign cone;
  std::string guide_warning;
};
OptimumConeDesign design_optimum_cone(const OptimumConeInput& in);
