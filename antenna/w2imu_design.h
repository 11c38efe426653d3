// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The W2IMU dual-mode feedhorn: a circular input waveguide, a short conical
// flare that excites the TM11 mode beside the TE11 mode, and a cylindrical
// output section of the aperture diameter in which the two modes come into
// the right phase (3/4 cycle apart) at the aperture.
//
// Lengths in mm, angles in radians.
#pragma once

/// Suggested aperture diameter in wavelengths per unit of the dish's f/D.
constexpr double kSuggestedAperturePerFoD = 2.35;
/// Cutoff wavelength / diameter used by the aperture checks: TM11 (the
/// aperture must carry it) and TE12, the next symmetric mode (the output
/// section should not carry it). A mode of Bessel-function zero x cuts off
/// at pi D / x: TM11 has x = 3.8317 (the first zero of J1), 0.81989, here
/// 0.82; TE12 x = 5.3314 (the second zero of J1'), 0.58926, here 0.589.
constexpr double kTM11CutoffCheck = 0.82;
constexpr double kTE12Cutoff = 0.589;
/// Cutoff wavelength / diameter used for the guide wavelengths, TE11 and
/// TM11. The exact ratios are pi / 1.8412 = 1.70629 and pi / 3.8317 =
/// 0.81989; with these constants a phasing section comes out 0.03 to 0.07 %
/// shorter than with the exact ones (0.02 mm of 54 mm for a 42 mm aperture
/// at 10 GHz).
constexpr double kTE11CutoffExact = 1.70646;
constexpr double kTM11CutoffExact = 0.81983;
/// Flare half-angle for an aperture of one wavelength, degrees; it falls in
/// inverse proportion to the aperture in wavelengths.
constexpr double kFlareDegPerWavelength = 44.6;
/// Differential phase of the two modes along the phasing section, cycles.
constexpr double kPhasingCycles = 0.75;

/// Suggested aperture diameter in wavelengths for a dish of this f/D:
/// f/D x 2.35.
double suggested_aperture_wavelengths(double f_over_D);

/// True when an aperture of `aperture_dia` mm carries the TM11 mode as the
/// aperture check asks: D x 0.82 at least the wavelength. The smallest such
/// aperture is wavelength / 0.82, 1.2195 wavelengths, which f/D
/// 1 / (0.82 x 2.35) = 0.51894 suggests.
bool w2imu_aperture_carries_tm11(double aperture_dia, double wavelength);

/// Flare half-angle, radians: (44.6 / crad) lambda / D. Meaningful only for
/// an aperture greater than 0.
double w2imu_flare_angle(double aperture_dia, double wavelength);

/// Guide wavelength of a mode of cutoff ratio k in a circular guide of
/// diameter D: lambda / sqrt(1 - (lambda / (D k))^2). Not finite when the
/// mode does not propagate (D k at or below lambda).
double guide_wavelength(double aperture_dia, double cutoff_ratio,
                        double wavelength);

/// True when the TM11 mode propagates in the output section, so that both
/// guide wavelengths are real: D x 0.81983 > lambda.
bool tm11_propagates(double aperture_dia, double wavelength);

/// Output phasing section length, mm: 0.75 / (1/lambda_g(TE11) -
/// 1/lambda_g(TM11)). Not finite when the two guide wavelengths do not
/// differ in double precision (an aperture of many thousand wavelengths).
double phasing_section_length(double te11_guide_wavelength,
                              double tm11_guide_wavelength);

/// The feedhorn as entry W designs it from its two diameters, for a model of
/// the whole horn (the field solver's): the flare's half-angle (radians)
/// and axial length from the input guide to the aperture diameter, and the
/// straight phasing section after it, mm.
struct W2imuGeometry {
  double flare_half_angle = 0;
  double flare_length = 0;
  double phasing_length = 0;
};

/// What keeps the two diameters from being a feedhorn, first found first:
/// the input guide cut off for TE11 (kTE11Cutoff, antenna/cone_geometry.h,
/// as entry W checks it), an aperture no wider than the guide, an aperture
/// in which TM11 does not propagate (tm11_propagates).
enum class W2imuFault { kNone, kGuideCutOff, kApertureNotWider, kNoTM11 };
W2imuFault w2imu_fault(double wg_dia, double aperture_dia, double wavelength);

/// The geometry of diameters without a fault: the half-angle by
/// w2imu_flare_angle, the flare's length by length_from_flare and the
/// phasing section by phasing_section_length, each as entry W computes it.
W2imuGeometry w2imu_geometry(double wg_dia, double aperture_dia,
                             double wavelength);
