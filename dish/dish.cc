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

void Dish::illumination(Console& con) {
  const DishFeed feed = dish_feed(f_over_D, focal_length);
  feedangle = feed.feedangle;
  feedang_deg = feedangle * crad;
  std::ostream& out = con.out;
  out << "\n\n  Illumination angle for feed = " << std::setprecision(3)
      << feedang_deg << " degrees";
  // A value with no real number is said in words where the number and its
  // unit would stand; the rest of the line stays.
  if (feed.status == DishFeedStatus::kRimUnbounded) {
    out << "\n  Space attenuation = " << std::setprecision(2)
        << "too large to compute (the rim is too far from the focus for the "
           "numbers the program can hold)"
        << "\n  Desired taper = no value for 10 dB edge illumination"
        << "\n\nA simple feed horn would have a diameter of no value"
        << "\n   for a 3 dB beamwidth of " << std::setprecision(3)
        << "no value\n";
    return;
  }
  R_edge = feed.R_edge;
  out << "\n  Space attenuation = " << std::setprecision(2) << feed.space_attn
      << " dB "
      << "\n  Desired taper = " << feed.desired_taper << " db "
      << "for 10 dB edge illumination";
  switch (feed.status) {
    case DishFeedStatus::kNoTaper:
      out << "\n\nA simple feed horn would have a diameter of no real value "
             "(the space attenuation to the rim is already 10 dB or more, so "
             "the feed's own taper would have to be zero or negative)"
          << "\n   for a 3 dB beamwidth of " << std::setprecision(3)
          << "no real value\n";
      return;
    case DishFeedStatus::kHornUnbounded:
      BW3 = feed.BW3;
      out << "\n\nA simple feed horn would have a diameter of too large to "
             "compute (the dish is so flat that its beamwidth is zero)"
          << "\n   for a 3 dB beamwidth of " << std::setprecision(3)
          << BW3 * crad << " degrees\n";
      return;
    default:
      break;
  }
  BW3 = feed.BW3;
  out << "\n\nA simple feed horn would have a diameter of "
      << feed.simple_horn_diameter << " wavelengths"
      << "\n   for a 3 dB beamwidth of " << std::setprecision(3) << BW3 * crad
      << " degrees\n";
}

void Dish::calc_gain(Console& con) {
  // The digit count the gain line leaves on the console, even when the line
  // is replaced by words.
  con.out << std::setprecision(3);
  efficiency = 0.5;
  aperture = circular_aperture(diameter);
  dish_gain = aperture_gain_dBi(efficiency, aperture, wavelength);
  if (!std::isfinite(dish_gain)) {
    con.out << "\nGain at 50% efficiency = too large to compute for a dish of "
               "this size \n";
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
