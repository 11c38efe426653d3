// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The program's own gain of a horn, as its design entries reckon it, for
// `kovris simulate` to print beside the field solver's directivity:
// - a pyramidal horn (entries H, E, F): 10 (1.008 + log10(A B / lambda^2))
//   less the E- and H-plane phase-error losses of antenna/horn_gain.h, each
//   plane's flare from its aperture, guide side and the axial length (a
//   phase error beyond those curves counts 1 dB, as Le and Lh count it);
// - a conical horn (entries C, G): the uniform aperture's 20 log10(pi D /
//   lambda) less the loss Lc of the rim's phase error
//   (antenna/cone_geometry.h, antenna/cone_phase_loss.h), none beyond the
//   range the loss curve fits.
// Their accuracy is the curves' (within about 0.2 dB of an integration of
// the aperture field over the optimum horns' range); the field solver shows
// how far the real horn departs from them.
//
// Gains in dBi, lengths in mm, frequency in MHz.
#pragma once

#include <optional>

#include "radiation/horn_design.h"

/// The gain of `d` (a horn with an empty `horn_design_fault`); empty for a
/// cone whose rim phase error lies outside the loss curve's 0 to 1
/// wavelength.
std::optional<double> closed_form_gain(const HornDesign& d);
