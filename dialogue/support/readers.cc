// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/support/readers.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "dialogue/support/ghostscript.h"
#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"

// Reads back the files the program writes by running outside renderers and readers and turning
// their output into pixels, words or page images. A test usually renders a file to PNG, loads it
// with read_png and measures it with ink_box or longest_runs, which turn pixels into mm by the
// resolution used for rendering. The helpers report failure through what they return, so callers
// have to check that before measuring; expect_plot_frame_true_to_size goes the whole way and
// asserts each step itself.
TempDir::TempDir() : path(make_temp_dir()) {}

TempDir::~TempDir() {
  // After a failure the directory stays, so that the files the test looked at can be examined.
  if (!path.empty() && !::testing::Test::HasFailure()) remove_tree(path);
}

Raster read_png(const std::string& png_file) {
  int status = 0;
  // Standard output is the picture itself, so messages are dropped instead of being mixed into its
  // bytes.
  const std::string ppm = pipe_output(
      "pngtopnm " + shell_quoted(png_file) + " 2>/dev/null", status);
  Raster r;
  if (status != 0) return r;
  // P6 (colour) or P5 (grey), then width, height, maximum, one blank.
  std::size_t pos = 0;
  std::string fields[4];
  for (int f = 0; f < 4; ++f) {
    while (pos < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[pos])))
      ++pos;
    while (pos < ppm.size() && !std::isspace(static_cast<unsigned char>(ppm[pos])))
      fields[f] += ppm[pos++];
  }
  // Exactly one blank ends the header. Skipping more would eat pixels, since a sample byte can
  // have the value of a blank.
  ++pos;
  const bool colour = fields[0] == "P6";
  // A maximum of 255 means one byte per sample, which the indexing below relies on. A header cut
  // short fails here too, as its fields stay empty.
  if ((!colour && fields[0] != "P5") || fields[3] != "255") return r;
  const int w = std::atoi(fields[1].c_str()), h = std::atoi(fields[2].c_str());
  const std::size_t n = static_cast<std::size_t>(w) * h;
  // Width and height are set only after this check, so a picture with too few bytes never gets a
  // size.
  if (w <= 0 || h <= 0 || ppm.size() < pos + n * (colour ? 3 : 1)) return r;
  r.width = w;
  r.height = h;
  r.rgb.resize(n * 3);
  // Grey is copied into all three channels, so that the rest of the code deals with one layout.
  for (std::size_t i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c)
      r.rgb[3 * i + c] =
          static_cast<unsigned char>(ppm[pos + (colour ? 3 * i + c : i)]);
  return r;
}

bool is_ink(const Raster& r, int x, int y, Ink ink) {
  // There is no range check: x and y must lie inside the raster.
  const unsigned char* p =
      &r.rgb[3 * (static_cast<std::size_t>(y) * r.width + x)];
  const bool dark = p[0] < 128 && p[1] < 128 && p[2] < 128;
  if (ink == Ink::kDark) return dark;
  const bool white = p[0] > 230 && p[1] > 230 && p[2] > 230;
  // Coloured ink is whatever is neither dark nor nearly white: pure red has one channel above 128
  // and two below 230. A middle grey such as 180 counts as well.
  return !dark && !white;
}

InkBox ink_box(const Raster& r, double px_per_mm, Ink ink) {
  InkBox b;
  // The bounds start inside out, so the first ink pixel sets all four, and x1 still at -1 means
  // there was none.
  int x0 = r.width, x1 = -1, y0 = r.height, y1 = -1;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x)
      if (is_ink(r, x, y, ink)) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
      }
  if (x1 < 0) return b;
  b.any = true;
  b.xmin = x0 / px_per_mm;
  // The 1 added takes in the full width of the last pixel. Rows count from the top but y from the
  // bottom: with 100 rows at 10 px per mm, ink in rows 20 to 29 gives ymin 7 and ymax 8.
  b.xmax = (x1 + 1) / px_per_mm;
  b.ymin = (r.height - (y1 + 1)) / px_per_mm;
  b.ymax = (r.height - y0) / px_per_mm;
  return b;
}

bool rsvg_render(const std::string& svg_file, const std::string& png_file,
                 int dpi) {
  const std::string d = std::to_string(dpi);
  int status = 0;
  // The white ground fills transparent parts, which is_ink would otherwise judge by whatever
  // colour they hold.
  pipe_output("rsvg-convert -d " + d + " -p " + d + " -b white -o " +
                  shell_quoted(png_file) + " " + shell_quoted(svg_file) +
                  " 2>&1",
              status);
  return status == 0;
}

bool chromium_screenshot(const std::string& file, const std::string& png_file,
                         int width_px, int height_px, int scale) {
  // A fresh profile for each run keeps settings and locks of other runs out; it is removed again
  // below.
  const std::string profile = make_temp_dir();
  std::string command = "chromium --headless --disable-gpu --disable-quic "
                        "--no-first-run --disable-background-networking "
                        "--disable-component-update --disable-sync "
                        "--hide-scrollbars ";
  // Chromium refuses to run as root inside its own sandbox.
  if (geteuid() == 0) command += "--no-sandbox ";
  command += "--user-data-dir=" + shell_quoted(profile) +
             " --force-device-scale-factor=" + std::to_string(scale) +
             " --window-size=" + std::to_string(width_px) + "," +
             std::to_string(height_px) +
             " --screenshot=" + shell_quoted(png_file) + " " +
             shell_quoted("file://" + file) + " >/dev/null 2>&1";
  int status = 0;
  pipe_output(command, status);
  remove_tree(profile);
  // Success is judged by the picture and not by the exit status, so png_file must not exist before
  // the call.
  return file_exists(png_file);
}

