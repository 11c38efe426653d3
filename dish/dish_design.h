// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The design of a prime-focus parabolic dish (menu entry D): its focal
// length from the diameter and the depth or f/D, the feed it needs
// (dish/dish_feed.h) and its gain at 50 % aperture efficiency. Lengths in
// mm, angles in radians.
#pragma once

#include "dish/dish_feed.h"

/// What entry D is given: the wavelength, the diameter (greater than 0, or
/// an infinity for a size typed beyond a double) and either the f/D (when
/// `depth` is 0) or the depth at the centre.
struct DishInput {
  double wavelength = 0;  ///< mm
  double diameter = 0;    ///< mm
  double f_over_D = 0;    ///< used when `depth` is 0
  double depth = 0;       ///< mm at the centre; 0 when the f/D is given
};

/// A prime-focus dish: its sizes, its feed and its gain. Each field is set
/// by design_dish; the template draws it (dish/template.h).
struct Dish {
  double wavelength = 0;    ///< mm
  double diameter = 0;      ///< mm
  double depth = 0;         ///< mm at the centre; 0 when the f/D was given
  double focal_length = 0;  ///< mm
  double f_over_D = 0;      ///< focal length / diameter
  DishFeed feed;            ///< the feed angle, taper and simple horn
  double gain_dbi = 0;      ///< at 50 % efficiency; not finite when too large
  /// Why there is no dish, in the dialogue's words (the focal length or
  /// f/D beyond a double: absurd sizes); nullptr when there is one.
  const char* refusal = nullptr;
};

/// The aperture efficiency the gain is given for.
constexpr double kDishEfficiency = 0.5;

/// The dish for `in`: focal length = f/D x D, or D^2 / (16 depth) and then
/// f/D = focal length / D; then the feed (dish_feed) and the gain
/// 10 log10(0.5 x 4 pi A / wavelength^2) of the circular aperture A. With a
/// refusal only the sizes are set.
Dish design_dish(const DishInput& in);

/// The feed angle in degrees (rad x 57.29578, as every conversion here).
double feed_angle_deg(const Dish& dish);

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
