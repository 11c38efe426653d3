// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/offset_dish.h"
#include "dish/entries.h"

#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <ostream>
#include <string>

#include "antenna/feed_aperture.h"
#include "dish/aperture_gain.h"
#include "dish/offset_feed.h"
#include "dish/three_points.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

using kovris::crad;

namespace {

/// The largest large axis entry T searches, mm.
constexpr double kMaxFittedAxisMM = 10000.0;

const char kNoTilt[] =
    "The small axis is longer than the large axis, so the tilt of the dish "
    "is undefined (no angle has a sine above 1); no results are given.";

}  // namespace

const char kOffsetNoBeamwidth[] =
    "no real value (the space attenuation to the rim across the small axis "
    "is already 10 dB or more)";

const char kAxesSwapped[] =
    " WARNING - Large diameter smaller than small diameter\n";

namespace {

const char kNoParabola[] =
    "These measurements give no parabola through the bottom edge, the "
    "deepest point and the top edge; no results are given.";

}  // namespace

// The initialisers follow the order of declaration in the class, which is the order C++ runs them
// in; a new member belongs at the same place in both lists.
OffsetDish::OffsetDish()
    : freq(0.0),
      diameter(0.0),
      small_diameter(0.0),
      large_diameter(0.0),
      depth(0.0),
      odepth(0.0),
      odepth_position(0.0),
      tilt_angle(0.0),
      focal_length(0.0),
      equiv_f_over_D(0.0),
      f_over_D(0.0),
      feedangle(0.0),
      feedang_deg(0.0),
      small_feedangle(0.0),
      small_feedang_deg(0.0),
      large_feedangle(0.0),
      large_feedang_deg(0.0),
      R_edge(0.0),
      R_aim(0.0),
      space_attn(0.0),
      desired_taper(0.0),
      BW3(0.0),
      simple_horn_diameter(0.0),
      dish_gain(0.0),
      xbot(0.0),
      ybot(0.0),
      xtop(0.0),
      ytop(0.0) {
  // `wavelength` is not declared in OffsetDish itself, so it cannot stand in the initialiser list
  // and is assigned here.
  wavelength = 0.0;
}

// The bound is converted from millimetres because the answer is checked as typed, before
// `set_large_axis` multiplies it by `metric`.
Range fitted_large_axis_range() {
  return Range::above_up_to(0.0, as_typed(kMaxFittedAxisMM / metric));
}

Range fitted_depth_range(double typed_large) {
  return Range::above_up_to(0.0, typed_large);
}

Range on_dish_range(double typed_large) {
  return Range::between(0.0, typed_large);
}

// Both forms are kept because the ranges for the deepest point are compared with typed answers:
// dividing `large_diameter` by `metric` again could round and refuse a depth equal to the axis.
void OffsetDish::set_large_axis(double typed) {
  typed_large_ = typed;
  large_diameter = typed * metric;
}

void OffsetDish::offset_init2(Console& con, bool for_fitting) {
  const Range large_range =
      for_fitting ? fitted_large_axis_range() : Range::positive();
  // Starting at 1 only gets the loop entered; each pass then replaces it with 0 or with the user's
  // answer.
  bad = 1;
  while (bad >= 1) {
    set_large_axis(con.number(
        std::string("\nPLEASE ENTER:\n\nDiameter of large axis of dish in") +
            units + ": ",
        large_range));
    // Axes too large to hold are refused with the geometry.
    small_diameter = ask_length(
        con, std::string("\nDiameter of small axis of dish in") + units + ": ",
        Range::positive(), Overflow::kPassOn);
    // Answers 1 to 3 ask both axes again. Zero or a negative number ends the loop through its
    // condition, and 4 or more through the break, with the axes still the wrong way round. Equal
    // axes do not count as swapped.
    if (large_diameter < small_diameter) {
      con.refuse(kAxesSwapped);
      // `bad` is a 16-bit field: the answer must fit it.
      bad = static_cast<short>(con.integer(
          " Enter 0 to continue, 1 to try again: ",
          Range::between(-32768, 32767)));
      if (bad > 3) break;
    } else {
      // Clears the 1 to 3 left by an earlier retry, which would otherwise repeat the questions
      // although the axes are now right.
      bad = 0;
    }
  }
  // Going on with the axes the wrong way round: harmless to the grid search
  // of entry T, but entry O's tilt estimate needs small <= large.
  if (!for_fitting && large_diameter < small_diameter) {
    // This overrides whatever the user answered: after 540 and 600, both -7 and 5 end with `bad`
    // at 4. With `for_fitting` the answer itself stays in `bad`, so a 5 there does not mean that
    // the questions broke off.
    con.refuse(kNoTilt);
    bad = 4;
    return;
  }
  // For a large axis typed as 600, entry T accepts a depth above 0 up to 600 and refuses 601;
  // entry O only requires it to be positive.
  odepth = ask_length(
      con, std::string("\nDepth of dish at deepest point in") + units + ": ",
      for_fitting ? fitted_depth_range(typed_large_) : Range::positive(),
      Overflow::kPassOn);
  odepth_position = ask_length(
      con,
      std::string(
          "\nDistance of deepest point from bottom edge along large axis  in") +
          units + ": ",
      for_fitting ? on_dish_range(typed_large_) : Range::any(),
      Overflow::kPassOn);
}

