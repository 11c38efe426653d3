// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// The menu's procedures of entries D, O and T: each asks its questions,
// calls the design with the answers, and prints the report (or says the
// design's refusal), then entry D offers its template.
#include "dish/entries.h"

#include <ostream>
#include <string>

#include "antenna/antenna.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"
#include "dish/curve_fit.h"
#include "dish/dish_design.h"
#include "dish/dish_report.h"
#include "dish/fit_report.h"
#include "dish/offset_design.h"
#include "dish/offset_report.h"
#include "dish/questions.h"
#include "dish/template.h"

using kovris::max_pts;

DishInput ask_dish(Console& con, double wavelength) {
  DishInput in;
  in.wavelength = wavelength;
  // Sizes too large to hold are refused with the geometry.
  in.diameter =
      ask_length(con, std::string("\nDiameter of dish in ") + units + ": ",
                 Range::positive(), Overflow::kPassOn);
  const char known =
      con.letter("\nDo you know the f/D ratio [Yes or No]?  ");
  if (known == 'Y') {
    in.f_over_D = con.number(" \n Enter f/D ratio: ", Range::positive());
  } else {
    in.depth = ask_length(
        con, std::string(" \n Enter Depth of dish in ") + units + ": ",
        Range::positive(), Overflow::kPassOn);
  }
  return in;
}

OffsetAnswers ask_offset_measurements(Console& con, double wavelength,
                                      bool for_fitting) {
  OffsetAnswers a;
  OffsetMeasurements& m = a.measured;
  m.wavelength = wavelength;
  const Range large_range =
      for_fitting ? fitted_large_axis_range() : Range::positive();
  a.status = 1;
  while (a.status >= 1) {
    a.typed_large = con.number(
        std::string("\nPLEASE ENTER:\n\nDiameter of large axis of dish in") +
            units + ": ",
        large_range);
    m.large_diameter = a.typed_large * metric;
    // Axes too large to hold are refused with the geometry.
    m.small_diameter = ask_length(
        con, std::string("\nDiameter of small axis of dish in") + units + ": ",
        Range::positive(), Overflow::kPassOn);
    if (const char* warning =
            offset_axes_warning(m.large_diameter, m.small_diameter)) {
      con.refuse(warning);
      // The answer is kept in 16 bits, as it always was: it must fit them.
      a.status = static_cast<short>(con.integer(
          " Enter 0 to continue, 1 to try again: ",
          Range::between(-32768, 32767)));
      if (a.status > 3) break;
    } else {
      a.status = 0;
    }
  }
  // Going on with the axes the wrong way round: harmless to the grid search
  // of entry T, but entry O's tilt estimate needs small <= large.
  if (!for_fitting) {
    if (const char* refusal =
            offset_axes_refusal(m.large_diameter, m.small_diameter)) {
      con.refuse(refusal);
      a.status = 4;
      return a;
    }
  }
  m.odepth = ask_length(
      con, std::string("\nDepth of dish at deepest point in") + units + ": ",
      for_fitting ? fitted_depth_range(a.typed_large) : Range::positive(),
      Overflow::kPassOn);
  m.odepth_position = ask_length(
      con,
      std::string(
          "\nDistance of deepest point from bottom edge along large axis  in") +
          units + ": ",
      for_fitting ? on_dish_range(a.typed_large) : Range::any(),
      Overflow::kPassOn);
  return a;
}

FitPoints ask_fit_points(Console& con, const OffsetAnswers& answers) {
  const int further = con.integer(
      "\nNumber of additional points for curve fitting: ",
      Range::between(0, max_pts - 3));
  FitPoints points = fit_frame(answers.measured, further);
  // A measured point lies on the dish: between its edges, and no deeper
  // than it is long. That also keeps every trial's error a finite number.
  const Range on_dish = on_dish_range(answers.typed_large);
  for (int i = 2; i < points.off_num; ++i) {
    points.xin[i] = ask_length(
        con, std::string("\nDepth of dish at next point in") + units + ": ",
        on_dish, Overflow::kLength);
    points.yin[i] = ask_length(
        con,
        std::string("\nDistance of next point from bottom edge along large "
                    "axis  in") +
            units + ": ",
        on_dish, Overflow::kLength);
  }
  return points;
}

void pdish(Console& con) {
  con.out << "\n\nPARABOLIC DISH ANTENNA CALCULATIONS AND TEMPLATE GENERATION"
             "\n\n";
  Antenna antenna;
  antenna.get_freq(con);
  const Dish dish = design_dish(ask_dish(con, antenna.wavelength));
  if (dish.refusal != nullptr) {
    con.refuse(dish.refusal);
    return;
  }
  write_dish_report(con.out, dish);
  // The one prompt where the end of the input is an answer: "n".
  const char answer = con.letter_or(
      "\nDo you want to make a PostScript template [Yes or No]?  ", 'N');
  if (answer == 'Y') ask_dish_template(con, dish);
}

void odish(Console& con) {
  con.out << "\n\nOFFSET PARABOLIC DISH ANTENNA CALCULATIONS \n\n";
  Antenna antenna;
  antenna.get_freq(con);
  const OffsetAnswers answers =
      ask_offset_measurements(con, antenna.wavelength, false);
  if (answers.status >= 3) return;
  const OffsetDish dish = design_offset_dish(answers.measured);
  if (dish.refusal != nullptr) {
    con.refuse(dish.refusal);
    return;
  }
  write_offset_report(con.out, dish);
}

void o_curfit(Console& con) {
  con.out << "\n\nTRIAL CURVE_FITTING FOR OFFSET PARABOLIC DISH ANTENNA \n\n";
  Antenna antenna;
  antenna.get_freq(con);
  const OffsetAnswers answers =
      ask_offset_measurements(con, antenna.wavelength, true);
  const FitPoints points = ask_fit_points(con, answers);
  // The progress lines come as the search runs.
  const OffsetFit fit = design_fitted_offset_dish(answers.measured, points,
                                                  progress_lines(con.out));
  if (fit.refusal != nullptr) {
    con.refuse(fit.refusal);
    return;
  }
  write_fit_error(con.out, fit);
  if (fit.dish.refusal != nullptr) {
    con.refuse(fit.dish.refusal);
    return;
  }
  write_offset_report(con.out, fit.dish);
}
