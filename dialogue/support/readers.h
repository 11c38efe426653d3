// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// Real readers for the SVG, DXF and raster files the tests measure: librsvg
// (rsvg-convert), headless Chromium, netpbm (pngtopnm) and ezdxf.
#pragma once

#include <string>
#include <vector>

/// A new empty temporary folder that is removed, with everything in it,
/// when the object goes (the renderings at 254 dpi are large), unless the
/// test has failed: then it stays, as make_temp_dir's folders do.
struct TempDir {
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string path;
};

/// An RGB picture, rows from the top.
struct Raster {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  ///< 3 bytes a pixel
  bool ok() const { return width > 0 && height > 0; }
};

/// Reads a PNG through pngtopnm (an empty raster when that fails).
Raster read_png(const std::string& png_file);

/// Which pixels count as ink: dark (every channel below 128: black lines and
/// text), or any colour that is neither dark nor near white (the blue marks
/// of the tiled sheets).
enum class Ink { kDark, kColour };

bool is_ink(const Raster& r, int x, int y, Ink ink = Ink::kDark);

/// The longest runs of ink along a row and down a column of `r`, mm, at
/// `px_per_mm` pixels a millimetre: a plot's frame read back by its edges.
struct Runs {
  double horizontal = 0, horizontal_start = 0, vertical = 0;
};
Runs longest_runs(const Raster& r, double px_per_mm);

/// The plot in `file` (.ps on Letter, .svg or .pdf by its ending) rendered
/// at 10 pixels a millimetre (Ghostscript, librsvg, Poppler) and its frame
/// measured: the frame every plot draws (drawing/plot_marks.h), 155 mm wide
/// from 35 mm off the page's left edge and 150 mm high, with the 2 mm ticks
/// beyond its corner, drawn 1 point wide, each within 0.2 mm.
void expect_plot_frame_true_to_size(const std::string& file);

/// An extent in millimetres, y up from the picture's bottom edge.
struct InkBox {
  bool any = false;
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

/// The extent of the ink of `r` drawn at `px_per_mm` pixels a millimetre
/// (pixel edges, so a 1-pixel-wide line spans 1 / px_per_mm mm).
InkBox ink_box(const Raster& r, double px_per_mm, Ink ink = Ink::kDark);

/// Renders `svg_file` with rsvg-convert at `dpi` on white into `png_file`.
bool rsvg_render(const std::string& svg_file, const std::string& png_file,
                 int dpi);

/// A screenshot of `file` in headless Chromium, in a window of `width_px` by
/// `height_px` CSS pixels (96 to the inch) at `scale` device pixels each.
bool chromium_screenshot(const std::string& file, const std::string& png_file,
                         int width_px, int height_px, int scale);

/// What ezdxf found in a DXF file: the lines of dxf_read.py, split in words.
struct DxfReading {
  bool ok = false;  ///< the reader ran and could read the file
  std::string text;
  std::vector<std::vector<std::string>> lines;
  /// The lines whose first word is `what`.
  std::vector<std::vector<std::string>> all(const std::string& what) const;
};

DxfReading read_dxf(const std::string& dxf_file);

/// Renders every page of a PostScript or PDF file to PNGs in `dir`, at
/// `dpi`, each page at the size the file sets: through Ghostscript, or
/// through poppler's pdftoppm when `poppler`. Returns the PNG files in page
/// order (none when the reader failed).
std::vector<std::string> render_pages(const std::string& file,
                                      const std::string& dir, int dpi,
                                      bool poppler = false);
