// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KOVRIS developers
// The report of entry L from its design, as the dialogue prints it after
// its questions, the `lens` command prints it and the saved file holds it:
// the phase-centre check, the design with its plate table (all lengths in
// mm, whatever the unit setting), and the character sketch.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "console/text_file.h"
#include "lens/lens_design.h"


/// The horn models' words of the feed (LensFeed::messages), as the
/// dialogue says them on its error stream.
void write_feed_messages(std::ostream& err, const Lens& lens);

/// "<which> is <pc> wavelengths inside horn mouth" at the stream's
/// precision, or, for a phase centre the horn model could not compute,
/// "<which> cannot be computed for this horn"; then a line end.
void write_phase_center(std::ostream& out, const char* which, double pc);

/// Both phase centres at the stream's precision (the console's, as it
/// stands), a blank line, and the words of the phase correction when the
/// design has them.
void write_lens_phase_check(std::ostream& out, const Lens& lens);

/// The report up to the dialogue's pause before the plate table: the
/// frequency, the lens, its feed horn, the focal length and gain, and the
/// horn's distance to the lens curve. Leaves 4 significant digits in force.
void write_lens_head(std::ostream& out, const Lens& lens);

/// The plate table (a big lens's first kReportPlates plates), its note of a
/// plate beyond a curve, and the zone step of a zoned lens. Writes its
/// numbers at the stream's precision, the 4 digits write_lens_head leaves.
void write_lens_table(std::ostream& out, const Lens& lens);

/// The head and the table, without the pause.
void write_lens_report(std::ostream& out, const Lens& lens);

/// The character sketch of horn, lens and plate profiles.
void write_lens_sketch(std::ostream& out);

/// The saved design in the file `name` (none: a name refused as too long):
/// the banner, the report and the sketch, through the one whole-file
/// writer (console/text_file.h). Says nothing: the dialogue says the
/// result's words, the command gives them as its failure.
TextFileResult save_lens_report(const Lens& lens,
                                const std::optional<std::string>& name);
