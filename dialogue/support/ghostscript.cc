// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
#include "dialogue/support/ghostscript.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "dialogue/support/kovris_run.h"
#include "dialogue/support/pipe.h"

// Builds Ghostscript command lines, runs them through pipe_output and reads the drawn extents back
// from the printed messages. Both forms of render_bbox and render_pdf_bbox end in bbox_of, which
// shifts the drawing on a large page, has hires_boxes parse the points and takes the shift off
// again in millimetres. own_page_boxes uses the same parser without shift or conversion. The
// commands join the error stream to the output, because the bounding-box device prints its boxes
// there.
std::vector<std::array<double, 4>> hires_boxes(const std::string& messages) {
  std::vector<std::array<double, 4>> boxes;
  const char* key = "%%HiResBoundingBox:";
  for (std::size_t p = messages.find(key); p != std::string::npos;
       p = messages.find(key, p + 1)) {
    double a, b, c, d;
    if (std::sscanf(messages.c_str() + p + std::strlen(key), "%lf %lf %lf %lf",
                    &a, &b, &c, &d) == 4)
      boxes.push_back({a, b, c, d});
  }
  return boxes;
}

// A blank page keeps its entry here, as four zeros, where bbox_of drops it.
std::vector<std::array<double, 4>> own_page_boxes(const std::string& file) {
  return hires_boxes(pipe_output(
      "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox " + shell_quoted(file) +
      " 2>&1"));
}

Rendering render_bbox(const std::string& ps_file) {
  // With these sizes, file coordinates from -1000 to 2000 mm land on the page in both directions.
  return render_bbox(ps_file, 3000.0, 1000.0);
}

namespace {

Rendering bbox_of(const std::string& file, double kPageMM, double kShiftMM,
                  const char* options) {
  const double shift = kShiftMM * kPointsPerMM;
  const double page = kPageMM * kPointsPerMM;
  char setup[256];
  // BeginPage is called at the start of each page with a page count on the stack; pop removes it
  // before translate takes its own two numbers. A shift of 1000 mm is written as 2834.645669
  // points.
  std::snprintf(setup, sizeof setup,
                "<< /BeginPage { pop %.6f %.6f translate } >> setpagedevice",
                shift, shift);
  char size[128];
  std::snprintf(size, sizeof size,
                "-dDEVICEWIDTHPOINTS=%.0f -dDEVICEHEIGHTPOINTS=%.0f", page,
                page);
  // `options` is joined straight to `size`, so it must be empty or end in a space. -f ends the
  // PostScript begun by -c, so that the file name is read as a file.
  const std::string command =
      std::string("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox ") + options +
      size + " -c " + shell_quoted(setup) + " -f " + shell_quoted(file) +
      " 2>&1";
  Rendering r;
  int status = 0;
  r.messages = pipe_output(command, status);
  r.ok = status == 0 && r.messages.find("Error") == std::string::npos;
  for (const auto& [a, b, c, d] : hires_boxes(r.messages)) {
    // Tested on the raw points, since taking off a shift of 1000 mm would turn the zeros into
    // -1000. A skipped page leaves no gap, so an index into `pages` can differ from the page
    // number.
    if (a == 0 && b == 0 && c == 0 && d == 0) continue;  // blank page
    r.pages.push_back({a / kPointsPerMM - kShiftMM, b / kPointsPerMM - kShiftMM,
                       c / kPointsPerMM - kShiftMM, d / kPointsPerMM - kShiftMM});
  }
  return r;
}

}  // namespace

Rendering render_bbox(const std::string& ps_file, double page_mm,
                      double shift_mm) {
  return bbox_of(ps_file, page_mm, shift_mm, "");
}

Rendering render_pdf_bbox(const std::string& pdf_file, double page_mm,
                          double shift_mm) {
  // The fixed media keeps the PDF's own page size from replacing the large
  // page.
  return bbox_of(pdf_file, page_mm, shift_mm, "-dFIXEDMEDIA ");
}

std::string with_prologue(const std::string& ps_file, const std::string& what,
                          const std::string& prologue) {
  // "t.ps" with "lines" gives "t.ps.lines.ps". The stream closes as the function returns, so the
  // caller finds the file written out.
  const std::string name = ps_file + "." + what + ".ps";
  std::ofstream f(name);
  f << prologue << read_file(ps_file);
  return name;
}

bool render_png(const std::string& ps_file, const std::string& png_file,
                int dpi, double w_mm, double h_mm) {
  char size[160];
  // Page sizes are rounded to whole points: 216 by 280 mm becomes 612 by 794.
  std::snprintf(size, sizeof size,
                "-r%d -dDEVICEWIDTHPOINTS=%.0f -dDEVICEHEIGHTPOINTS=%.0f", dpi,
                w_mm * kPointsPerMM, h_mm * kPointsPerMM);
  const std::string command =
      std::string(
          "gs -q -dSAFER -dNOPAUSE -dBATCH -dFirstPage=1 -dLastPage=1 "
          "-sDEVICE=png16m ") +
      size + " -sOutputFile=" + shell_quoted(png_file) + " " +
      shell_quoted(ps_file) + " 2>&1";
  int status = 0;
  pipe_output(command, status);
  return status == 0;
}