std::vector<std::vector<std::string>> DxfReading::all(
    const std::string& what) const {
  std::vector<std::vector<std::string>> found;
  for (const auto& l : lines)
    if (!l.empty() && l[0] == what) found.push_back(l);
  return found;
}

DxfReading read_dxf(const std::string& dxf_file) {
  DxfReading d;
  int status = 0;
  // Error output is joined to the text, so a failed reading carries the reader's message.
  d.text = pipe_output(
      "/usr/bin/python3 " +
          shell_quoted(source_dir() + "/dialogue/support/dxf_read.py") + " " +
          shell_quoted(dxf_file) + " 2>&1",
      status);
  d.ok = status == 0;
  std::istringstream in(d.text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> w;
    std::string word;
    while (words >> word) w.push_back(word);
    // A blank line is stored as an empty entry, which is why all() tests for that before it looks
    // at the first word.
    d.lines.push_back(w);
  }
  return d;
}

std::vector<std::string> render_pages(const std::string& file,
                                      const std::string& dir, int dpi,
                                      bool poppler) {
  const std::string d = std::to_string(dpi);
  int status = 0;
  if (poppler)
    pipe_output("pdftoppm -png -r " + d + " " + shell_quoted(file) + " " +
                    shell_quoted(dir + "/page") + " 2>&1",
                status);
  else
    pipe_output("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r" + d +
                    " -sOutputFile=" + shell_quoted(dir + "/page-%03d.png") +
                    " " + shell_quoted(file) + " 2>&1",
                status);
  std::vector<std::string> pages;
  if (status != 0) return pages;
  std::error_code ignored;
  for (const auto& e : std::filesystem::directory_iterator(dir, ignored)) {
    const std::string name = e.path().filename().string();
    // 9 is the length of "page-" and ".png" together, so the two cannot overlap. Every match in
    // dir is returned, so it must hold no pages of an earlier call.
    if (name.rfind("page-", 0) == 0 && name.size() >= 9 &&
        name.compare(name.size() - 4, 4, ".png") == 0)
      pages.push_back(dir + "/" + name);
  }
  // Page numbers are padded with zeros, so the order of names is the order of pages, with
  // Ghostscript up to 999.
  std::sort(pages.begin(), pages.end());
  return pages;
}

Runs longest_runs(const Raster& r, double px_per_mm) {
  Runs out;
  // x goes one step past the last column, so that a run reaching the edge is closed and measured
  // too. Of equally long runs the first one found stays.
  for (int y = 0; y < r.height; ++y)
    for (int x = 0, run = 0; x <= r.width; ++x) {
      if (x < r.width && is_ink(r, x, y)) {
        ++run;
        continue;
      }
      if (run / px_per_mm > out.horizontal) {
        out.horizontal = run / px_per_mm;
        out.horizontal_start = (x - run) / px_per_mm;
      }
      run = 0;
    }
  for (int x = 0; x < r.width; ++x)
    for (int y = 0, run = 0; y <= r.height; ++y) {
      if (y < r.height && is_ink(r, x, y)) {
        ++run;
        continue;
      }
      out.vertical = std::max(out.vertical, run / px_per_mm);
      run = 0;
    }
  return out;
}

void expect_plot_frame_true_to_size(const std::string& file) {
  std::string ending = file.substr(file.rfind('.') + 1);
  for (char& ch : ending) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const std::string stem = file + ".frame";
  const std::string png = stem + ".png";
  bool rendered = false;
  if (ending == "ps") {
    rendered = render_png(file, png, 254, 210, 279.4);
  } else if (ending == "svg") {
    rendered = rsvg_render(file, png, 254);
  } else if (ending == "pdf") {
    rendered = std::system(("pdftoppm -png -r 254 -singlefile '" + file + "' '" + stem +
                            "' 2>/dev/null")
                               .c_str()) == 0;
  }
  // An ending other than ps, svg or pdf leaves rendered false and fails here.
  ASSERT_TRUE(rendered) << file;
  const Raster ras = read_png(png);
  ASSERT_TRUE(ras.ok()) << file;
  // 254 dots per inch are 10 pixels per mm.
  const Runs runs = longest_runs(ras, 10);
  // One point in mm, about 0.353. Half of it is added to the expected lengths, giving 157.18 mm
  // across; the tolerance of 0.2 mm is two pixels.
  const double line = 25.4 / 72;
  EXPECT_NEAR(runs.horizontal, 2 + 155 + line / 2, 0.2) << file;
  EXPECT_NEAR(runs.horizontal_start, 35 - 2, 0.2) << file;
  EXPECT_NEAR(runs.vertical, 150 + 2 + line / 2, 0.2) << file;
}
