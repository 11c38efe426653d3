// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A cutting template laid out once, in millimetres, for every writer: the
// PostScript file of the template (as it has always been written), the PDF,
// the SVG and DXF drawings and the tiled sheets.
//
// A drawing is a list of pages. Each page holds its lines in page
// coordinates: millimetres from the page's lower left corner, x to the right,
// y up, exactly where the PostScript file draws them on a printed page
// (its origin shift already applied). Every line has one role: a cut line
// (the outline of a piece, drawn solid) or a fold line (drawn dashed); the
// labels are the third. No stretch of a line is in two roles.
// Coordinates are exact doubles; a writer rounds only as its format needs.
//
// The PostScript text of each page travels with the page: the template code
// draws on a canvas (postscript/canvas.h) that writes each PostScript
// operation and records the same line, arc or label here, so the file stays
// byte for byte what it has always been and the drawing is what it draws.
// Only the PostScript writer reads the text; every other writer draws from
// the lines.
#pragma once

#include <string>
#include <vector>

#include "drawing/box.h"
#include "drawing/measure.h"
#include "drawing/point.h"

/// How a builder treats a line.
enum class LineKind {
  Cut,   ///< cut along it (the outline of a piece, a solder flap's outer
         ///< edge and ends): drawn solid
  Fold,  ///< fold along it (a folding edge, a solder flap's hinge): dashed
};

/// The dash of a fold line: 10 points on, 10 off, starting on (PostScript's
/// "[10 10] 0 setdash"), in mm.
constexpr double kFoldDashMM = mm_of_points(10.0);

/// The width every template line is drawn with: one PostScript point, mm.
constexpr double kLineWidthMM = mm_of_points(1.0);

/// Straight segments through `points` in order (a single line is two
/// points; the dish curve is many). `closed` adds the segment from the last
/// point back to the first. `traced`: a smooth curve traced by its points
/// (the dish profile), which a writer keeps as one curve, however many or
/// few its points.
struct Polyline {
  LineKind kind = LineKind::Cut;
  std::vector<Point> points;  ///< page mm
  bool closed = false;
  bool traced = false;
};

/// A circular arc, counter-clockwise from `start_deg` to `end_deg`
/// (degrees from the +x axis; end_deg >= start_deg, and at most 360 more).
struct Arc {
  LineKind kind = LineKind::Cut;
  Point centre;       ///< page mm
  double radius = 0;  ///< mm
  double start_deg = 0, end_deg = 0;
};

/// One line of text in Helvetica-Bold, the standard PostScript font; its
/// baseline starts at `at`.
struct Label {
  Point at;                ///< page mm
  std::string text;        ///< as the reader should see it (not escaped)
  double size_pt = 14.0;   ///< font size, PostScript points (1/72 inch)
};

struct Page {
  std::vector<Polyline> lines;
  std::vector<Arc> arcs;
  std::vector<Label> labels;
  /// The PostScript text of the page: from the end of the file header (or
  /// of the previous page) up to, not including, the page's showpage. The
  /// PostScript writer adds the showpage.
  std::string postscript;
};

struct Drawing {
  /// A template to cut and fold, whose line kinds are the roles a cutter
  /// works by: the SVG draws each role in its own colour. Any other drawing
  /// (a plot) is drawn in black, its kinds only solid and dashed.
  bool for_cutting = false;
  /// The PostScript file's text before the first page: the header comment
  /// lines, the unit procedures and the printer-correction line. Every page
  /// of the file stays under the printer correction.
  std::string postscript_header;
  std::vector<Page> pages;
  /// The pieces as a cutter's bed takes them, where a page shows one plate
  /// of a pair ("cut two"): each piece as many times as it is cut, one to a
  /// page, labelled with its name. The SVG and DXF, which a machine cuts
  /// whole, draw these in place of `pages` (side by side as pages are); the
  /// PostScript, the PDF and the sheets keep the pages. Empty: the pages
  /// are the pieces.
  std::vector<Page> cutter_pages;
  /// The PostScript text after the last showpage.
  std::string postscript_trailer;
};

/// The printer-correction line of every template file, with its line end:
/// the user edits the two factors to make a printer draw true to size.
constexpr char kPrinterCorrectionLine[] = "1.0 1.0 scale \n";

/// What a page's lines and arcs cover, mm, half the line width around them
/// included; labels are not counted. An empty page gives an empty box.
Box drawn_box(const Page& page);

/// What a page draws, mm from its lower left corner: its lines and arcs (as
/// drawn_box) and its labels, each as Helvetica-Bold sets it, from the
/// descender to the ascender across its advance width
/// (drawing/label_font.h). The extent a page needs on the paper.
Box page_extent(const Page& page);
