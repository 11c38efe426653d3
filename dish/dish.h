// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A prime-focus parabolic dish (menu entry D): its geometry from the
// diameter and the depth or f/D, the feed it needs, its gain, and the
// true-scale template of its profile.
#pragma once

#include "antenna/antenna.h"
#include "dish/dish_feed.h"

class Console;

class Dish : public Antenna {
 public:
  Dish();

  /// A second frequency that hides Antenna's; it stays 0 (get_freq fills
  /// the Antenna one).
  double freq;
  double diameter;              ///< mm
  double depth;                 ///< mm at the centre; 0 when f/D was given
  double focal_length;          ///< mm
  double f_over_D;              ///< focal length / diameter
  double feedangle;             ///< rad, full angle of the rim at the focus
  double feedang_deg;           ///< degrees, the same angle
  double R_edge;                ///< mm, focus to rim
  double space_attn;            ///< dB; stays 0 (illumination uses a local)
  double desired_taper;         ///< dB; stays 0 (illumination uses a local)
  double BW3;                   ///< rad, 3 dB beamwidth of the simple feed horn
  double simple_horn_diameter;  ///< wavelengths; stays 0 (a local is used)
  double dish_gain;             ///< dBi at 50 % efficiency

  /// Asks the diameter and either f/D or the depth (in the user's unit),
  /// sets `diameter`, `focal_length`, `f_over_D` (and `depth`), prints the
  /// focal length. Sizes of zero or less are refused at the prompt. When the
  /// focal length or f/D leaves the range of a double (absurd sizes) it says
  /// so and sets `bad` to 4: the entry then ends.
  void d_init(Console& con);

  /// The focal length and f/D from `diameter` and either `f_over_D` (when
  /// `depth` is 0) or `depth`, both already accepted; prints the f/D (depth
  /// given) and the focal length, or refuses as d_init says, with `bad` 4.
  /// The dialogue and the `dish` command both come through here.
  void focus(Console& con);

  /// Prints the feed angle, space attenuation, desired taper and the simple
  /// feed horn (dish_feed); values without a real number are said in words.
  void illumination(Console& con);

  /// Prints the gain at 50 % aperture efficiency; sets `efficiency`,
  /// `aperture` and `dish_gain`.
  void calc_gain(Console& con);

  /// Asks a description and a file name and writes the profile template.
  void PS_template(Console& con);
};

/// The words the dish report says in place of feed values that have no
/// number, for a feed of `status`; nullptr where the number stands.
struct DishFeedWords {
  const char* space_attn = nullptr;
  const char* desired_taper = nullptr;
  const char* horn = nullptr;       ///< the simple horn's diameter
  const char* beamwidth = nullptr;  ///< its 3 dB beamwidth
};
DishFeedWords dish_feed_words(DishFeedStatus status);

/// Said in place of a gain beyond what a double holds.
extern const char kDishGainTooLarge[];
