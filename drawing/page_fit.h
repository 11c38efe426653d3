// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
//
// Whether a template page fits the paper it is printed on: what the page
// draws, its labels included, against the paper's edges. A printed template
// that loses its top or its title over the paper's edge is a part cut wrong,
// so the fit, the off-sheet warning and the tiled sheets all take the page's
// extent from one function, page_extent (drawing/drawing.h): its lines and
// its labels as Helvetica-Bold sets them.
#pragma once

#include <vector>

#include "drawing/drawing.h"
#include "drawing/paper.h"

/// How far a page's drawing runs past each edge of the paper, mm; 0 on a
/// side it stays within.
struct Overrun {
  double left = 0, right = 0, bottom = 0, top = 0;
  /// Runs off by more than 0.05 mm on some side: a tenth of a millimetre,
  /// the warning's precision, would show it.
  bool any() const;
};

/// The overrun of `extent` (page mm) on `paper`; an empty extent fits.
Overrun overrun_on(const Box& extent, const Paper& paper);

/// The overrun of every page of `d` on `paper`, in page order.
std::vector<Overrun> drawing_overruns(const Drawing& d, const Paper& paper);

/// Whether no page of `d` runs off `paper`.
bool fits_paper(const Drawing& d, const Paper& paper);
