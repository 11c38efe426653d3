// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/dish.h"
#include "dish/entries.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <string>

#include "dish/aperture_gain.h"
#include "dish/dish_feed.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

using kovris::crad;

Dish::Dish()
    : freq(0.0),
      diameter(0.0),
      depth(0.0),
      focal_length(0.0),
      f_over_D(0.0),
      feedangle(0.0),
      feedang_deg(0.0),
      R_edge(0.0),
      space_attn(0.0),
      desired_taper(0.0),
      BW3(0.0),
      simple_horn_diameter(0.0),
      dish_gain(0.0) {
  wavelength = 0.0;
}

namespace {

/// The focal length and f/D of a real dish are positive numbers; only sizes
/// far outside any dish (a diameter squared beyond a double, say) fail this.
bool geometry_holds(double focal_length, double f_over_D) {
  return std::isfinite(focal_length) && focal_length > 0.0 &&
         std::isfinite(f_over_D) && f_over_D > 0.0;
}

const char kGeometryLost[] =
    "These sizes give a focal length beyond the numbers the program can "
    "hold; no dish is computed.";

}  // namespace

void Dish::d_init(Console& con) {
  // Sizes too large to hold are refused with the geometry below.
  diameter =
      ask_length(con, std::string("\nDiameter of dish in ") + units + ": ",
                 Range::positive(), Overflow::kPassOn);
  const char known =
      con.letter("\nDo you know the f/D ratio [Yes or No]?  ");
  if (known == 'Y') {
    f_over_D = con.number(" \n Enter f/D ratio: ", Range::positive());
  } else {
    depth = ask_length(
        con, std::string(" \n Enter Depth of dish in ") + units + ": ",
        Range::positive(), Overflow::kPassOn);
  }
  focus(con);
}

void Dish::focus(Console& con) {
  if (depth == 0.0) {
    focal_length = f_over_D * diameter;
    if (!geometry_holds(focal_length, f_over_D)) {
      con.refuse(kGeometryLost);
      bad = 4;
      return;
    }
  } else {
    focal_length = diameter * diameter / (depth * 16);
    f_over_D = focal_length / diameter;
    if (!geometry_holds(focal_length, f_over_D)) {
      con.refuse(kGeometryLost);
      bad = 4;
      return;
    }
    con.out << "\n\n     f/D = " << std::setprecision(2) << f_over_D << "\n";
  }
  con.out << "\nFocal length = " << std::setprecision(4)
          << in_user_unit(focal_length) << "\n";
}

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
    case DishFeedStatus::kNoTaper:
      w.horn =
          "no real value (the space attenuation to the rim is already 10 dB "
          "or more, so the feed's own taper would have to be zero or "
          "negative)";
      w.beamwidth = "no real value";
      break;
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

const char kDishGainTooLarge[] =
    "too large to compute for a dish of this size";

void Dish::illumination(Console& con) {
  const DishFeed feed = dish_feed(f_over_D, focal_length);
  const DishFeedWords words = dish_feed_words(feed.status);
  feedangle = feed.feedangle;
  feedang_deg = feedangle * crad;
  if (feed.status != DishFeedStatus::kRimUnbounded) R_edge = feed.R_edge;
  if (words.beamwidth == nullptr) BW3 = feed.BW3;
  std::ostream& out = con.out;
  out << "\n\n  Illumination angle for feed = " << std::setprecision(3)
      << feedang_deg << " degrees";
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
    out << BW3 * crad << " degrees";
  out << "\n";
}

void Dish::calc_gain(Console& con) {
  // The digit count the gain line leaves on the console, even when the line
  // is replaced by words.
  con.out << std::setprecision(3);
  efficiency = 0.5;
  aperture = circular_aperture(diameter);
  dish_gain = aperture_gain_dBi(efficiency, aperture, wavelength);
  if (!std::isfinite(dish_gain)) {
    con.out << "\nGain at 50% efficiency = " << kDishGainTooLarge << " \n";
    return;
  }
  con.out << "\nGain at 50% efficiency = " << dish_gain << " dBi \n";
}

void pdish(Console& con) {
  con.out << "\n\nPARABOLIC DISH ANTENNA CALCULATIONS AND TEMPLATE GENERATION"
             "\n\n";
  Dish dish;
  dish.get_freq(con);
  dish.d_init(con);
  if (dish.bad_input() >= 3) return;
  dish.illumination(con);
  dish.calc_gain(con);
  // The one prompt where the end of the input is an answer: "n".
  const char answer = con.letter_or(
      "\nDo you want to make a PostScript template [Yes or No]?  ", 'N');
  if (answer == 'Y') dish.PS_template(con);
}
