// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// A cutting template laid out once, in millimetres, for every writer: the
// PostScript file of the template (as it has always been written), the PDF,
// the SVG and DXF drawings and the tiled sheets.
//
// A drawing is a list of pages. Each page holds its lines in page
// coordinates: millimetres from the page's lower left corner, x to the right,
// y up, exactly where the PostScript file draws them on a printed page
// (its origin shift already applied). Lines are of two kinds: cut lines,
// drawn solid, and fold lines (folding edges, solder flaps), drawn dashed.
// Coordinates are exact doubles; a writer rounds only as its format needs.
//
// The PostScript text of each page travels with the page: the template code
// writes it with the PostScript primitives from the same numbers as the
// lines, so the file stays byte for byte what it has always been. Only the
// PostScript writer reads it; every other writer draws from the lines.
#pragma once

#include <string>
#include <vector>

#include "drawing/point.h"

/// How a builder treats a line.
enum class LineKind {
  Cut,   ///< cut along it: drawn solid
  Fold,  ///< fold along it, or the edge of a solder flap: drawn dashed
};

/// PostScript points (1/72 inch) in a millimetre.
constexpr double kPointsPerMM = 72.0 / 25.4;

/// The dash of a fold line: 10 points on, 10 off, starting on (PostScript's
/// "[10 10] 0 setdash"), in mm.
constexpr double kFoldDashMM = 10.0 * 25.4 / 72.0;

/// The width every template line is drawn with: one PostScript point, mm.
constexpr double kLineWidthMM = 25.4 / 72.0;

/// Straight segments through `points` in order (a single line is two
/// points; the dish curve is many). `closed` adds the segment from the last
/// point back to the first.
struct Polyline {
  LineKind kind = LineKind::Cut;
  std::vector<Point> points;  ///< page mm
  bool closed = false;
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
  /// The PostScript file's text before the first page: the header comment
  /// lines, the unit procedures and the printer-correction line. Every page
  /// of the file stays under the printer correction.
  std::string postscript_header;
  std::vector<Page> pages;
  /// The PostScript text after the last showpage.
  std::string postscript_trailer;
};

/// The printer-correction line of every template file, with its line end:
/// the user edits the two factors to make a printer draw true to size.
constexpr char kPrinterCorrectionLine[] = "1.0 1.0 scale \n";

/// What a page draws, mm (lines and arcs with half the line width around
/// them; labels are not counted). An empty page gives an empty box
/// (xmin > xmax).
struct Box {
  double xmin, xmax, ymin, ymax;
  bool empty() const { return xmin > xmax || ymin > ymax; }
};
Box drawn_box(const Page& page);
