// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Renders template files with Ghostscript, for the true-size checks.
#pragma once

#include <array>
#include <string>
#include <vector>

/// One page's drawn extent, in millimetres of the unshifted page (origin at
/// the page's lower left corner, as the template file itself counts).
struct DrawnBox {
  double xmin, ymin, xmax, ymax;
};

struct Rendering {
  bool ok = false;          ///< Ghostscript ran and reported no error
  std::string messages;     ///< what Ghostscript printed
  std::vector<DrawnBox> pages;  ///< one per page that drew anything
};

/// Runs the file unchanged through Ghostscript's bounding-box device on a
/// page of 3000 by 3000 mm whose every page origin is first moved 1000 mm
/// right and up (Ghostscript clips at the page edge, so a drawing that runs
/// off a printed sheet is still measured whole), and returns each page's
/// extent. Line widths are included in the extent.
Rendering render_bbox(const std::string& ps_file);

/// As render_bbox, on a square page of `page_mm` whose origin is moved
/// `shift_mm` right and up: for drawings larger than 2 m.
Rendering render_bbox(const std::string& ps_file, double page_mm,
                      double shift_mm);

/// As render_bbox for a PDF file: its pages drawn on the square page of
/// `page_mm` in place of their own size, so that what lies off the PDF's
/// page is measured as well.
Rendering render_pdf_bbox(const std::string& pdf_file, double page_mm,
                          double shift_mm);

/// PostScript that leaves a template's labels out (each "show" takes its
/// string and draws nothing): the lines alone, measured without the font's
/// own widths.
inline constexpr const char* kLabelsLeftOut = "/show { pop } def\n";

/// `ps_file` with PostScript put before it, as a new file beside it named
/// with `what` (for measuring a template with its labels left out, or at a
/// smaller scale).
std::string with_prologue(const std::string& ps_file, const std::string& what,
                          const std::string& prologue);

/// Renders page 1 of `ps_file` to a PNG at `dpi` on a page of `w_mm` by
/// `h_mm` (for looking at a template). True when Ghostscript succeeded.
bool render_png(const std::string& ps_file, const std::string& png_file,
                int dpi = 50, double w_mm = 216, double h_mm = 280);

/// The four numbers (points) of each "%%HiResBoundingBox:" line in what
/// Ghostscript's bounding-box device printed, in page order.
std::vector<std::array<double, 4>> hires_boxes(const std::string& messages);

/// Each page's drawn extent in points on the file's own pages, through the
/// bounding-box device (nothing drawn outside a page is seen).
std::vector<std::array<double, 4>> own_page_boxes(const std::string& file);

/// Points per millimetre in PostScript.
constexpr double kPointsPerMM = 72.0 / 25.4;
