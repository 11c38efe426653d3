// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The whole of `kovris pattern h15.ps --fd 0.5 --dish 600 --plot p.svg` but
// the file writes: the far field, the 91-line table, beamwidths, the phase
// centres, the factored efficiency, the dish's gain and beamwidth, and the
// plot drawn and written as SVG and PostScript into memory. It must stay
// well under 50 ms. Run build/pattern/pattern_benchmark by hand.
#include <benchmark/benchmark.h>

#include <sstream>

#include "drawing/forms.h"
#include "pattern/entries.h"
#include "shell/aperture_summary.h"
#include "radiation/test_designs.h"

namespace {

void full_run(benchmark::State& state, const HornDesign& d) {
  for (auto _ : state) {
    const FarField f(d);
    const auto rows = pattern_rows(f, 1, 90);
    DishRequest dish;
    dish.f_over_d = 0.5;
    dish.diameter_mm = 600;
    const PatternSummary s = summarise(f, dish);
    std::ostringstream table, svg, ps;
    write_pattern_report(table, d, rows, s);
    const Drawing plot = pattern_plot(d, f, s, 90);
    write_svg(svg, plot);
    write_postscript(ps, plot);
    benchmark::DoNotOptimize(table.str().size() + svg.str().size() + ps.str().size());
  }
}

void BM_PyramidalHorn15dBTableAndPlot(benchmark::State& state) { full_run(state, horn15()); }
void BM_ConicalHorn20dBTableAndPlot(benchmark::State& state) { full_run(state, cone20()); }

BENCHMARK(BM_PyramidalHorn15dBTableAndPlot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConicalHorn20dBTableAndPlot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
