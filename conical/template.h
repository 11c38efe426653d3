// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The conical horn's template: the cone wall's flat pattern
// (conical/flat_pattern.h), true to scale, with the horn's figures in its
// comment block and its title as the label. Entries C, G and W write it on
// a Yes to their template question; the commands with --template.
#pragma once

#include <iosfwd>
#include <string>

#include "conical/flat_pattern.h"
#include "drawing/drawing.h"
#include "postscript/template_file.h"

class Console;
struct Conical_horn;

/// The cone template as a drawing: the flat pattern `p` of `horn`, its
/// description comments and label, with the user's description line. The
/// drawing keeps the pattern's exact numbers; the file writes them with 4
/// significant digits.
Drawing cone_drawing(const Conical_horn& horn, const FlatPattern& p,
                     const std::string& descriptor);

/// The pattern of `horn`'s template, or why it has none in the dialogue's
/// words: a straight tube, a flare without a positive sine, a negative
/// waveguide or one wider than the aperture, or a pattern too large to
/// compute or to draw. `refusal` is empty when there is a pattern.
struct ConeTemplate {
  FlatPattern pattern{};
  std::string refusal;
};
ConeTemplate cone_template(const Conical_horn& horn);

/// The pattern's three dimensions (3 digits), as the template step prints
/// them on the console.
void write_pattern_dimensions(std::ostream& os, const FlatPattern& p);

/// The template dialogue after its "Yes": the refusal (the rest of the
/// answer's line discarded), or the naming dialogue, the dimensions and
/// the file.
void ask_cone_template(Console& con, const Conical_horn& horn);

/// The template of `horn` in the file `name`, as the dialogue writes it had
/// the user typed that name and `descriptor`: the form by the name's
/// ending. For the commands, which print the dimensions themselves (the
/// dialogue prints them even when the file cannot be opened). Nothing is
/// said: why a file was not written, the off-sheet warning and the tiled
/// sheets are in the result, in the dialogue's words.
TemplateResult write_cone_template_file(const Conical_horn& horn,
                                        const FlatPattern& p,
                                        const std::string& name,
                                        const std::string& descriptor);
