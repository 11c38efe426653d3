// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Phase centres of a rectangular (pyramidal) horn: where, inside its mouth,
// the horn seems to radiate from in the E-plane and in the H-plane. A dish or
// lens must put that point at its focus.
//
// The model is the aperture field of the classic pyramidal-horn analysis
// (as in Balanis, Antenna Theory, the chapter on horns): uniform across the
// E-plane, half-cosine across the H-plane, each with the quadratic phase of
// a wave spreading from the flare's apex, here taken at the slant length l
// of the horn side. The phase centre of a plane is the centre of curvature,
// on the axis and in the limit toward it, of the far-field phase of that
// aperture; each plane has a closed form in Fresnel integrals of the
// aperture and l (all in wavelengths), evaluated with the rational
// approximations of antenna/fresnel.h.
//
// Those integrals carry error bounds, and the phase centre is computed
// again from the bounds. When the bound values come out in the wrong order
// the rule has no answer for the plane (its figure there is no phase
// centre): the error stream is told why, and no value is returned. When
// they spread by more than a sixteenth of the result on an aperture wider
// than one wavelength, a warning that the figure is inaccurate goes to the
// error stream and the value is returned.
//
// Accuracy, measured against the far-field phase of the same aperture
// integrated numerically (apertures 1.2 to 10 wavelengths, slant lengths
// 1.5 to 30 wavelengths, phase errors up to one wavelength): where no
// warning is given the result is within 0.04 wavelength of it (the 10 GHz
// horns of the worked examples, 3 to 5 wavelengths wide, within 0.005).
// Where a warning is given the formula's figure can be far off: an H-plane
// aperture of 1.2 wavelengths on a 30-wavelength slant gives -5.7 for
// about 0.004, which is why bounds in the wrong order give no figure at
// all. Phase centres in wavelengths inside the horn mouth; lengths as
// below.
//
// A phase centre the rule cannot place (bounds in the wrong order, with the
// words above) or that cannot be computed (an aperture, slant length or
// wavelength of zero, lengths beyond the single-precision range, or a
// Fresnel pair whose C^2 + S^2 is zero, without a warning) is returned as
// NaN: test it with `phase_center_known` and say so in words where the
// figure would stand; never print it as a number.
#pragma once

#include <iosfwd>

/// 1 until `phase_init` has run; the two plane functions call it while set.
extern int ph_init;
/// Clears `ph_init`; it does nothing else.
void phase_init();

/// False for a phase centre that could not be computed.
bool phase_center_known(double pc);

/// E-plane formula: l (1 - q (c2 C + s2 S) / (C^2 + S^2)).
/// NaN when C^2 + S^2 is zero.
double epc(double l, double q, double c2, double s2, double C, double S);
/// H-plane formula: l (1 + (r c + t s) / (c^2 + s^2)). NaN when c^2 + s^2 is
/// zero.
double hpc(double l, double r, double t, double c, double s);

/// E-plane phase centre in wavelengths, for an aperture `a` and a slant
/// length `l` (both wavelengths) with v = sqrt(l / 2). `lv` and `hv` receive
/// the values from the lower and the upper Fresnel bounds. a and v must not
/// be 0.
double E_Phase_Center(double a, double v, double l, double& lv, double& hv);
/// H-plane phase centre, as `E_Phase_Center`.
double H_Phase_Center(double a, double v, double l, double& lv, double& hv);

/// Phase centre of one plane ('E' or 'H'), in wavelengths inside the horn
/// mouth, from the aperture and waveguide dimension of that plane, the
/// wavelength and the axial length, all in mm. The lengths are taken in
/// single precision and the first two formulas are evaluated on them as
/// such: aperture / wavelength and the slant length
/// sqrt(((aperture - guide) / 2)^2 + Horn_length^2) / wavelength. Bound
/// values in the wrong order mean the rule has no answer for the plane: the
/// result is NaN, and `err` is told in words what holds: with the aperture
/// equal to the guide, " \n\nNo flare in the X-plane: the phase front at
/// the mouth is flat.\n\n"; otherwise that the flare is outside the rule's
/// range, which cannot place its phase centre, and that `kovris pattern`
/// gives it from the aperture field (three screen lines, joined by
/// message_break). A spread over PC / 16 with an aperture over one
/// wavelength gives " \n\nEXCESSIVE ERROR in X_Phase_Center function
/// \n\n" and the value. NaN, without words, when the phase centre cannot
/// be computed (see above).
double Phase_center(char plane, float aperture, float guide, float wavelength,
                    float Horn_length, std::ostream& err);
