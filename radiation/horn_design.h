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

/// The unit the user gave lengths in, for the lengths a message shows.
enum class TypedUnit { mm, inches };

/// Empty when `d` is a horn whose patterns the model gives (an open
/// waveguide, its aperture the guide itself, is one: any axial length, 0
/// too); otherwise one sentence (no line end) saying why not: a frequency
/// or length that is not positive (the axial length of a flared horn), a
/// waveguide cut off at the frequency, an aperture narrower than its
/// waveguide, or a horn beyond the limits above. Numbers in plain
/// decimals, lengths in `unit`.
std::string horn_design_fault(const HornDesign& d,
                              TypedUnit unit = TypedUnit::mm);

/// Empty when the waveguide carries only its fundamental mode (TE10, or
/// TE11 in a circular guide) at the frequency; otherwise the next mode that
/// propagates and its cut-off frequency, MHz, e.g. "TE20 from 513.17 MHz" (5 digits).
std::string higher_mode(const HornDesign& d);

/// Whether the mouth is narrower than a wavelength in some plane, where
/// the aperture method is only a guide.
bool mouth_under_a_wavelength(const HornDesign& d);

/// Whether the aperture is the waveguide itself in both planes.
bool open_waveguide(const HornDesign& d);

/// Distance from each plane's apex to the aperture, mm: L A / (A - a).
/// Infinite (a plane with parallel walls) when A equals a within rounding
/// (1e-9 of it), and for an axial length of 0 (an open guide).
double apex_distance(double aperture, double guide, double axial_length);
