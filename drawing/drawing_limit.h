// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// How large a template may be drawn: the one limit every template keeps, so
// that the file it writes is drawn whole by the programs that print it.
#pragma once

/// The largest length a template draws, mm: the dish's diameter and depth,
/// the cone's outer radius, the width and the height of a horn plate page.
///
/// PostScript interpreters hold device coordinates in a fixed range, and
/// beyond it they either stop or draw wrongly without a word. Ghostscript's
/// bounding-box device (4000 dots per inch, 2^23 dots either way, so about
/// 53.3 m from the page's corner) draws a line that reaches farther only up
/// to that edge, with no error, and stops with a limitcheck on arcs of radius
/// near 30 m; a device of finer resolution with the same range holds less.
/// 20 m keeps every template, placed as it is on its page (reaching at most
/// about 40 m from its corner), well inside those ranges.
constexpr double kMaxDrawnMM = 20000.0;