// On failure the paraboloid's members keep their earlier values, so a caller must look at `bad`
// before it uses them. The measurements must already be in millimetres, as `offset_init2` leaves
// them.
void OffsetDish::three_points(Console& con) {
  bad = 0;
  const ThreePointFit fit = three_point_fit(large_diameter, small_diameter,
                                            odepth, odepth_position);
  switch (fit.outcome) {
    case ThreePointOutcome::kNoTilt:
      con.refuse(kNoTilt);
      bad = 4;
      return;
    case ThreePointOutcome::kNoParabola:
      con.refuse(kNoParabola);
      bad = 4;
      return;
    case ThreePointOutcome::kFailed:
      // The last trial is no fit: nothing of it is shown.
      con.refuse(
          "\n\n\nCurve fitting for offset reflector failed - send input data "
          "to ZEMLAK");
      bad = 4;
      return;
    case ThreePointOutcome::kConverged:
      break;
  }
  tilt_angle = fit.tilt_angle;
  focal_length = fit.focal_length;
  xbot = fit.xbot;
  ybot = fit.ybot;
  xtop = fit.xtop;
  ytop = fit.ytop;
  f_over_D = fit.f_over_D;
}

// Works out the figures in locals before anything is printed, so that a report appears whole or
// not at all; only `bad` changes, and only on failure. A figure added to the reports needs its
// place in this check too.
bool OffsetDish::check_results(Console& con) {
  const OffsetAim aim = offset_aim(focal_length, xbot, ybot, xtop, ytop,
                                   small_diameter, odepth);
  const OffsetTaper taper =
      offset_taper(aim.R_aim, aim.small_feedangle, small_diameter);
  const double area = circular_aperture(small_diameter);
  bool finite = aim.defined && taper.defined;
  // The values are tested as the reports show them, in the user's unit and in degrees, because a
  // conversion can itself overflow. `isfinite` turns away NaN as well as infinity.
  for (double v :
       {focal_length / metric, 2 * (ytop + ybot) / metric, xbot / metric,
        ybot / metric, f_over_D, tilt_angle * crad,
        aperture_gain_dBi(0.5, area, wavelength),
        aperture_gain_dBi(0.6, area, wavelength)})
    finite = finite && std::isfinite(v);
  if (finite) return true;
  con.refuse(
      "These measurements give a parabola whose figures lie beyond the "
      "numbers the program can hold; no results are given.");
  bad = 4;
  return false;
}

