// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// What the field solver's files say: the port's match from its voltage and
// current in time, and the far field the far-field tool computed.
//
// S11 (Pozar, Microwave Engineering, 2.5 and 4.3): the port's mode voltage
// u(t) and current i(t), sampled at the times the files give, are taken to
// the frequency by the discrete Fourier sum U = sum u(t) exp(-j 2 pi f t)
// (a common factor of both, so its scale cancels), split into the
// incident and reflected waves on the mode's wave impedance Z = k Z0 / beta,
// beta = sqrt(k^2 - kc^2):
//   U_inc = (U + Z I) / 2,  U_ref = U - U_inc,  S11 = U_ref / U_inc.
//
// Directivity: 4 pi U(0) / P_rad, the radiation intensity on the axis over
// the power through the far-field box, summed from the far field over the
// whole sphere (trapezoids in theta, equal steps round the axis); the port's
// own reading of its power is not used (it reads 4 to 11 % low).
#pragma once

#include <complex>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "radiation/sampled_pattern.h"

/// Samples t (s) and value of a port file ("%" lines are comments; a third
/// column, the mode purity, is ignored). Empty with `why` set when a line is
/// not two or three numbers or there are fewer than two samples.
struct TimeSignal {
  std::vector<double> t, v;
};
std::optional<TimeSignal> read_port_signal(std::istream& in, std::string& why);

/// The discrete Fourier sum of `s` at `f` Hz.
std::complex<double> fourier_sum(const TimeSignal& s, double f);

/// S11 at `f` Hz of the port whose mode cuts off at `kc` (1/m), from its
/// voltage and current.
std::complex<double> port_s11(const TimeSignal& u, const TimeSignal& i,
                              double f, double kc);

/// 20 log10 |s|, dB.
double s11_db(std::complex<double> s);

/// The far field on a grid of theta (rows of the same phi) by phi, as the
/// far-field tool writes it: E_theta and E_phi at each point (V/m at the
/// file's radius; only ratios are used).
struct FarFieldGrid {
  std::vector<double> theta, phi;  ///< radians
  /// [phi index][theta index]
  std::vector<std::vector<std::complex<double>>> e_theta, e_phi;
};

/// |E|^2 at a grid point.
double power_density(const FarFieldGrid& g, std::size_t phi, std::size_t theta);

/// 4 pi U(theta = 0) / P_rad with P_rad summed over the grid, which must
/// span theta 0 to pi and phi in equal steps round the whole circle.
double directivity(const FarFieldGrid& sphere);

/// The co-polar field of the two principal planes, for a horn polarised
/// along y: E_theta at phi = 90 degrees (the E-plane) and E_phi at phi = 0
/// (the H-plane), at each theta of the grid; referred to the mouth's
/// centre, `mouth_mm` along the axis from the grid's origin (each sample
/// times exp(-j k mouth cos theta), the far-field tool's time factor being
/// exp(j omega t)).
SampledPattern principal_planes(const FarFieldGrid& g, double wavelength_mm, double mouth_mm);

/// Reads the far-field tool's HDF5 file; empty with `why` set when it cannot
/// (or when the program was built without libhdf5).
std::optional<FarFieldGrid> read_far_field(const std::string& path, std::string& why);
