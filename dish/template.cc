// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dish/template.h"

#include <sstream>
#include <utility>
#include <ostream>

#include "dish/dish_design.h"
#include "postscript/canvas.h"
#include "postscript/template_skeleton.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

// Draws half a dish's profile at true scale as a one-page cutting template and writes it out.
// Everything goes through dish_drawing, so the streamed file, the named file, the dialogue's file
// and the measured extent share one geometry. Only ask_dish_template applies dish_template_refusal
// itself; other callers have to ask it before drawing.
int dish_radius_points(double diameter) {
  return static_cast<int>(diameter * kDishPointsPerMM / 2);
}

double dish_curvature(int i, double focal_length) {
  const double pa = focal_length * 4 * kDishPointsPerMM;
  // Squared as a double, so a large radius cannot overflow int. With f = 250 mm, i = 100 gives
  // 10000 / 2834.636, about 3.53 points or 1.24 mm.
  const double i_d = i;
  return i_d * i_d / pa;
}

Drawing dish_drawing(const Dish& dish, const std::string& descriptor) {
  const Point origin(kDishOriginX, kDishOriginY);
  Canvas canvas;
  std::ostream& os = canvas.ps();
  const int prad = dish_radius_points(dish.diameter);
  os << "%! PostScript\n"
     << "% template for " << in_user_unit(dish.diameter)
     << " parabolic dish\n"
     << "% with f/d = " << dish.f_over_D << " and focal length = "
     << in_user_unit(dish.focal_length) << "\n"
     << kGeneratedByLine
     << "%\n";
  write_description(os, descriptor);
  os << "% Print on PostScript printer\n"
     << "% cut along the curve,\n"
     << "% and use it as a template for the dish.\n"
     << "\n"
     << "\n"
     << "%\n";
  write_unit_procs(os, false);
  write_printer_correction(os);
  os << "% DISH **********************************************\n"
     << "\n";
  canvas.end_header();
  canvas.origin(origin);
  os << "% DISH\n"
     << "gsave\n";
  canvas.newpath();
  // Given before the switch to points, which is harmless because zero is the same place in both
  // units.
  canvas.moveto(Point(0, 0));
  // The curve and its frame in PostScript points, one segment a point of
  // radius: x the depth, y down the radius.
  canvas.unit(Canvas::Unit::kPoint);
  // Kept outside the loop because its last value, the depth at the rim, places the frame's
  // corners.
  double curvature = 0.0;
  for (int i = 0; i <= prad; ++i) {
    curvature = dish_curvature(i, dish.focal_length);
    canvas.lineto(Point(curvature, -i));
  }
  canvas.stroke_traced(LineKind::Cut, " \n");
  os << "\n";
  // The frame is a path of its own, from the rim up the aperture plane, along the axis to the
  // vertex, down the vertex line and back across to the rim. Reusing curvature and prad makes its
  // corner meet the curve's end exactly.
  canvas.newpath();
  canvas.moveto(Point(curvature, -prad));
  canvas.lineto(Point(curvature, 0), " \n");
  canvas.lineto(Point(0, 0), " \n");
  canvas.lineto(Point(0, -prad));
  canvas.lineto(Point(curvature, -prad));
  canvas.stroke(LineKind::Cut);
  // The label position below is in mm, so the unit must be back before it.
  canvas.unit(Canvas::Unit::kMillimetre);
  write_label_font(os);
  std::ostringstream label;
  // Gives the label's numbers the same digits as those in the file's header.
  label.precision(os.precision());
  label << "Template for " << dish.diameter << "mm dish with f/d = "
        << dish.f_over_D << " ";
  canvas.moveto(Point(-25, -25));
  canvas.show(label.str());
  os << "% END DISH **********************************************\n"
     << "grestore\n";
  canvas.end_page();
  os << "%\n";
  return canvas.finish();
}

void write_dish_template(std::ostream& os, const Dish& dish,
                         const std::string& descriptor) {
  write_postscript(os, dish_drawing(dish, descriptor));
}

Box dish_template_extent(const Dish& dish) {
  // The descriptor reaches only write_description in the header, so an empty one serves for
  // measuring.
  return drawn_box(dish_drawing(dish, "").pages.at(0));
}

const char* dish_template_refusal(const Dish& dish) {
  // Tested first because dish_radius_points casts to int, which needs a diameter within range.
  if (dish.diameter > kMaxTemplateMM)
    return "No template: the dish template is drawn for diameters up to 20000 "
           "mm; no file is written.";
  // Written as a negated <= so that a NaN depth, such as 0 / 0 from a zero focal length and zero
  // radius, is refused too.
  if (!(dish_curvature(dish_radius_points(dish.diameter), dish.focal_length) /
            kDishPointsPerMM <=
        kMaxTemplateMM))
    return "No template: the dish template is drawn for depths up to 20000 "
           "mm; no file is written.";
  return nullptr;
}

TemplateResult write_dish_template_file(const Dish& dish,
                                        const std::string& name,
                                        const std::string& descriptor) {
  TemplateFile file;
  if (!file.open_named(name)) return file.result();
  return file.finish(dish_drawing(dish, descriptor));
}

void ask_dish_template(Console& con, const Dish& dish) {
  // Drawings this large are not templates any more; say so before the
  // naming dialogue, after the rest of the "Yes" line.
  if (const char* refusal = dish_template_refusal(dish)) {
    con.discard_line();
    con.refuse(refusal);
    return;
  }
  std::string descriptor;
  TemplateFile file;
  // Must precede the drawing, which uses the descriptor handed over here.
  if (!file.open(con, kDishTemplate, descriptor)) return;
  say_template_result(con, file.finish(dish_drawing(dish, descriptor)));
}