// `std::setprecision` stays in force on the stream until the next one, so moving or removing one
// also changes the digits of the numbers after it.
void OffsetDish::display_results(Console& con) {
  std::ostream& out = con.out;
  out << "\nFocal length = " << std::setprecision(4)
      << in_user_unit(focal_length) << "\n";
  out << "\nThis offset reflector is a section of a full parabola with a "
         "diameter \nof "
      << std::setprecision(5) << in_user_unit(2 * (ytop + ybot));
  // The threshold is 1 mm whatever the user's unit. With a focal length of 300 mm, `ybot` of 0.99
  // is reported as at the bottom edge, while 1.0 gives a vertex 1 / 1200 = 0.0008333 mm behind and
  // 1 mm below.
  if (ybot < 1.0) {
    out << "whose vertex is at the bottom edge of the offset reflector.\n"
        << "The full parabola has an f/D = " << std::setprecision(2)
        << f_over_D << ", which determines "
        << "criticality of focal \nlength.";
  } else {
    out << "whose vertex is " << std::setprecision(4) << in_user_unit(xbot)
        << "behind and " << in_user_unit(ybot) << "below"
        << "\nthe bottom edge of the offset reflector."
        << "  The full parabola has \nan f/D = " << std::setprecision(2)
        << f_over_D << ", which determines "
        << "criticality of focal length.";
  }
  const OffsetAim aim = offset_aim(focal_length, xbot, ybot, xtop, ytop,
                                   small_diameter, odepth);
  // These three are kept as members because `offset_illumination` reads them instead of working
  // out the aim again.
  R_aim = aim.R_aim;
  large_feedangle = aim.large_feedangle;
  small_feedangle = aim.small_feedangle;
  out << "\n\nThe focal point of the dish is " << std::setprecision(5)
      << in_user_unit(aim.bottom_string)
      << "from the bottom edge of the \nreflector and "
      << in_user_unit(aim.top_string)
      << "from the top edge of the reflector.\n";
  out << " \nFor operation with the main beam on the horizon with the feed at "
         "the bottom, "
      << "\nthe dish must be tilted forward"
      << " so that the large axis is " << std::setprecision(3)
      << tilt_angle * crad << " degrees"
      << " \nabove horizontal.";
}

// Must follow `display_results`, which sets `R_aim` and both feed angles; before it they are still
// the constructor's zeros.
void OffsetDish::offset_illumination(Console& con) {
  large_feedang_deg = large_feedangle * crad;
  small_feedang_deg = small_feedangle * crad;
  con.out << "\n\nIllumination angle for feed = " << std::setprecision(3)
          << large_feedang_deg << " degrees on the large axis and "
          << small_feedang_deg << " degrees \non the small axis.  ";
  const OffsetTaper taper =
      offset_taper(R_aim, small_feedangle, small_diameter);
  equiv_f_over_D = taper.equiv_f_over_D;
  R_edge = taper.R_edge;
  BW3 = taper.BW3;
  con.out << "A feedhorn with a 3 dB beamwidth of " << std::setprecision(3);
  if (taper.has_taper)
    con.out << BW3 * crad << " degrees";
  else  // no real beamwidth: said in words where it and its unit would stand
    con.out << kOffsetNoBeamwidth;
  con.out << " is \nneeded,"
          << "equivalent to the feed for a conventional dish with f/D = "
          << std::setprecision(2) << equiv_f_over_D;
  // A feed horn for this f/D from the G3RPE approximation (not printed).
  fod = equiv_f_over_D;
  const FeedAperture feed = g3rpe_feed_aperture(equiv_f_over_D, wavelength);
  H_aperture = feed.H;
  E_aperture = feed.E;
  axial_length = H_aperture;
}

// Must follow `offset_illumination`, whose `equiv_f_over_D` goes into the closing advice. Going
// from 50% to 60% adds 10 log10(0.6 / 0.5), about 0.79 dB. `efficiency` and `dish_gain` are left
// at the 60% case.
void OffsetDish::offset_calc_gain(Console& con) {
  efficiency = 0.5;
  aperture = circular_aperture(small_diameter);
  dish_gain = aperture_gain_dBi(efficiency, aperture, wavelength);
  con.out << "\n\nGain at 50% efficiency = " << std::setprecision(3)
          << dish_gain << " dBi ";
  efficiency = 0.6;
  dish_gain = aperture_gain_dBi(efficiency, aperture, wavelength);
  con.out << "\nIf you do really well, you might get 60% efficiency for a "
             "gain = "
          << dish_gain << " dBi ";
  con.out << "\n\nTo design a feedhorn, use f/D = " << std::setprecision(2)
          << equiv_f_over_D << " in Menu option F";
}

void OffsetDish::report(Console& con) {
  if (!check_results(con)) return;
  display_results(con);
  offset_illumination(con);
  offset_calc_gain(con);
}

// The frequency comes first because the gains and the feed horn need the wavelength.
// `offset_init2` and `three_points` leave `bad` at 4 once they have told the user why, so the
// early returns print nothing more.
void odish(Console& con) {
  con.out << "\n\nOFFSET PARABOLIC DISH ANTENNA CALCULATIONS \n\n";
  OffsetDish dish;
  dish.get_freq(con);
  dish.offset_init2(con);
  if (dish.bad_input() >= 3) return;
  dish.three_points(con);
  if (dish.bad_input() >= 3) return;
  dish.report(con);
}
