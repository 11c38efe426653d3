// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/dish_report.h"

#include <cmath>
#include <iomanip>
#include <ostream>

#include "antenna/antenna.h"
#include "console/length.h"

using kovris::crad;

void write_dish_focus(std::ostream& out, const Dish& dish) {
  if (dish.depth != 0.0)
    out << "\n\n     f/D = " << std::setprecision(2) << dish.f_over_D << "\n";
  out << "\nFocal length = " << std::setprecision(4)
      << in_user_unit(dish.focal_length) << "\n";
}

void write_dish_illumination(std::ostream& out, const Dish& dish) {
  const DishFeed& feed = dish.feed;
  const DishFeedWords words = dish_feed_words(feed.status);
  out << "\n\n  Illumination angle for feed = " << std::setprecision(3)
      << feed_angle_deg(dish) << " degrees";
  // A value with no real number is said in words where the number and its
  // unit would stand; the rest of the line stays.
  out << "\n  Space attenuation = " << std::setprecision(2);
  if (words.space_attn)
    out << words.space_attn;
  else
    out << feed.space_attn << " dB ";
  out << "\n  Desired taper = ";
  if (words.desired_taper)
    out << words.desired_taper << " ";
  else
    out << feed.desired_taper << " db ";
  out << "for 10 dB edge illumination"
      << "\n\nA simple feed horn would have a diameter of ";
  if (words.horn)
    out << words.horn;
  else
    out << feed.simple_horn_diameter << " wavelengths";
  out << "\n   for a 3 dB beamwidth of " << std::setprecision(3);
  if (words.beamwidth)
    out << words.beamwidth;
  else
    out << feed.BW3 * crad << " degrees";
  out << "\n";
}

void write_dish_gain(std::ostream& out, const Dish& dish) {
  // The digit count the gain line leaves on the console, even when the line
  // is replaced by words.
  out << std::setprecision(3);
  if (!std::isfinite(dish.gain_dbi)) {
    out << "\nGain at 50% efficiency = " << kDishGainTooLarge << " \n";
    return;
  }
  out << "\nGain at 50% efficiency = " << dish.gain_dbi << " dBi \n";
}

void write_dish_report(std::ostream& out, const Dish& dish) {
  write_dish_focus(out, dish);
  write_dish_illumination(out, dish);
  write_dish_gain(out, dish);
}
