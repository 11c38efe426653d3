/*
 * Draws half the profile of a parabolic dish, from the vertex down to the rim, as a cutting
 * template in PostScript. One pass along the curve fills two forms in step: the PostScript text,
 * in points, and the lines of a Drawing, in millimetres on the page. The extent and the refusal
 * use the same radius and curvature helpers, so they speak of the curve that is drawn. The
 * dialogue asks for the refusal first, then opens the file, then draws.
 */
#include "dish/dish_template.h"

#include <sstream>
#include <utility>
#include <ostream>

#include "dish/dish.h"
#include "postscript/primitives.h"
#include "console/console.h"
#include "console/length.h"
#include "console/units.h"

// The cast drops the fraction, so the drawn rim may fall short of the true one by less than a
// point. The radius must fit an int, which is why the refusal tests the diameter before it calls
// this.
int dish_radius_points(double diameter) {
  return static_cast<int>(diameter * kDishPointsPerMM / 2);
}

// The parabola x = y^2 / 4f in points: i is in points already, the focal length comes in mm and is
// scaled. A 600 mm dish with f = 300 is 300^2 / 1200 = 75 mm deep at the rim. i is squared as a
// double, so the product cannot overflow an int.
double dish_curvature(int i, double focal_length) {
  const double pa = focal_length * 4 * kDishPointsPerMM;
  const double i_d = i;
  return i_d * i_d / pa;
}

namespace {

/// PostScript's own 72 points per inch: how the device draws the points.
constexpr double kPointMM = 25.4 / 72.0;

}  // namespace

Drawing dish_drawing(const Dish& dish, const std::string& descriptor) {
  const Point origin(kDishOriginX, kDishOriginY);
  auto at_points = [&](double x, double y) {
    return origin + Point(x * kPointMM, y * kPointMM);
  };
  Drawing d;
  d.pages.resize(1);
  Page& page = d.pages[0];
  std::ostringstream os;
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
  take_text(os, d.postscript_header);
  write_origin(os, origin);
  os << "% DISH\n"
     << "gsave\n"
     << "newpath\n"
     << PS_moveto(0, 0) << "\n";
  Polyline curve{LineKind::Cut, {origin}, false};
  // The vertex is in the line already and the loop adds it again at i = 0, hence prad + 2 points.
  curve.points.reserve(prad + 2);
  double curvature = 0.0;
  for (int i = 0; i <= prad; ++i) {
    curvature = dish_curvature(i, dish.focal_length);
    os << curvature << " " << -i << " lineto\n";
    curve.points.push_back(at_points(curvature, -i));
  }
  page.lines.push_back(std::move(curve));
  os << "stroke \n"
     << "\n"
     << "newpath\n"
     << curvature << " " << -prad << " moveto\n"
     << curvature << " 0 lineto \n"
     << "0 0 lineto \n"
     << "0 " << -prad << " lineto\n"
     << curvature << " " << -prad << " lineto\n"
     << "stroke\n";
  // After the loop, curvature holds the depth at the rim, so the frame meets the end of the curve.
  // The first corner is repeated to close the path.
  page.lines.push_back({LineKind::Cut,
                        {at_points(curvature, -prad), at_points(curvature, 0),
                         at_points(0, 0), at_points(0, -prad),
                         at_points(curvature, -prad)},
                        false});
  write_label_font(os);
  // Formatted once, so that the PostScript and the Drawing carry the same text. The diameter is in
  // mm whatever the user's unit.
  std::ostringstream label;
  label.precision(os.precision());
  label << "Template for " << dish.diameter << "mm dish with f/d = "
        << dish.f_over_D << " ";
  os << "-25 mm -25 mm moveto\n"
     << "(" << label.str() << ") show\n"
     << "% END DISH **********************************************\n"
     << "grestore\n";
  page.labels.push_back({origin + Point(-25, -25), label.str(), kLabelFontPt});
  page.postscript = os.str();
  d.postscript_trailer = "%\n";
  return d;
}

void write_dish_template(std::ostream& os, const Dish& dish,
                         const std::string& descriptor) {
  write_postscript(os, dish_drawing(dish, descriptor));
}

PageExtent dish_template_extent(const Dish& dish) {
  // Default line width 1 point; the frame's mitred corners reach half of it
  // beyond the path on every side.
  constexpr double kHalfLine = 0.5 * kPointMM;
  const int prad = dish_radius_points(dish.diameter);
  const double depth_mm = dish_curvature(prad, dish.focal_length) * kPointMM;
  return {kDishOriginX - kHalfLine, kDishOriginX + depth_mm + kHalfLine,
          kDishOriginY - prad * kPointMM - kHalfLine, kDishOriginY + kHalfLine};
}

const char* dish_template_refusal(const Dish& dish) {
  if (dish.diameter > kMaxTemplateMM)
    return "No template: the dish template is drawn for diameters up to 20000 "
           "mm; no file is written.";
  // The negated <= also refuses a depth that is not a number. A 20000 mm dish with f = 1000 would
  // be 10000^2 / 4000 = 25000 mm deep.
  if (!(dish_curvature(dish_radius_points(dish.diameter), dish.focal_length) /
            kDishPointsPerMM <=
        kMaxTemplateMM))
    return "No template: the dish template is drawn for depths up to 20000 "
           "mm; no file is written.";
  return nullptr;
}

// Does not ask for the refusal itself: the caller must have had a null from dish_template_refusal.
bool write_dish_template_file(Console& con, const Dish& dish,
                              const std::string& name,
                              const std::string& descriptor) {
  TemplateFile file;
  if (!file.open_named(con, name)) return false;
  return file.finish(con, dish_drawing(dish, descriptor),
                     off_sheet_warning(dish_template_extent(dish)));
}

void Dish::PS_template(Console& con) {
  // Drawings this large are not templates any more; say so before the
  // naming dialogue, after the rest of the "Yes" line.
  if (const char* refusal = dish_template_refusal(*this)) {
    con.discard_line();
    con.refuse(refusal);
    return;
  }
  std::string descriptor;
  TemplateFile file;
  if (!file.open(con, kDishTemplate, descriptor)) return;
  file.finish(con, dish_drawing(*this, descriptor),
              off_sheet_warning(dish_template_extent(*this)));
}
