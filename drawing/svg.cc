// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The SVG drawing of a template, painted by the SVG painter
// (drawing/painter_svg.h) at true size.
//
// The canvas is a sheet 210 by 279.4 mm with page 1 on it as on the
// PostScript page (x from the left edge, y up from the bottom edge) and page
// 2 of a two-page template 20 mm right of page 1's drawn extent, labels
// included (page_shifts). A template whose pages show one plate of a pair
// draws each plate as often as it is cut, side by side in the same way
// (cutter_bed), so the file cuts the whole item as it stands. A drawing
// that runs off that canvas widens the viewBox outward to hold it, with
// every coordinate unchanged, so nothing is cut off.
#include <cmath>
#include <iosfwd>

#include "drawing/forms.h"
#include "drawing/paint_page.h"
#include "drawing/painter_svg.h"
#include "drawing/vector_text.h"

void write_svg(std::ostream& os, const Drawing& drawing,
               const DesignNotes& notes) {
  // A cutter's bed holds every piece of the item.
  const Drawing d = cutter_bed(drawing);
  // The sheet-sized canvas, widened where the drawing runs off it.
  Box canvas{0, kDefaultPaperWidthMM, 0, kDefaultPaperHeightMM};  // page y
  const Box all = drawing_box(d, true);
  if (!all.empty())
    canvas.unite(Box{std::floor(all.xmin - 1.0), std::ceil(all.xmax + 1.0),
                     std::floor(all.ymin - 1.0), std::ceil(all.ymax + 1.0)});
  SvgPainter svg(canvas, d.for_cutting);
  paint_pages(svg, d.pages, page_shifts(d));
  svg.finish(os, notes);
}
