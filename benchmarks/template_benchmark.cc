// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// How long writing a template takes, from the design to the last byte, for
// every kind of template in every form:
//
//   build/benchmarks/template_benchmark
//
// The templates: the 20 dB horn at 10 GHz (two pages), the 15 dB horn (one
// page), the largest dish drawn (20 m across at f/D 0.5: 28 346 curve
// points, the longest file), and the cone of 20 to 100 mm over 150 mm.
// Each is built as a drawing and written to memory in the form the name's
// ending picks; the program writes the same bytes to its file. The tiled
// sheets of each on A4 are timed too.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "antenna/cone_geometry.h"
#include "conical/cone_design.h"
#include "conical/template.h"
#include "conical/flat_pattern.h"
#include "console/console.h"
#include "console/units.h"
#include "dish/dish_design.h"
#include "dish/template.h"
#include "drawing/forms.h"
#include "horn/horn.h"
#include "horn/test_horns.h"

namespace {

/// A dish `diameter` mm across at f/D 0.5.
Dish dish_of(double diameter) {
  Dish d;
  d.diameter = diameter;
  d.focal_length = diameter / 2;
  d.f_over_D = 0.5;
  return d;
}

Drawing drawing_of(int kind) {
  switch (kind) {
    case 0: {
      Horn h = laid_out_horn("20");
      return h.template_drawing("two-page horn");
    }
    case 1: {
      Horn h = laid_out_horn("15");
      return h.template_drawing("one-page horn");
    }
    case 2:
      return dish_drawing(dish_of(20000), "the largest dish");
    case 4:
      // A large dish tiled: 5 m at f/D 0.5 takes 30 sheets of A4.
      return dish_drawing(dish_of(5000), "a 5 m dish");
    default: {
      Conical_horn c;
      c.freq = 10000;
      c.circ_wg_diam = 20;
      c.con_aperture_dia = 100;
      c.axial_length = 150;
      c.flare_angle = flare_from_length(100, 20, 150);
      c.gain_estimable = true;
      c.con_gain = 20;
      return cone_drawing(c, flat_pattern(20, 100, c.flare_angle), "cone");
    }
  }
}

/// What drawing_of(kind) draws, for the benchmark's labels.
const char* kind_name(int kind) {
  return kind == 0   ? "two-page horn"
         : kind == 1 ? "one-page horn"
         : kind == 2 ? "20 m dish"
         : kind == 4 ? "5 m dish"
                     : "cone";
}

const char* const kNames[] = {"t.ps", "t.pdf", "t.svg", "t.dxf"};

void BM_WriteTemplate(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const Form form = form_of_name(kNames[state.range(1)]);
  const Paper paper = {"a4", 210, 297};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const Drawing d = drawing_of(kind);
    std::ostringstream os;
    if (form == Form::Pdf)
      write_pdf(os, d, paper);
    else if (form == Form::Svg)
      write_svg(os, d);
    else if (form == Form::Dxf)
      write_dxf(os, d);
    else
      write_postscript(os, d);
    bytes = os.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(std::string(kind_name(kind)) + " " +
                 kNames[state.range(1)]);
}

BENCHMARK(BM_WriteTemplate)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

/// The tiled sheets of each template on A4, in PostScript and PDF, as the
/// program writes them for a drawing that runs off the sheet (the 20 m dish
/// would take more than 400 sheets and gets none: its count alone is timed;
/// the 5 m dish is tiled over 30).
void BM_WriteSheets(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const Form form = state.range(1) ? Form::Pdf : Form::PostScript;
  const Paper paper = {"a4", 210, 297};
  std::size_t bytes = 0;
  int sheets = 0;
  for (auto _ : state) {
    const Drawing d = drawing_of(kind);
    std::ostringstream os;
    sheets = sheet_count(d, paper);
    if (sheets > 0) write_sheets(os, d, form, paper);
    bytes = os.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["sheets"] = sheets;
  state.SetLabel(std::string(kind_name(kind)) +
                 (state.range(1) ? " t-sheets.pdf" : " t-sheets.ps"));
}

BENCHMARK(BM_WriteSheets)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
