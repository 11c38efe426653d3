// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/dish_design.h"

#include <cmath>

#include "antenna/antenna.h"
#include "dish/aperture_gain.h"

using kovris::crad;

namespace {

/// The focal length and f/D of a real dish are positive numbers; only sizes
/// far outside any dish (a diameter squared beyond a double, say) fail this.
bool geometry_holds(double focal_length, double f_over_D) {
  // Both tests are needed: 1e200 squared overflows to infinity, while 1e-300 times 1e-300
  // underflows to 0. A NaN fails as well.
  return std::isfinite(focal_length) && focal_length > 0.0 &&
         std::isfinite(f_over_D) && f_over_D > 0.0;
}

const char kGeometryLost[] =
    "These sizes give a focal length beyond the numbers the program can "
    "hold; no dish is computed.";

}  // namespace

const char kDishGainTooLarge[] =
    "too large to compute for a dish of this size";

Dish design_dish(const DishInput& in) {
  Dish dish;
  dish.wavelength = in.wavelength;
  dish.diameter = in.diameter;
  dish.depth = in.depth;
  // A depth of exactly 0 means that the f/D was given; any other depth overrides in.f_over_D.
  if (in.depth == 0.0) {
    dish.f_over_D = in.f_over_D;
    dish.focal_length = in.f_over_D * in.diameter;
  } else {
    // For 600 mm across and 75 mm deep, 360000 / 1200 gives 300 mm, and so an f/D of 0.5.
    dish.focal_length = in.diameter * in.diameter / (in.depth * 16);
    dish.f_over_D = dish.focal_length / in.diameter;
  }
  // Comes before dish_feed, which needs both values positive and finite. The feed and gain of a
  // refused dish keep their defaults, so callers must look at refusal first.
  if (!geometry_holds(dish.focal_length, dish.f_over_D)) {
    dish.refusal = kGeometryLost;
    return dish;
  }
  dish.feed = dish_feed(dish.f_over_D, dish.focal_length);
  // An overflowing gain is no refusal: the geometry still stands, and the gain is left not finite.
  dish.gain_dbi = aperture_gain_dBi(
      kDishEfficiency, circular_aperture(dish.diameter), dish.wavelength);
  return dish;
}

double feed_angle_deg(const Dish& dish) { return dish.feed.feedangle * crad; }

DishFeedWords dish_feed_words(DishFeedStatus status) {
  DishFeedWords w;
  switch (status) {
    case DishFeedStatus::kRimUnbounded:
      w.space_attn =
          "too large to compute (the rim is too far from the focus for the "
          "numbers the program can hold)";
      w.desired_taper = "no value";
      w.horn = "no value";
      w.beamwidth = "no value";
      break;
    // The attenuation and taper keep their numbers here, even though the taper is zero or
    // negative.
    case DishFeedStatus::kNoTaper:
      w.horn =
          "no real value (the space attenuation to the rim is already 10 dB "
          "or more, so the feed's own taper would have to be zero or "
          "negative)";
      w.beamwidth = "no real value";
      break;
    // The beamwidth gets no words, so its 0 is shown as a number.
    case DishFeedStatus::kHornUnbounded:
      w.horn =
          "too large to compute (the dish is so flat that its beamwidth is "
          "zero)";
      break;
    case DishFeedStatus::kOk:
      break;
  }
  return w;
}
