// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// How a drawing larger than the paper is spread over several sheets that are
// printed, trimmed and taped together: the grid of drawing windows, which
// sheets are worth printing, and the marks that help to align them.
//
// Every length is in millimetres. A window is counted in the coordinates of
// the template page it shows (origin at that page's lower left corner); a
// mark is counted on its sheet (origin at the sheet's lower left corner).
// The arithmetic is exact up to rounding of doubles: no approximation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drawing/box.h"

/// The blank border every sheet keeps for printers that cannot print to the
/// edge, mm.
constexpr double kSheetMarginMM = 10.0;
/// How far neighbouring windows overlap, so trimmed sheets can be taped over
/// each other, mm.
constexpr double kSheetOverlapMM = 10.0;
/// The length of the scale-check ruler along a sheet's bottom and left edge,
/// and the spacing of its ticks, mm.
constexpr double kRulerMM = 100.0;
constexpr double kRulerTickSpacingMM = 10.0;

/// How the printed sheets go together: the one way to trim and tape them,
/// in the same words in the sheets file, in every sheet's window beside its
/// label, in the help texts and in the README. Only the blank margin is
/// trimmed, so the crosses in the overlap stay on both sheets.
constexpr char kTrimAndTape[] =
    "Print every sheet at 100 %. Where a sheet has a neighbour on its right "
    "or below, trim the blank margin off that side at the edge of the print, "
    "lay the trimmed edge on the neighbour's thin line with the crosses over "
    "the neighbour's crosses (they mark the same points of the drawing), and "
    "tape.";

/// The comment that begins every sheets file after its first line (the
/// template's name follows it): how the program knows a sheets file it
/// wrote from any other file of that name.
constexpr char kSheetsMark[] = "% Tiled sheets written by KOVRIS";
/// The line that began the sheets files of earlier versions, also theirs.
constexpr char kEarlierSheetsMark[] = "% The drawing tiled over sheets of ";

/// A rectangle, mm.
using Window = Box;

/// One sheet of the grid. Row 1 is the top row and column 1 the left one, as
/// the sheets lie on the table once taped.
struct Sheet {
  int row, column;
  Window window;  ///< the part of the template page the sheet shows
  /// Whether the neighbour on that side is printed too (a neighbour whose
  /// window holds nothing is left out, and so are its marks).
  bool left, right, above, below;
};

struct SheetGrid {
  int rows = 0, columns = 0;
  double paper_width = 0, paper_height = 0;    ///< mm
  double window_width = 0, window_height = 0;  ///< paper less margins, mm
  std::vector<Sheet> sheets;  ///< the printed ones, row by row, left to right
};

/// The most windows a grid may have: 400 sheets of A4 cover some 3.6 by
/// 2.7 m, more than anyone tapes together; a larger drawing gets no sheets.
constexpr double kMostWindows = 400;

/// Lays a grid of windows over `extent` (template page mm): the top-left
/// window's upper left corner at the extent's upper left corner, each window
/// the paper less a 10 mm margin on every side, neighbours 10 mm over each
/// other, as few rows and columns as cover the extent. A window for which
/// `holds_ink` says false is left out. Paper smaller than twice the margin
/// plus the overlap in either direction, an extent that is not finite, or
/// one that needs more than kMostWindows windows gives an empty grid (no
/// rows, no columns, no sheets).
SheetGrid sheet_grid(const Window& extent, double paper_width,
                     double paper_height,
                     const std::function<bool(const Window&)>& holds_ink);

/// A straight thin line on a sheet, mm from the sheet's lower left corner.
struct Mark {
  double x0, y0, x1, y1;
};

/// The alignment marks of one sheet, in sheet mm: a thin line where each
/// printed neighbour's window begins (so across the overlap), a cross at a
/// quarter and three quarters of every edge shared with a printed neighbour
/// (centred in the overlap, so the crosses of both sheets fall on the same
/// point of the drawing), and the two 100 mm rulers with a tick every 10 mm.
std::vector<Mark> sheet_marks(const SheetGrid& grid, const Sheet& sheet);

/// Half the length of each arm of an alignment cross, mm.
constexpr double kCrossArmMM = 4.0;
/// Tick lengths of the rulers: every 10 mm, and at 0, 50 and 100 mm, mm.
constexpr double kRulerTickMM = 2.0;
constexpr double kRulerLongTickMM = 4.0;

/// Where the rulers start on a sheet: the bottom ruler runs right and the
/// left ruler up from here, clear of the overlap strips, mm.
constexpr double kRulerStartMM = kSheetMarginMM + kSheetOverlapMM + 5.0;
/// How far each ruler's line lies from the sheet edge it follows, mm.
constexpr double kRulerOffsetMM = kSheetMarginMM + kSheetOverlapMM + 3.0;

/// "row r of R, column c of C".
std::string sheet_label(const SheetGrid& grid, const Sheet& sheet);

/// The comment line (no line end) that begins a sheet's page:
/// "% sheet r,c of R,C: page p, x X0 to X1 mm, y Y0 to Y1 mm", the numbers
/// rounded to 0.01 mm (paper such as Executive is 184.15 mm wide) with
/// trailing zeros and point left off, "-0" written "0" ("190", "-12.5",
/// "184.15"): trimmed_fixed with 2 decimals.
std::string sheet_comment(const SheetGrid& grid, const Sheet& sheet, int page);

/// The affine map that places a drawing on a sheet: sheet = scale * page +
/// (dx, dy). For a tiled sheet the scale is 1 (true size).
struct Placement {
  double scale, dx, dy;
};

/// True size: the window's lower left corner 10 mm from the sheet's left
/// and bottom edges.
Placement sheet_placement(const Sheet& sheet);

/// The map page: `extent` reduced (never enlarged) to fit the paper inside
/// its margins with `title_room` mm kept free at the top, centred across.
Placement map_placement(const Window& extent, double paper_width,
                        double paper_height, double title_room);

/// Whether the segment from (x0,y0) to (x1,y1) meets window `w` (borders
/// count as inside).
bool segment_meets(const Window& w, double x0, double y0, double x1,
                   double y1);

/// Whether the circular arc about (cx,cy) of radius r, from angle a0 to a1
/// counter-clockwise (degrees, a1 >= a0), meets window `w`.
bool arc_meets(const Window& w, double cx, double cy, double r, double a0,
               double a1);
