// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The designs of the rectangular horns, as plain functions over numbers:
// the optimum horn for a gain (entry H), a horn of given dimensions (entry
// E) and the feed horn for a dish's f/D from the G3RPE curves (entry F).
// Nothing here asks or prints; the entries and commands print the report
// (horn/horn_report.h) from what these return.
//
// The entries print between their steps (the dimensions before the
// evaluation, and the evaluation again after each change of dimensions), so
// each design is its steps (the dimensions, the aperture check, the
// evaluation) and one whole-design function built from them for the
// commands. Lengths in mm, gains in dB or dBi.
#pragma once

#include <string>
#include <vector>

#include "horn/horn.h"

struct Range;

/// What every horn design starts from: the frequency and the feeding
/// rectangular waveguide's inside sides.
struct HornGuide {
  double freq = 0;        ///< MHz
  double wavelength = 0;  ///< mm, c / (freq x 1000) as the program holds c
  double H_wg = 0;        ///< mm, broad side
  double E_wg = 0;        ///< mm, narrow side
};

/// The guide of `freq_mhz` on a waveguide of inside sides `H_wg` by `E_wg`
/// mm: the wavelength as the frequency question sets it (Antenna::set_freq).
HornGuide horn_guide(double freq_mhz, double H_wg, double E_wg);

/// A horn and what its design says: the refusal in the dialogue's words
/// (nullptr when there is a horn), and the words the horn models give on
/// the error stream, each message as the dialogue's screen shows it (its
/// screen breaks as line ends: write it with console/message_break.h's
/// write_message).
struct HornResult {
  Horn horn;
  const char* refusal = nullptr;
  std::vector<std::string> warnings;
};

// ---- The steps.

/// A horn of `guide` with no dimensions yet.
Horn horn_on(const HornGuide& guide);

/// The gains entry H accepts, dB: 10 to 25, ends included.
bool optimum_gain_accepted(double gain);

/// What entry H says for a gain it does not accept (no line end).
constexpr const char kOptimumGainRefusal[] = "Gain must be between 10 and 25 dB";

/// The optimum horn of the whole dB below `gain` (accepted, 10 to 25) from
/// the table of axial lengths in wavelengths: apertures sqrt(gain ratio) x
/// 0.4675 and x 0.3463 wavelengths.
///
/// The two constants are the H- and E-plane apertures, in wavelengths, of
/// the family's horn of gain ratio 1; the apertures grow as the square
/// root of the gain ratio G. Their product makes the aperture H E =
/// 0.1619 G wavelength^2, an aperture efficiency of 1 / (4 pi 0.1619) =
/// 0.49 (3.1 dB below a uniform aperture, near the 0.51 of an optimum
/// horn in Balanis, Antenna Theory); their ratio, H / E = 1.35, is the
/// family's aspect. With the table's lengths the phase-error-corrected gain
/// of antenna/horn_gain.h comes out within 0.15 dB of the whole dB asked,
/// from 10 to 25 dB (measured at 10 GHz on WR-90).
Horn optimum_horn_dimensions(const HornGuide& guide, double gain);

/// The f/D entry F accepts: greater than 0, at most 100.
const Range& feed_f_over_d_range();

/// Feed-horn dimensions for a dish of `f_over_D` from straight-line fits
/// to the G3RPE feed-horn curves (antenna/feed_aperture.h); the axial
/// length such that the H-plane walls meet H^2 / wavelength behind the
/// aperture. A small f/D gives an aperture narrower than the waveguide (and
/// a negative length): horn_aperture_refusal refuses it.
Horn feed_horn_dimensions(const HornGuide& guide, double f_over_D);

/// Why `h` is no horn (its waveguide wider than its H-plane aperture), in
/// the dialogue's words (antenna/antenna.h); nullptr when it is one.
const char* horn_aperture_refusal(const Horn& h);

/// The figures of `h`'s dimensions: the simple gain 10 log10(4.5 H E /
/// wavelength^2) + 2.14 dBi (about i + 0.76 for the optimum horn of i dB),
/// the flare angles, the corrected gain and the phase centres
/// (antenna/horn_figures.h), with the models' words. No refusal.
HornResult evaluate_horn(const Horn& h);

// ---- The whole designs, for the commands.

/// Entry H: refused (kOptimumGainRefusal) unless optimum_gain_accepted.
HornResult design_optimum_horn(const HornGuide& guide, double gain);

/// Entry E: the horn of the given dimensions (mm), refused when its
/// waveguide is wider than its H-plane aperture.
HornResult design_measured_horn(const HornGuide& guide, double axial_length,
                                double H_aperture, double E_aperture);

/// Entry F: the G3RPE feed horn for `f_over_D` (in feed_f_over_d_range),
/// refused as design_measured_horn.
HornResult design_feed_horn(const HornGuide& guide, double f_over_D);
