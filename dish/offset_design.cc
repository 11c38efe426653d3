// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/offset_design.h"

#include <cmath>
#include <initializer_list>

#include "antenna/antenna.h"
#include "console/console.h"
#include "console/units.h"
#include "dish/aperture_gain.h"
#include "dish/three_points.h"

using kovris::crad;

namespace {

/// The largest large axis entry T searches, mm.
constexpr double kMaxFittedAxisMM = 10000.0;

const char kNoTilt[] =
    "The small axis is longer than the large axis, so the tilt of the dish "
    "is undefined (no angle has a sine above 1); no results are given.";

const char kNoParabola[] =
    "These measurements give no parabola through the bottom edge, the "
    "deepest point and the top edge; no results are given.";

// The last trial is no fit: nothing of it is shown.
const char kSearchFailed[] =
    "\n\n\nCurve fitting for offset reflector failed - send input data "
    "to ZEMLAK";

const char kFiguresLost[] =
    "These measurements give a parabola whose figures lie beyond the "
    "numbers the program can hold; no results are given.";

}  // namespace

const char kOffsetNoBeamwidth[] =
    "no real value (the space attenuation to the rim across the small axis "
    "is already 10 dB or more)";

const char kAxesSwapped[] =
    " WARNING - Large diameter smaller than small diameter\n";

// The limit is held in millimetres but answers arrive in the user's unit, so it is divided by
// `metric`, the millimetres in one such unit: 10000 when that is 1, about 393.7 when it is 25.4.
Range fitted_large_axis_range() {
  return Range::above_up_to(0.0, as_typed(kMaxFittedAxisMM / metric));
}

Range fitted_depth_range(double typed_large) {
  return Range::above_up_to(0.0, typed_large);
}

// Both ends count, so unlike the depth a position of 0, at the bottom edge itself, is accepted.
Range on_dish_range(double typed_large) {
  return Range::between(0.0, typed_large);
}

// (`xtop`, `ytop`) runs from the bottom edge to the top edge, so the top edge lies `ybot + ytop`
// from the parabola's axis, and the full width is twice that.
double parabola_diameter(const OffsetDish& dish) {
  return 2 * (dish.ytop + dish.ybot);
}

// Equal axes pass, since a ratio of 1 is still a sine; 540 by 600 gives 1.11 and is refused.
const char* offset_axes_refusal(double large_diameter,
                                double small_diameter) {
  return large_diameter < small_diameter ? kNoTilt : nullptr;
}

const char* offset_axes_warning(double large_diameter,
                                double small_diameter) {
  return large_diameter < small_diameter ? kAxesSwapped : nullptr;
}

// When the search does not converge, only `measured` and `refusal` are set and the paraboloid
// keeps its zero defaults, so callers must test `refusal` before reading any figure.
OffsetDish design_offset_dish(const OffsetMeasurements& measured) {
  OffsetDish dish;
  dish.measured = measured;
  const ThreePointFit fit =
      three_point_fit(measured.large_diameter, measured.small_diameter,
                      measured.odepth, measured.odepth_position);
  switch (fit.outcome) {
    case ThreePointOutcome::kNoTilt:
      dish.refusal = kNoTilt;
      return dish;
    case ThreePointOutcome::kNoParabola:
      dish.refusal = kNoParabola;
      return dish;
    case ThreePointOutcome::kFailed:
      dish.refusal = kSearchFailed;
      return dish;
    case ThreePointOutcome::kConverged:
      break;
  }
  dish.tilt_angle = fit.tilt_angle;
  dish.focal_length = fit.focal_length;
  dish.xbot = fit.xbot;
  dish.ybot = fit.ybot;
  dish.xtop = fit.xtop;
  dish.ytop = fit.ytop;
  dish.f_over_D = fit.f_over_D;
  complete_offset_dish(dish);
  return dish;
}

// The order matters: the taper needs `R_aim` and the small feed angle from the aim, and the horn
// needs the taper's f/D. A refusal already in `dish` is not cleared here.
void complete_offset_dish(OffsetDish& dish) {
  const OffsetMeasurements& m = dish.measured;
  dish.aim = offset_aim(dish.focal_length, dish.xbot, dish.ybot, dish.xtop,
                        dish.ytop, m.small_diameter, m.odepth);
  dish.taper =
      offset_taper(dish.aim.R_aim, dish.aim.small_feedangle, m.small_diameter);
  const double area = circular_aperture(m.small_diameter);
  dish.gain_50_dbi = aperture_gain_dBi(0.5, area, m.wavelength);
  dish.gain_60_dbi = aperture_gain_dBi(0.6, area, m.wavelength);
  // A feed horn for this f/D from the G3RPE approximation (not reported).
  dish.feed_horn = g3rpe_feed_aperture(dish.taper.equiv_f_over_D, m.wavelength);
  // A missing positive taper (`has_taper` false) is no reason to refuse, because words replace the
  // beamwidth then. Axes of 1e200 mm do end in a refusal: the search converges, but their products
  // overflow a double.
  bool finite = dish.aim.defined && dish.taper.defined;
  for (double v : {dish.focal_length, parabola_diameter(dish), dish.xbot,
                   dish.ybot, dish.f_over_D, dish.tilt_angle * crad,
                   dish.gain_50_dbi, dish.gain_60_dbi})
    finite = finite && std::isfinite(v);
  if (!finite) dish.refusal = kFiguresLost;
}
