// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// A feed's far field as samples in its two principal planes: whatever
// computed it (the aperture method of pattern/far_field.h, or a full-wave
// solver), the phase centres, the dish efficiencies, the rim levels and the
// beamwidths are read from this record alone.
//
// Convention: time factor exp(j omega t), so a point source at z0 on the
// axis (z0 > 0 in front of the reference point) radiates exp(j k z0 cos
// theta); the reference point is the centre of the horn's mouth. `e` and
// `h` are the co-polar field in the E-plane (the plane of the aperture's
// electric field) and the H-plane, in one scale and one phase: on the axis
// they are the same field, so e[0] == h[0] (the aperture method makes both
// 1). Between samples the field is taken to vary linearly, so the samples
// must be finer than the pattern's lobes (twenty to a lobe keep the
// efficiencies within 1e-4).
#pragma once

#include <complex>
#include <optional>
#include <string>
#include <vector>

/// Both planes' amplitudes, each relative to its own boresight value.
struct PlaneAmplitudes {
  double e = 0;
  double h = 0;
};

/// Lowest level printed, dB: the model's own accuracy ends far above it, so
/// a null of the pattern prints as this rather than as an infinity.
constexpr double kLevelFloorDB = -150.0;

/// 20 log10 of an amplitude relative to boresight, never below the floor.
double level_db(double amplitude);

enum class Plane { e, h };

struct SampledPattern {
  double wavelength_mm = 0;
  /// Radians off the axis: 0 first, strictly increasing, the last pi (power
  /// beyond the last sample counts as none).
  std::vector<double> theta;
  std::vector<std::complex<double>> e, h;
};

/// Empty when `p` is a pattern the functions here read: a wavelength above
/// 0, at least three samples, equal counts of angles and fields, angles from
/// 0 strictly increasing to pi, finite fields with the axis value not 0;
/// otherwise one sentence (no line end) saying what is wrong.
std::string sampled_pattern_fault(const SampledPattern& p);

/// The plane's field at `theta` (0 to the last sample), by linear
/// interpolation between the samples either side.
std::complex<double> field_at(const SampledPattern& p, Plane plane,
                              double theta);

/// |field_at| relative to the plane's axis value.
double relative_amplitude_at(const SampledPattern& p, Plane plane,
                             double theta);

/// The first angle off the axis, radians, at which the plane has fallen
/// `drop_db` (> 0) below its axis value, by linear interpolation of the
/// amplitude between the samples either side; empty when it does not fall
/// that far within 90 degrees.
std::optional<double> falls_to(const SampledPattern& p, Plane plane,
                               double drop_db);

/// The full beamwidth, degrees, between the angles either side of the axis
/// where the plane has fallen `drop_db`: twice `falls_to`.
std::optional<double> sampled_beamwidth_deg(const SampledPattern& p,
                                            Plane plane, double drop_db);

/// Trapezoid-rule weights of the samples for an integral over theta from 0
/// to `to` (0 to the last sample): an integral of g is the sum of w[i]
/// g(theta[i]) plus `tail` times the value of g at `to` (interpolated
/// linearly), which closes the part of the last interval up to `to`.
struct Quadrature {
  std::vector<double> w;
  std::size_t count = 0;  ///< samples 0 .. count-1 carry weights
  double tail_weight = 0;  ///< weight of g(to) (0 when `to` is a sample)
  double to = 0;
};
Quadrature quadrature_to(const SampledPattern& p, double to);
