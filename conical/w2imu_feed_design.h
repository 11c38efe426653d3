// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The design of menu entry W, the W2IMU dual-mode feedhorn
// (antenna/w2imu_design.h), over the record of conical/cone_design.h: the
// aperture suggested for a dish's f/D, the check of the two diameters, the
// flare and the output phasing section after them, and the whole design
// built from these.
//
// Nothing here reads or prints: refusals and words are returned in the
// dialogue's own words. Lengths in mm, angles in radians.
#pragma once

#include <string>

#include "conical/cone_design.h"

struct Range;

/// The f/D entry W's suggestion accepts.
const Range& w2imu_f_over_d_range();

/// The aperture suggested for a dish of f/D `ratio`: f/D x 2.35
/// wavelengths. A diameter below the smallest aperture that carries the
/// TM11 mode is no suggestion: `words` then says so, naming the smallest
/// aperture that does; otherwise it is empty.
struct ApertureSuggestion {
  double wavelengths = 0;
  double mm = 0;
  std::string words;
};
ApertureSuggestion suggest_aperture(double ratio, double wavelength);

/// Entry W's check of the two diameters: the waveguide above the TE11
/// cutoff, an aperture that carries TM11 and is no narrower than the
/// waveguide, and a warning when the output section also carries TE12.
DiameterCheck check_w2imu_diameters(const Conical_horn& horn);

/// The output phasing section: its length in mm, or the words said where it
/// has none (then `length_mm` is not a length).
struct PhasingSection {
  double length_mm = 0;
  std::string words;
};
PhasingSection phasing_section(const Conical_horn& horn);

/// What entry W is given.
struct W2imuInput {
  double freq = 0;              ///< MHz
  double wavelength = 0;        ///< mm
  double circ_wg_diam = 0;      ///< mm
  double con_aperture_dia = 0;  ///< mm
};

/// The feedhorn: its flare section as a cone (`w2imu_flare` set, the
/// flare's own axial length) and the phasing section after it.
struct W2imuDesign {
  ConeDesign cone;
  PhasingSection phasing;
};

/// Entry W after its diameters, with the answers they ended with: the
/// flare half-angle (44.6 degrees per wavelength of aperture, inversely),
/// the flare's axial length and the phasing section; the refusal of an
/// aperture with no flare angle (0 or less, or so small the angle
/// overflows).
W2imuDesign w2imu_feed(const W2imuInput& in);

/// The whole of entry W as a command has it: the diameter check (an error
/// or a warning is the refusal) and the design.
W2imuDesign design_w2imu(const W2imuInput& in);
