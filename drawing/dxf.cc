// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The DXF drawing of a template, painted by the DXF painter
// (drawing/painter_dxf.h) with the coordinates of the SVG drawing: page 1 as on the
// PostScript page (y up from the bottom edge), page 2 20 mm right of page 1's
// drawn extent, labels included (page_shifts); every plate of a pair that
// the pages show once, as often as it is cut (cutter_bed).
// The header's $EXTMIN and $EXTMAX hold everything, the labels
// too, so a CAD program's first view shows the whole template.
#include <ostream>
#include <string>
#include <vector>

#include "drawing/forms.h"
#include "drawing/measure.h"
#include "drawing/paint_page.h"
#include "drawing/painter_dxf.h"
#include "drawing/vector_text.h"

namespace {

/// DXF text height is the height of a capital: 0.72 of Helvetica's font
/// size.
double text_height_mm(const Label& l) { return 0.72 * mm_of_points(l.size_pt); }

/// What a label may cover in a CAD program, mm. The program draws TEXT in
/// its own font (the STANDARD style names txt, which few have), so the box
/// holds both Helvetica-Bold, as the other forms draw the label, and a
/// monospaced font whose every character is as wide as a capital is tall,
/// with descenders a third of that (wider than Helvetica-Bold for all but
/// the widest capitals).
Box label_box(const Label& l) {
  Box b = label_extent(l);
  const double h = text_height_mm(l);
  std::size_t characters = 0;  // UTF-8: continuation bytes are no character
  for (char ch : l.text)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++characters;
  if (characters > 0)
    b.unite(Box{l.at.x(), l.at.x() + static_cast<double>(characters) * h,
                l.at.y() - h / 3.0, l.at.y() + h});
  return b;
}

/// The extent of the whole file for its header, labels included: the
/// lines and arcs with their width, and each label's label_box.
Box file_extent(const Drawing& d) {
  Box all = drawing_box(d, false);
  const std::vector<double> shift = page_shifts(d);
  for (std::size_t i = 0; i < d.pages.size(); ++i)
    for (const Label& l : d.pages[i].labels)
      all.unite(label_box(l).moved(shift[i], 0.0));
  return all;
}

}  // namespace

void write_dxf(std::ostream& os, const Drawing& drawing,
               const DesignNotes& notes) {
  // A cutter's bed holds every piece of the item.
  const Drawing d = cutter_bed(drawing);
  DxfPainter dxf;
  paint_pages(dxf, d.pages, page_shifts(d));
  // The design, as the PostScript template's comments give it.
  dxf.finish(os, notes.comments, file_extent(d));
}
