// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The one walk of a drawing's pages that the PDF, SVG and DXF forms of a
// template (and of the pattern plot) are painted by: each page's lines in
// their order, then its arcs, each in its role and one PostScript point wide,
// then its labels. Every line and arc goes to the painter, even one that
// draws nothing (a line of one point, an arc of no radius): what a form
// leaves out is the painter's to say, as the form has always said it.
#pragma once

#include <vector>

#include "drawing/drawing.h"
#include "drawing/painter.h"

/// `page` on `out`, started with `start` and ended.
void paint_page(Painter& out, const Page& page,
                const PageStart& start = PageStart());

/// Every page of `pages` on `out`, page i shifted right by `shifts[i]`
/// (none when `shifts` is empty).
void paint_pages(Painter& out, const std::vector<Page>& pages,
                 const std::vector<double>& shifts = {});
