// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The plot of `kovris pattern --plot FILE`: both planes' levels in dB
// against the angle off boresight, on a 0 to -40 dB scale (its top moved
// up in 5 dB steps to hold a plane that rises above its boresight), with the -3 and
// -10 dB levels and, for a dish, its rim angle marked; laid out as a drawing
// (drawing/drawing.h) on one portrait page of 210 by 279.4 mm and written
// in the form FILE's ending names, as templates are (a PDF page is the
// system's paper size, as a template's is).
//
// The E-plane is drawn solid, the H-plane dashed, the levels and the rim
// angle dotted; levels beyond the scale are clipped at its edges.
#pragma once

#include <optional>
#include <string>

#include "drawing/drawing.h"
#include "drawing/forms.h"
#include "pattern/far_field.h"
#include "radiation/horn_design.h"
#include "pattern/pattern_report.h"
#include "radiation/pattern_summary.h"
#include "radiation/sampled_pattern.h"

/// The form of a plot file by its ending, in any case: ".ps" (or ".eps"),
/// ".pdf", ".svg"; empty for any other name.
std::optional<Form> plot_form_of(const std::string& name);

/// The plot as a drawing, the angle axis from 0 to `to_deg` (> 0). With
/// `simulated` (a field solver's pattern), its two planes are drawn solid
/// and dashed and the aperture method's dotted beside them (E-plane dots
/// close, H-plane dots far apart), the legend saying which is which.
Drawing pattern_plot(const HornDesign& d, const FarField& f,
                     const PatternSummary& s, double to_deg,
                     const SampledPattern* simulated = nullptr);

/// What the plot's file says it is (the SVG's <title> and <desc>, the
/// PDF's document information): a plot of the design `d`, not a template to
/// cut.
DesignNotes plot_notes(const HornDesign& d);

/// Writes `drawing` to `name` in `form` through the program's one file
/// writer (a plot there is replaced only by a whole new one), with
/// `notes`; empty when the whole file was written, otherwise one sentence
/// saying why not, with the system's reason.
std::string write_plot_file(const std::string& name, Form form,
                            const Drawing& drawing,
                            const DesignNotes& notes = DesignNotes());
