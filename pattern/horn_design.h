// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The horn whose patterns `kovris pattern` computes: a pyramidal horn on a
// rectangular waveguide or a conical horn on a circular one, as the design
// entries and their templates give it.
//
// Lengths in millimetres, frequency in MHz.
#pragma once

#include <string>

enum class HornKind { pyramidal, conical };

struct HornDesign {
  HornKind kind = HornKind::pyramidal;
  double freq_mhz = 0;
  /// Pyramidal: the waveguide's broad (H-plane) and narrow (E-plane) inside
  /// sides. Conical: `guide_h` is the waveguide's inside diameter and
  /// `guide_e` is unused.
  double guide_h = 0, guide_e = 0;
  /// Pyramidal: the aperture across the H-plane and across the E-plane.
  /// Conical: `aperture_h` is the aperture diameter, `aperture_e` unused.
  double aperture_h = 0, aperture_e = 0;
  /// From the waveguide's end to the aperture, along the axis.
  double axial_length = 0;
};

/// Wavelength in free space, mm, with the program's speed of light.
double wavelength_mm(double freq_mhz);

/// Largest aperture the patterns are computed for, in wavelengths: far
/// beyond any horn the entries design (entry F's widest is under 300), and
/// small enough that the conical horn's aperture integral stays quick.
constexpr double kMaxPyramidalApertureWavelengths = 1000.0;
constexpr double kMaxConicalApertureWavelengths = 200.0;
/// Largest phase error at the aperture edge, in wavelengths (an optimum
/// horn has under half a wavelength).
constexpr double kMaxPhaseErrorWavelengths = 50.0;

/// Empty when `d` is a horn whose patterns the model gives; otherwise one
/// sentence (no line end) saying why not: a length or frequency that is not
/// positive, a waveguide cut off at the frequency, an aperture narrower than
/// its waveguide, one no wider in every plane (no flare at all), or a horn
/// beyond the limits above.
std::string horn_design_fault(const HornDesign& d);

/// Distance from each plane's apex to the aperture, mm: L A / (A - a).
/// Infinite (a plane with parallel walls) when A equals a.
double apex_distance(double aperture, double guide, double axial_length);
