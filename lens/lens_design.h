// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The arithmetic of a metal-plate lens fed by a rectangular horn.
//
// The lens is a stack of flat plates parallel to the E-field, `spacing` mm
// apart. Between the plates the wave travels as in a waveguide, faster than
// in free space, so the stack is a medium of refractive index below 1 and
// the lens is thicker at its rim than at its centre. Its focal length is
// chosen so that the rim is seen from the focus at the horn's E-plane
// beamwidth.
//
// Plain functions over numbers: lengths in millimetres, angles in radians,
// gains in dB. Each is exact to double precision unless it says otherwise;
// the beamwidth is an empirical rule of thumb.
#pragma once

/// Most plates on each side of the centre plate that a lens can have: the
/// count is held as a 16-bit integer.
constexpr int kMaxPlates = 32767;

/// Plates on each side of the centre plate (plate spacings in the lens
/// radius) for a lens of about `diameter` mm with plates `spacing` mm apart
/// (`spacing` > 0): the whole number of plate pairs in the diameter, plus one
/// when the remainder exceeds a quarter of a plate pair (half a spacing).
/// 290 mm at 20 mm gives 7, 300 mm gives 8. It is 0 for a diameter of no
/// more than half a spacing. A count above kMaxPlates (an infinite diameter
/// too) is returned as kMaxPlates + 1.
int plate_count(double diameter, double spacing);

/// The lens diameter, mm, of `plates` plates a side `spacing` mm apart:
/// plates x 2 x spacing.
double lens_diameter(int plates, double spacing);

/// Gain of the lens over its feed horn, dB: the ratio of the two apertures
/// squared, 10 log10((diameter / E_aperture)^2), both in mm, both > 0.
double lens_gain(double diameter, double E_aperture);

/// Refractive index of the plate medium, sqrt(1 - (wavelength / (2
/// spacing))^2): the phase velocity of the TE1 mode between parallel plates.
/// Needs wavelength / 2 <= spacing; 0 at exactly half a wavelength, just
/// below 1 for wide spacings. At 10 GHz and 20 mm it is about 0.662.
double plate_index(double wavelength, double spacing);

/// E-plane beamwidth of a rectangular horn, radians: 56 degrees for an
/// E-plane aperture of one wavelength, inversely proportional to the
/// aperture (a rule of thumb, not a pattern calculation), converted with
/// the program's degrees per radian. Against the 3 dB width of the pattern
/// of a uniform E-plane aperture, integrated numerically (small angles):
/// in phase it is 50.8 degrees per wavelength of aperture, 53.9 with the
/// optimum horn's phase error of 1/4 wavelength, 55.8 with 0.3 and 63.8
/// with 0.4; so 56 fits a horn with about 0.3 wavelength of E-plane phase
/// error, and is 10 % wide for an in-phase aperture.
double horn_E_beamwidth(double E_aperture, double wavelength);

/// True when the horn's E-plane beam is narrower than 180 degrees, so that
/// a lens can have a positive focal length for it: the aperture must be
/// more than 56 / 180 of a wavelength (about 0.311). False for apertures
/// of 0 or less.
bool horn_beam_fits_lens(double E_aperture, double wavelength);

/// The smallest E-plane aperture, mm, that `horn_beam_fits_lens` accepts
/// (it must be exceeded): 56 / (crad x pi) wavelengths.
double smallest_E_aperture(double wavelength);

/// Focal length, mm, at which a lens of `diameter` mm fills the beamwidth
/// `beamwidth` (radians, 0 < beamwidth < pi): diameter / (2 tan(bw / 2)).
/// 320 mm and 28 degrees give about 642 mm.
double focal_length(double diameter, double beamwidth);

/// Radius, mm, of the lens surface through the centre plate: (1 - index) x
/// focal length. A double-curved lens has twice this radius on each face.
double curve_radius(double index, double focal_length);

/// True when plate `i` (counted outwards from the centre plate, which is 0)
/// reaches the lens surface of radius `radius` mm: radius > 0 and
/// i x spacing <= radius. A plate beyond the radius has no circle to cut.
bool curve_reaches(double radius, int i, double spacing);

/// Radius, mm, of the circle in which plate `i` cuts a lens surface of
/// radius `radius` mm: cos(asin(i x spacing / radius)) x radius, that is
/// sqrt(radius^2 - (i x spacing)^2). Only for plates where `curve_reaches`
/// is true.
double curve(double radius, int i, double spacing);

/// The zone step of a zoned lens, mm: the thickness of plate medium that
/// delays the wave by one wavelength, wavelength / (1 - index). About
/// 88.7 mm at 10 GHz and 20 mm spacing.
double zone_step(double wavelength, double index);
