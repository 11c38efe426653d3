// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The dish template: a true-scale PostScript drawing of half the dish's
// cross-section, vertex to rim, framed by the axis, the vertex line, the
// aperture plane and the rim radius. The user cuts along the curve and uses
// the cut-out as a gauge.
//
// The curve is written in PostScript points (one segment per point of
// radius, about 0.35 mm), converted from millimetres with 2.834636 points per
// mm; the page origin is moved to 50 mm, 260 mm from the lower left corner.
#pragma once

#include <iosfwd>
#include <string>

#include "drawing/drawing.h"
#include "drawing/drawing_limit.h"
#include "postscript/template_file.h"

class Console;
struct Dish;

/// The largest dish diameter, and depth, drawn (mm): the largest length any
/// template draws (drawing/drawing_limit.h). The radius in points is an int
/// and the file has about 1.42 lines per mm of diameter.
constexpr double kMaxTemplateMM = kMaxDrawnMM;

/// The vertex's place on the page, mm from the lower left corner.
constexpr double kDishOriginX = 50.0;
constexpr double kDishOriginY = 260.0;

/// Points per mm used for the curve (not the 2.834646 of the file's `mm`).
constexpr double kDishPointsPerMM = 2.834636;

/// The dish radius in points, diameter * 2.834636 / 2 truncated toward zero
/// (`diameter` in mm, at most kMaxTemplateMM). The truncation draws the rim
/// up to one point (0.35 mm) short of the true radius.
int dish_radius_points(double diameter);

/// The depth in points at radius `i` points of a dish of focal length
/// `focal_length` mm: i^2 / (4 f * 2.834636), the parabola x = y^2 / 4f.
/// Exact for the parabola; the 2.834636 points per mm differ from
/// PostScript's 72 / 25.4 by 3.5 parts per million (0.07 mm over 20 m).
double dish_curvature(int i, double focal_length);

/// The template as a drawing, with the user's description line.
Drawing dish_drawing(const Dish& dish, const std::string& descriptor);

/// The whole PostScript template file for `dish`, with the user's description line.
/// Numbers at the stream's precision (a new file stream's 6).
void write_dish_template(std::ostream& os, const Dish& dish,
                         const std::string& descriptor);

/// What the template's lines draw on its page, mm from the page's lower
/// left corner: the profile and its frame, including half the line width
/// (the label always lies well inside the sheet), from its drawing.
Box dish_template_extent(const Dish& dish);

/// Why `dish` gets no template (a diameter or depth beyond kMaxTemplateMM),
/// in the dialogue's words; nullptr when it can be drawn.
const char* dish_template_refusal(const Dish& dish);

/// Entry D's template dialogue after its "Yes": the refusal of a dish too
/// large to draw (the rest of the answer's line discarded), or the naming
/// dialogue and the file, with the off-sheet warning and tiled sheets.
void ask_dish_template(Console& con, const Dish& dish);

/// The template of `dish` in the file `name`, as the dialogue writes it had
/// the user typed that name and `descriptor`: the form by the name's ending.
/// For the `dish` command. Nothing is said: the off-sheet warning, the tiled
/// sheets and why a file was not written are in the result, in the
/// dialogue's words.
TemplateResult write_dish_template_file(const Dish& dish,
                                        const std::string& name,
                                        const std::string& descriptor);
